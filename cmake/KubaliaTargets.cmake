# SPDX-License-Identifier: GPL-3.0-or-later
# Every target of the program and of its developers' tools is declared with
# one of the functions below, whose name says what the target gets; nothing
# changes a target after it is made. Libraries go into the layer check
# (cmake/Layers.cmake); those of a developer's tool folder (tests, screens,
# bench, tools) may use everything. The tests are declared in
# cmake/KubaliaTesting.cmake.
#
#   kubalia_add_library(name [INTERFACE] [QT] source... [LIBS lib...])
#       Plain C++: no moc, no precompiled header. With QT the library links
#       Qt Core (PUBLIC) and moc runs on its files, still without Qt's
#       precompiled widget headers.
#   kubalia_add_window_library(name source... [LIBS lib...])
#       Windows: links Qt Widgets (PUBLIC), moc runs, Qt's precompiled headers.
#   kubalia_add_program(name source... LIBS lib...)
#       The program a teacher starts: a Qt executable (a windowed program on
#       Windows), moc, Qt's precompiled headers.
#   kubalia_add_tool(name source... LIBS lib...)
#       A developer's program (exerciser, screenshots, benchmark, stream
#       writer): when what it links sees Qt, moc runs, the offscreen platform
#       is linked where Qt is static, and it takes Qt's precompiled headers if
#       it sees Qt Widgets.
# LIBS are linked PUBLIC to a library, PRIVATE to an executable; each library's
# folder is added to its users' include path.

# Qt's project setup turns moc and uic on for every target; here each target
# says whether it needs them.
set(CMAKE_AUTOMOC OFF)
set(CMAKE_AUTOUIC OFF)

# Whether a target linking `libraries` sees Qt: result NONE, QT (Qt but not
# Qt Widgets) or WIDGETS.
function(kubalia_qt_seen result)
    kubalia_seen_libraries(seen ${ARGN})
    set(found NONE)
    foreach(library IN LISTS seen)
        if(library MATCHES "^Qt6?::")
            set(found QT)
        endif()
    endforeach()
    if("Qt6::Widgets" IN_LIST seen)
        set(found WIDGETS)
    endif()
    set(${result} ${found} PARENT_SCOPE)
endfunction()

# Whether the calling folder is one of the developers' tools (tests, screens,
# bench, tools): its targets are no part of the program.
function(kubalia_in_tool_folder result)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    string(REGEX REPLACE "/.*" "" top "${folder}")
    if(top IN_LIST KUBALIA_TOOL_FOLDERS)
        set(${result} TRUE PARENT_SCOPE)
    else()
        set(${result} FALSE PARENT_SCOPE)
    endif()
endfunction()

function(kubalia_add_library name)
    cmake_parse_arguments(ARG "INTERFACE;QT" "" "LIBS" ${ARGN})
    if(ARG_INTERFACE)
        add_library(${name} INTERFACE ${ARG_UNPARSED_ARGUMENTS})
        target_include_directories(${name} INTERFACE ${CMAKE_CURRENT_SOURCE_DIR})
        target_link_libraries(${name} INTERFACE ${ARG_LIBS})
    else()
        if(ARG_QT)
            qt_add_library(${name} STATIC ${ARG_UNPARSED_ARGUMENTS})
            target_link_libraries(${name} PUBLIC Qt6::Core)
        else()
            add_library(${name} STATIC ${ARG_UNPARSED_ARGUMENTS})
        endif()
        set_target_properties(${name} PROPERTIES AUTOMOC ${ARG_QT})
        target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
        target_link_libraries(${name} PUBLIC ${ARG_LIBS})
    endif()
    kubalia_enter_layer(${name})
endfunction()

function(kubalia_add_window_library name)
    cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
    qt_add_library(${name} STATIC ${ARG_UNPARSED_ARGUMENTS})
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC Qt6::Widgets ${ARG_LIBS})
    kubalia_in_tool_folder(tool)
    if(tool)
        kubalia_precompile_headers(${name} qt_widgets DEVELOPERS)
    else()
        kubalia_precompile_headers(${name} qt_widgets PROGRAM)
    endif()
    kubalia_enter_layer(${name})
endfunction()

function(kubalia_add_program name)
    cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
    qt_add_executable(${name} WIN32 MACOSX_BUNDLE ${ARG_UNPARSED_ARGUMENTS})
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    target_link_libraries(${name} PRIVATE ${ARG_LIBS})
    kubalia_precompile_headers(${name} qt_widgets PROGRAM)
endfunction()

function(kubalia_add_tool name)
    cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
    add_executable(${name} ${ARG_UNPARSED_ARGUMENTS})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS})
    kubalia_qt_seen(qt ${ARG_LIBS})
    if(NOT qt STREQUAL "NONE")
        set_target_properties(${name} PROPERTIES AUTOMOC ON)
        kubalia_link_offscreen_platform(${name})
    endif()
    if(qt STREQUAL "WIDGETS")
        kubalia_precompile_headers(${name} qt_widgets DEVELOPERS)
    endif()
endfunction()

# A static Qt links only its Windows platform plugin into a program: the tests
# and tools get the offscreen one too (cmake/Windows.cmake).
function(kubalia_link_offscreen_platform name)
    if(KUBALIA_LINK_OFFSCREEN_PLATFORM)
        qt_import_plugins(${name} INCLUDE Qt6::QOffscreenIntegrationPlugin)
    endif()
endfunction()
