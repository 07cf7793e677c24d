# SPDX-License-Identifier: GPL-3.0-or-later
# Windows: one kubalia.exe that a teacher copies and starts, with nothing to
# install beside it. Included from the top-level CMakeLists.txt before the
# targets are made.
if(NOT WIN32)
    return()
endif()

if(MINGW)
    # The C++ runtime and winpthreads go into each program, as Qt does when it
    # is a static build: no DLL has to travel with kubalia.exe or with a test.
    add_link_options(-static)
endif()

# A static Qt links only the Windows platform plugin into a program. The tests
# and tools also run on the offscreen platform (QT_QPA_PLATFORM=offscreen, as
# on Linux), so every executable but the program itself gets that plugin too,
# once all of them exist.
function(kubalia_link_offscreen_platform directory)
    get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(type STREQUAL "EXECUTABLE" AND NOT target STREQUAL "kubalia")
            qt_import_plugins(${target} INCLUDE Qt6::QOffscreenIntegrationPlugin)
        endif()
    endforeach()
    get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
    foreach(subdirectory IN LISTS subdirectories)
        kubalia_link_offscreen_platform(${subdirectory})
    endforeach()
endfunction()

get_target_property(kubalia_qt_core_type Qt6::Core TYPE)
if(kubalia_qt_core_type STREQUAL "STATIC_LIBRARY")
    cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR}
                   CALL kubalia_link_offscreen_platform ${PROJECT_SOURCE_DIR})
endif()
