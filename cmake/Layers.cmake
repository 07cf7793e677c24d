# SPDX-License-Identifier: GPL-3.0-or-later
# Which library may use which. A library may include the headers of the
# libraries it names here and of everything those may use in turn; a header
# of any other library is a layer it must not reach (a lower layer reaching
# up, or one study's windows reaching into another's). The test layer_check
# (tools/check-layers.cmake) reads every #include line of every library's
# files against this table and names each file and line that breaks it.
#
# A new library goes into this table, or the check fails and says so. A
# library of a developer's tool folder (tests, screens, bench, tools) sits above the
# program and may use all of it ("*").
set(KUBALIA_LAYERS
    # The program's foundations: no Qt, nothing of the program.
    "kubalia_geometry:"
    "kubalia_random:"
    "kubalia_state:"
    # The window layer every window is declared with.
    "kubalia_resources:"
    "kubalia_forms: kubalia_geometry kubalia_resources"
    # The axis chart and the decay chart, as arithmetic and as controls.
    "kubalia_charts: kubalia_geometry"
    "kubalia_charts_ui: kubalia_charts kubalia_forms"
    # The studies: each its logic (no Qt) and its windows.
    "kubalia_shell:"
    "kubalia_shell_ui: kubalia_shell kubalia_forms"
    "kubalia_decay: kubalia_random kubalia_state"
    "kubalia_decay_ui: kubalia_decay kubalia_charts_ui"
    # The comparison is the decay game with two populations: its logic keeps
    # the decay's history; its window uses the chart layer, not the decay windows.
    "kubalia_compare: kubalia_decay kubalia_charts"
    "kubalia_compare_ui: kubalia_compare kubalia_charts_ui"
    "kubalia_randomness: kubalia_random kubalia_state kubalia_charts"
    "kubalia_randomness_ui: kubalia_randomness kubalia_charts_ui"
    # Every window, for main.
    "kubalia_windows: kubalia_shell_ui kubalia_decay_ui kubalia_compare_ui kubalia_randomness_ui")
set(KUBALIA_TOOL_FOLDERS tests screens bench tools)

# Writes what the check reads: the table, then each library's folder and
# files as configured. Runs once every folder is read.
function(kubalia_write_layer_manifest)
    set(manifest "${PROJECT_BINARY_DIR}/layers.txt")
    set(lines "")
    foreach(entry IN LISTS KUBALIA_LAYERS)
        string(REGEX REPLACE ":.*" "" library "${entry}")
        string(REGEX REPLACE "^[^:]*:[ ]*" "" uses "${entry}")
        string(STRIP "${uses}" uses)
        string(APPEND lines "uses|${library}|${uses}\n")
    endforeach()

    set(directories ${PROJECT_SOURCE_DIR})
    while(directories)
        list(POP_FRONT directories directory)
        get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
        list(APPEND directories ${subdirectories})
        get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
        foreach(target IN LISTS targets)
            get_target_property(type ${target} TYPE)
            if(NOT target MATCHES "^kubalia_" OR NOT type MATCHES "^(STATIC|SHARED|OBJECT|INTERFACE)_LIBRARY$")
                continue()
            endif()
            file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${directory})
            string(REGEX REPLACE "/.*" "" top "${folder}")
            if(top IN_LIST KUBALIA_TOOL_FOLDERS)
                string(APPEND lines "uses|${target}|*\n")
            endif()
            get_target_property(sources ${target} SOURCES)
            if(NOT sources)
                set(sources "")
            endif()
            foreach(source IN LISTS sources)
                cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${directory} NORMALIZE OUTPUT_VARIABLE path)
                # Generated files (resources, moc) are nobody's layer, also
                # when the build folder lies inside the source tree.
                cmake_path(IS_PREFIX PROJECT_SOURCE_DIR "${path}" NORMALIZE in_source)
                cmake_path(IS_PREFIX PROJECT_BINARY_DIR "${path}" NORMALIZE in_build)
                if(in_source AND NOT in_build AND NOT path MATCHES "\\.(qrc|ui)$" AND EXISTS "${path}")
                    file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${path})
                    string(APPEND lines "file|${target}|${relative}\n")
                endif()
            endforeach()
        endforeach()
    endwhile()
    file(WRITE "${manifest}" "${lines}")
endfunction()

if(BUILD_TESTING)
    cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL kubalia_write_layer_manifest)
    add_test(NAME layer_check
             COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR} -DMANIFEST=${PROJECT_BINARY_DIR}/layers.txt
                     -P ${PROJECT_SOURCE_DIR}/tools/check-layers.cmake)
    kubalia_watch_skips()
endif()
