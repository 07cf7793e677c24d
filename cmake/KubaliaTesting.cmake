# SPDX-License-Identifier: GPL-3.0-or-later
# One test executable per unit, linked to the libraries under test. With
# BUILD_TESTING off, nothing here is built and GoogleTest is not needed.
#
#   kubalia_add_gtest(name source... LIBS lib...)
#       A GoogleTest unit. Precompiled headers: Qt's when its libraries see
#       Qt Widgets, GoogleTest's when they see no Qt, none otherwise; moc and
#       the offscreen platform (static Qt) when they see Qt. In the browser
#       build only the units without Qt, under Node.
#   kubalia_add_qtest(name source... LIBS lib... [TIMEOUT seconds])
#       A QtTest unit that drives real windows on the offscreen platform
#       (CTest label gui): moc, Qt's precompiled headers, the offscreen
#       platform. Not in the browser build.
#   kubalia_add_test(NAME name COMMAND command... [ENVIRONMENT var=value...]
#                    [LABELS label...] [TIMEOUT seconds])
#       Another run of a test program, or a script.
# Each case of a GoogleTest or QtTest unit is its own CTest test, named
# unit.Suite.case (GoogleTest) or unit.function (QtTest), listed by the unit
# itself when CTest starts (cmake/TestCases.cmake): `ctest -R unit` runs a
# unit, `ctest -R unit.function` one case. Each test is watched for skips; a
# test added with a bare add_test stops the configuration
# (kubalia_check_tests_declared, at the end of the top-level CMakeLists.txt).
if(BUILD_TESTING AND NOT TARGET GTest::gtest_main)
    find_package(GTest REQUIRED)
endif()

# A test that skips itself has not run, and must not pass for one: CTest
# shows it as skipped, and the CI stages' run_every_test fails on it.
# GoogleTest prints "[  SKIPPED ]", QtTest "SKIP   :", and a script exits
# with 77.
function(kubalia_watch_skips name)
    set_tests_properties(${name} PROPERTIES
        SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\];SKIP   : " SKIP_RETURN_CODE 77)
    set_property(GLOBAL APPEND PROPERTY KUBALIA_WATCHED_TESTS ${name})
endfunction()

function(kubalia_add_test)
    cmake_parse_arguments(ARG "" "NAME;TIMEOUT" "COMMAND;ENVIRONMENT;LABELS" ${ARGN})
    add_test(NAME ${ARG_NAME} COMMAND ${ARG_COMMAND})
    kubalia_watch_skips(${ARG_NAME})
    foreach(property ENVIRONMENT LABELS TIMEOUT)
        if(ARG_${property})
            set_tests_properties(${ARG_NAME} PROPERTIES ${property} "${ARG_${property}}")
        endif()
    endforeach()
endfunction()

# kubalia_add_cases(name KIND gtest|qtest [ENVIRONMENT var=value...]
#                   [LABELS label...] [TIMEOUT seconds]): the cases of the
# test executable `name`, each a CTest test, through the build's emulator.
function(kubalia_add_cases name)
    cmake_parse_arguments(ARG "" "KIND;TIMEOUT" "ENVIRONMENT;LABELS" ${ARGN})
    set(properties)
    foreach(property ENVIRONMENT LABELS TIMEOUT)
        if(ARG_${property})
            string(JOIN "|" value ${ARG_${property}})
            list(APPEND properties ${property} "${value}")
        endif()
    endforeach()
    set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${name}_include.cmake")
    file(GENERATE OUTPUT "${include_file}" CONTENT
"set(KUBALIA_CASES_NAME [==[${name}]==])
set(KUBALIA_CASES_KIND ${ARG_KIND})
set(KUBALIA_CASES_EXECUTABLE [==[$<TARGET_FILE:${name}>]==])
set(KUBALIA_CASES_EMULATOR [==[$<TARGET_PROPERTY:${name},CROSSCOMPILING_EMULATOR>]==])
set(KUBALIA_CASES_LIST [==[${CMAKE_CURRENT_BINARY_DIR}/${name}_cases.cmake]==])
set(KUBALIA_CASES_PROPERTIES [==[${properties}]==])
include([==[${PROJECT_SOURCE_DIR}/cmake/TestCases.cmake]==])
")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()

function(kubalia_add_gtest name)
    cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
    if(NOT BUILD_TESTING)
        return()
    endif()
    kubalia_qt_seen(qt ${ARG_LIBS})
    # For the browser, only the units without Qt: Qt's static libraries for
    # WebAssembly make every program linking them a page module, which Node
    # does not start.
    if(EMSCRIPTEN AND NOT qt STREQUAL "NONE")
        return()
    endif()
    add_executable(${name} ${ARG_UNPARSED_ARGUMENTS})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest_main)
    if(EMSCRIPTEN)
        # Compiled as the page is; only binaryen's whole-module size passes,
        # minutes per test on two cores and useless to a test, are left out.
        target_link_options(${name} PRIVATE -O1)
    endif()
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
    if(qt STREQUAL "NONE")
        kubalia_precompile_headers(${name} gtest DEVELOPERS)
    else()
        set_target_properties(${name} PROPERTIES AUTOMOC ON)
        kubalia_link_offscreen_platform(${name})
        if(qt STREQUAL "WIDGETS")
            kubalia_precompile_headers(${name} qt_widgets DEVELOPERS)
        endif()
    endif()
    kubalia_add_cases(${name} KIND gtest)
endfunction()

function(kubalia_add_qtest name)
    cmake_parse_arguments(ARG "" "TIMEOUT" "LIBS" ${ARGN})
    # Qt's offscreen platform is not part of Qt for WebAssembly: in the browser
    # the windows are tested by tools/test.d's web stage instead.
    if(NOT BUILD_TESTING OR EMSCRIPTEN)
        return()
    endif()
    add_executable(${name} ${ARG_UNPARSED_ARGUMENTS})
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} Qt6::Test)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
    kubalia_link_offscreen_platform(${name})
    kubalia_precompile_headers(${name} qt_widgets DEVELOPERS)
    kubalia_add_cases(${name} KIND qtest ENVIRONMENT "QT_QPA_PLATFORM=offscreen" LABELS gui
                      TIMEOUT ${ARG_TIMEOUT})
endfunction()

# Called last: every test of every folder must have been declared above, or a
# skip would pass unseen.
function(kubalia_check_tests_declared directory)
    get_property(tests DIRECTORY ${directory} PROPERTY TESTS)
    get_property(watched GLOBAL PROPERTY KUBALIA_WATCHED_TESTS)
    foreach(test IN LISTS tests)
        if(NOT test IN_LIST watched)
            message(FATAL_ERROR "The test ${test} (${directory}) is not watched for skips: "
                                "declare it with kubalia_add_gtest, kubalia_add_qtest or kubalia_add_test.")
        endif()
    endforeach()
    get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
    foreach(subdirectory IN LISTS subdirectories)
        kubalia_check_tests_declared(${subdirectory})
    endforeach()
endfunction()
