# SPDX-License-Identifier: GPL-3.0-or-later
# Precompiled headers: Qt's Widgets, Gui and Core headers take most of the
# time of every window file's compilation, GoogleTest's header much of every
# test's. Each is precompiled once per build, in a target of its own that
# compiles nothing else, and every target that sees the same headers with
# the same flags reuses it (REUSE_FROM):
#   - pch_qt_widgets: Qt's headers the windows use, for every target whose
#     files see Qt Widgets (the window libraries, the window tests, the
#     program, the tools);
#   - pch_gtest: GoogleTest's header, for the tests without Qt.
# The libraries without Qt (cmake/Layers.cmake's foundations and the studies'
# logic) get none: a Qt header must not reach them, even unseen.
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

# The Qt modules and the other libraries whose headers `target`'s files see:
# what it links, and what those pass on to their users, $<LINK_ONLY:...>
# (a static library's private links) left out.
function(kubalia_pch_seen_libraries target result)
    set(seen "")
    set(pending "")
    get_target_property(libraries ${target} LINK_LIBRARIES)
    if(libraries)
        list(APPEND pending ${libraries})
    endif()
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

# Which shared header `target` takes: qt_widgets, gtest or nothing. A target
# with compile options of its own would make the precompiled header
# unusable, and compiles its files as they are.
function(kubalia_pch_kind target result)
    set(kind "")
    get_target_property(type ${target} TYPE)
    get_target_property(imported ${target} IMPORTED)
    get_target_property(options ${target} COMPILE_OPTIONS)
    get_directory_property(common_options DIRECTORY ${PROJECT_SOURCE_DIR} COMPILE_OPTIONS)
    if(NOT options)
        set(options "")
    endif()
    if(type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|EXECUTABLE)$" AND NOT imported
       AND "${options}" STREQUAL "${common_options}" AND NOT target MATCHES "^pch_")
        kubalia_pch_seen_libraries(${target} seen)
        set(qt FALSE)
        foreach(library IN LISTS seen)
            if(library MATCHES "^Qt6?::")
                set(qt TRUE)
            endif()
        endforeach()
        if("Qt6::Widgets" IN_LIST seen)
            set(kind qt_widgets)
        elseif(NOT qt AND ("GTest::gtest_main" IN_LIST seen OR "GTest::gtest" IN_LIST seen))
            set(kind gtest)
        endif()
    endif()
    set(${result} ${kind} PARENT_SCOPE)
endfunction()

function(kubalia_pch_collect directory)
    get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
        kubalia_pch_kind(${target} kind)
        if(NOT kind)
            continue()
        endif()
        # The developers' targets: the test folders' and those linking a test
        # framework (a window test next to its library).
        file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${directory})
        string(REGEX REPLACE "/.*" "" top "${folder}")
        kubalia_pch_seen_libraries(${target} seen)
        set(tool FALSE)
        if(top IN_LIST KUBALIA_TOOL_FOLDERS OR "Qt6::Test" IN_LIST seen OR "GTest::gtest_main" IN_LIST seen
           OR target STREQUAL "sixes_series_timing")
            set(tool TRUE)
        endif()
        if(KUBALIA_PCH STREQUAL "ON" OR tool)
            set_property(GLOBAL APPEND PROPERTY KUBALIA_PCH_${kind} ${target})
        endif()
    endforeach()
    get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
    foreach(subdirectory IN LISTS subdirectories)
        kubalia_pch_collect(${subdirectory})
    endforeach()
endfunction()

function(kubalia_precompile_headers)
    if(NOT KUBALIA_PCH MATCHES "^(ON|TESTS)$")
        return()
    endif()
    kubalia_pch_collect(${PROJECT_SOURCE_DIR})
    set(empty "${PROJECT_BINARY_DIR}/pch/empty.cpp")
    file(WRITE "${empty}" "// The precompiled headers' own compilation: nothing but them.\n")
    foreach(kind qt_widgets gtest)
        get_property(users GLOBAL PROPERTY KUBALIA_PCH_${kind})
        if(NOT users)
            continue()
        endif()
        add_library(pch_${kind} OBJECT "${empty}")
        set_target_properties(pch_${kind} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
        if(kind STREQUAL "qt_widgets")
            target_link_libraries(pch_${kind} PRIVATE Qt6::Widgets)
            target_precompile_headers(pch_${kind} PRIVATE ${KUBALIA_PCH_QT_WIDGETS} ${KUBALIA_PCH_STD})
        else()
            target_link_libraries(pch_${kind} PRIVATE GTest::gtest_main)
            target_precompile_headers(pch_${kind} PRIVATE <gtest/gtest.h> ${KUBALIA_PCH_STD})
        endif()
        foreach(user IN LISTS users)
            target_precompile_headers(${user} REUSE_FROM pch_${kind})
        endforeach()
    endforeach()
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL kubalia_precompile_headers)
