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
    # A copied table as a file for a spreadsheet.
    "kubalia_spreadsheet:"
    # A study's address (the page's fragment, the desktop's --etude).
    "kubalia_links:"
    # The window layer every window is declared with.
    "kubalia_resources:"
    "kubalia_forms: kubalia_geometry kubalia_resources kubalia_spreadsheet kubalia_links"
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

# What the check reads, in <build>/layers: the table (table.txt, written
# now) and one file per library, written at generation, once every source is
# added (kubalia_enter_layer, called by the functions that declare
# libraries, cmake/KubaliaTargets.cmake). A library no longer declared
# leaves no file behind: the folder is emptied at each configuration.
set(KUBALIA_LAYER_FOLDER "${PROJECT_BINARY_DIR}/layers")
file(REMOVE_RECURSE "${KUBALIA_LAYER_FOLDER}")
set(lines "")
foreach(entry IN LISTS KUBALIA_LAYERS)
    string(REGEX REPLACE ":.*" "" library "${entry}")
    string(REGEX REPLACE "^[^:]*:[ ]*" "" uses "${entry}")
    string(STRIP "${uses}" uses)
    string(APPEND lines "uses|${library}|${uses}\n")
endforeach()
file(WRITE "${KUBALIA_LAYER_FOLDER}/table.txt" "${lines}")

# kubalia_enter_layer(library): the library's folder and files for the check;
# a library of a developer's tool folder may use everything.
function(kubalia_enter_layer library)
    set(lines "folder|${library}|${CMAKE_CURRENT_SOURCE_DIR}\n")
    kubalia_in_tool_folder(tool)
    if(tool)
        string(APPEND lines "uses|${library}|*\n")
    endif()
    set(sources "$<TARGET_PROPERTY:${library},SOURCES>")
    string(APPEND lines "$<$<BOOL:${sources}>:source|${library}|$<JOIN:${sources},\nsource|${library}|>\n>")
    file(GENERATE OUTPUT "${KUBALIA_LAYER_FOLDER}/${library}.txt" CONTENT "${lines}")
endfunction()

if(BUILD_TESTING)
    kubalia_add_test(NAME layer_check
                     COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR} -DBUILD=${PROJECT_BINARY_DIR}
                             -DLAYERS=${KUBALIA_LAYER_FOLDER} -P ${PROJECT_SOURCE_DIR}/tools/check-layers.cmake)
endif()
