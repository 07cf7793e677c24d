# SPDX-License-Identifier: GPL-3.0-or-later
# One test executable per unit, linked to the libraries under test. With
# BUILD_TESTING off, nothing here is built and GoogleTest is not needed.
if(BUILD_TESTING)
    find_package(GTest REQUIRED)
endif()

# kubalia_add_gtest(name source... LIBS lib...): a GoogleTest unit without a window.
function(kubalia_add_gtest name)
    cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
    if(NOT BUILD_TESTING)
        return()
    endif()
    add_executable(${name} ${ARG_UNPARSED_ARGUMENTS})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest_main)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
    add_test(NAME ${name} COMMAND ${name})
endfunction()

# kubalia_add_qtest(name source... LIBS lib...): a QtTest unit that drives real
# windows on the offscreen platform.
function(kubalia_add_qtest name)
    cmake_parse_arguments(ARG "" "TIMEOUT" "LIBS" ${ARGN})
    if(NOT BUILD_TESTING)
        return()
    endif()
    add_executable(${name} ${ARG_UNPARSED_ARGUMENTS})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} Qt6::Test)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
        LABELS gui)
    if(ARG_TIMEOUT)
        set_tests_properties(${name} PROPERTIES TIMEOUT ${ARG_TIMEOUT})
    endif()
endfunction()
