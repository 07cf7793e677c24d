# SPDX-License-Identifier: GPL-3.0-or-later
# Precompiled headers: Qt's Widgets, Gui and Core headers take most of the
# time of every window file's compilation, GoogleTest's header much of every
# test's. Each is precompiled once per build, in a target of its own that
# compiles nothing else (made by the first target that asks for it), and
# every target declared to see the same headers reuses it (REUSE_FROM):
#   - qt_widgets: Qt's headers the windows use, for the window libraries,
#     the program, the window tests and the tools (cmake/KubaliaTargets.cmake);
#   - gtest: GoogleTest's header, for the tests without Qt.
# The libraries without Qt (cmake/Layers.cmake's foundations and the studies'
# logic) get none: a Qt header must not reach them, even unseen. A target
# that takes one must not be given compile options of its own afterwards:
# its files would no longer match the precompiled header's.
#
# The headers are given to the compiler before each file's own, so a file
# that forgets an #include still compiles here. KUBALIA_PCH=TESTS keeps them
# for the developers' targets only (tests, benchmark, tools), and OFF for none;
# a build of the program compiled file by file (tools/test.d's release-clang
# stage) shows a missing #include.
set(KUBALIA_PCH ON CACHE STRING "Precompiled headers: ON, TESTS (the tests and tools only) or OFF")
set_property(CACHE KUBALIA_PCH PROPERTY STRINGS ON TESTS OFF)

set(KUBALIA_PCH_QT_WIDGETS
    <QAbstractButton> <QAction> <QApplication> <QClipboard> <QColor> <QDialog>
    <QFont> <QFontMetrics> <QHash> <QImage> <QKeyEvent> <QKeySequence> <QLabel>
    <QLineEdit> <QLineF> <QList> <QLocale> <QMainWindow> <QMenu> <QMenuBar>
    <QMessageBox> <QObject> <QPainter> <QPixmap> <QPointF> <QPointer>
    <QPushButton> <QRectF> <QScreen> <QShortcut> <QString> <QStringList>
    <QStyle> <QTimer> <QWidget> <QWindow>)
set(KUBALIA_PCH_STD
    <algorithm> <array> <cmath> <cstdint> <functional> <memory> <optional>
    <string> <vector>)

# The Qt modules and the other libraries whose headers a target linking
# `libraries` sees: those, and what they pass on to their users,
# $<LINK_ONLY:...> (a static library's private links) left out.
function(kubalia_seen_libraries result)
    set(seen "")
    set(pending ${ARGN})
    while(pending)
        list(POP_FRONT pending library)
        if(library MATCHES "^\\$<" OR library IN_LIST seen OR NOT TARGET ${library})
            continue()
        endif()
        list(APPEND seen ${library})
        get_target_property(aliased ${library} ALIASED_TARGET)
        if(aliased)
            set(library ${aliased})
        endif()
        get_target_property(interface ${library} INTERFACE_LINK_LIBRARIES)
        if(interface)
            list(APPEND pending ${interface})
        endif()
    endwhile()
    set(${result} ${seen} PARENT_SCOPE)
endfunction()

# kubalia_precompile_headers(target qt_widgets|gtest DEVELOPERS|PROGRAM):
# `target` reuses that precompiled header; a program's target only when
# KUBALIA_PCH is ON, a developer's also when it is TESTS.
function(kubalia_precompile_headers target kind audience)
    if(NOT (KUBALIA_PCH STREQUAL "ON" OR (KUBALIA_PCH STREQUAL "TESTS" AND audience STREQUAL "DEVELOPERS")))
        return()
    endif()
    if(NOT TARGET pch_${kind})
        set(empty "${PROJECT_BINARY_DIR}/pch/empty.cpp")
        file(WRITE "${empty}" "// The precompiled headers' own compilation: nothing but them.\n")
        add_library(pch_${kind} OBJECT "${empty}")
        if(kind STREQUAL "qt_widgets")
            target_link_libraries(pch_${kind} PRIVATE Qt6::Widgets)
            target_precompile_headers(pch_${kind} PRIVATE ${KUBALIA_PCH_QT_WIDGETS} ${KUBALIA_PCH_STD})
        else()
            target_link_libraries(pch_${kind} PRIVATE GTest::gtest_main)
            target_precompile_headers(pch_${kind} PRIVATE <gtest/gtest.h> ${KUBALIA_PCH_STD})
        endif()
    endif()
    target_precompile_headers(${target} REUSE_FROM pch_${kind})
endfunction()
