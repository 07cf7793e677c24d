# SPDX-License-Identifier: GPL-3.0-or-later
# Read by CTest, not by the configuration: the cases of one test executable,
# each its own CTest test, so that `ctest -R` runs one. The executable lists
# them itself when CTest starts (GoogleTest's --gtest_list_tests, QtTest's
# -functions), through the build's emulator (Wine, Node, qemu) where it has
# one, so that nothing runs at build time; the list is kept beside the
# executable until the executable changes.
#
# CMake's gtest_discover_tests cannot be used: under Wine a Windows program
# ends its lines with "\r\n", and its parser keeps the "\r" in each suite's
# name, so every case's filter would match nothing. QtTest has no discovery
# of its own.
#
# Set by the include file kubalia_add_cases writes (cmake/KubaliaTesting.cmake):
#   KUBALIA_CASES_NAME        the unit's name, the prefix of its cases' names
#   KUBALIA_CASES_KIND        gtest or qtest
#   KUBALIA_CASES_EXECUTABLE  the test executable
#   KUBALIA_CASES_EMULATOR    what runs it, a list (empty for a native build)
#   KUBALIA_CASES_LIST        the file the cases are written to
#   KUBALIA_CASES_PROPERTIES  the properties every case gets (name;value;...)

# One test per case: the skip watch, as for every test (a skipped case is a
# failure in the stages), and the unit's environment, labels and time limit.
function(kubalia_write_case file name)
    string(JOIN "]==] [==[" command ${KUBALIA_CASES_EMULATOR} "${KUBALIA_CASES_EXECUTABLE}" ${ARGN})
    file(APPEND "${file}" "add_test([==[${name}]==] [==[${command}]==])\n")
    set(properties "SKIP_REGULAR_EXPRESSION [==[\\[  SKIPPED \\];SKIP   : ]==] SKIP_RETURN_CODE 77")
    set(remaining ${KUBALIA_CASES_PROPERTIES})
    while(remaining)
        list(POP_FRONT remaining property value)
        string(REPLACE "|" ";" value "${value}")
        string(APPEND properties " ${property} [==[${value}]==]")
    endwhile()
    file(APPEND "${file}" "set_tests_properties([==[${name}]==] PROPERTIES ${properties})\n")
endfunction()

function(kubalia_list_cases)
    if(KUBALIA_CASES_KIND STREQUAL "gtest")
        set(ask --gtest_list_tests)
    else()
        set(ask -functions)
    endif()
    # The tests' own platform: QtTest starts its application before it lists.
    set(ENV{QT_QPA_PLATFORM} offscreen)
    execute_process(COMMAND ${KUBALIA_CASES_EMULATOR} "${KUBALIA_CASES_EXECUTABLE}" ${ask}
                    OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE result TIMEOUT 300)
    set(file "${KUBALIA_CASES_LIST}.new")
    file(WRITE "${file}" "")
    if(NOT result EQUAL 0)
        # The whole unit, as one test: it fails there with what it says.
        message(WARNING "${KUBALIA_CASES_NAME} could not list its cases (${result}): ${errors}")
        kubalia_write_case("${file}" "${KUBALIA_CASES_NAME}")
        file(RENAME "${file}" "${KUBALIA_CASES_LIST}")
        return()
    endif()
    string(REPLACE "\r" "" output "${output}")
    string(REPLACE ";" "\\;" output "${output}")
    string(REPLACE "\n" ";" lines "${output}")
    set(found 0)
    set(suite)
    foreach(line IN LISTS lines)
        if(KUBALIA_CASES_KIND STREQUAL "gtest")
            # "Suite." (or "Suite/0.  # TypeParam = ...") then "  case" (or
            # "  case/0  # GetParam() = ...") for each of its cases.
            if(line MATCHES "^([^ #][^ ]*)\\.( +#.*)?$")
                set(suite "${CMAKE_MATCH_1}")
            elseif(suite AND line MATCHES "^  ([^ ]+)( +#.*)?$")
                kubalia_write_case("${file}" "${KUBALIA_CASES_NAME}.${suite}.${CMAKE_MATCH_1}"
                                   "--gtest_filter=${suite}.${CMAKE_MATCH_1}")
                math(EXPR found "${found} + 1")
            endif()
        elseif(line MATCHES "^([A-Za-z_][A-Za-z0-9_]*)\\(\\)$")
            kubalia_write_case("${file}" "${KUBALIA_CASES_NAME}.${CMAKE_MATCH_1}" "${CMAKE_MATCH_1}")
            math(EXPR found "${found} + 1")
        endif()
    endforeach()
    if(found EQUAL 0)
        # A unit that lists no case has run nothing: it must not pass quietly.
        file(APPEND "${file}" "add_test([==[${KUBALIA_CASES_NAME}_has_no_case]==] "
                              "[==[${CMAKE_COMMAND}]==] -E false)\n")
    endif()
    file(RENAME "${file}" "${KUBALIA_CASES_LIST}")
endfunction()

if(NOT EXISTS "${KUBALIA_CASES_EXECUTABLE}")
    # Not built yet: a test that fails, named so.
    add_test("${KUBALIA_CASES_NAME}_NOT_BUILT" "${KUBALIA_CASES_NAME}_NOT_BUILT")
    return()
endif()
if(NOT EXISTS "${KUBALIA_CASES_LIST}" OR "${KUBALIA_CASES_EXECUTABLE}" IS_NEWER_THAN "${KUBALIA_CASES_LIST}")
    kubalia_list_cases()
endif()
include("${KUBALIA_CASES_LIST}")
