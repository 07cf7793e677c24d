# SPDX-License-Identifier: GPL-3.0-or-later
# One test executable per unit, linked to the libraries under test. With
# BUILD_TESTING off, nothing here is built and GoogleTest is not needed.
if(BUILD_TESTING AND NOT TARGET GTest::gtest_main)
    find_package(GTest REQUIRED)
endif()

# A test that skips itself has not run, and must not pass for one: CTest
# shows it as skipped, and the CI stages' run_every_test fails on it.
# GoogleTest prints "[  SKIPPED ]", QtTest "SKIP   :", and a script exits
# with 77. Every test of a folder gets this at the end of that folder, so
# that tests added with a bare add_test are watched too.
set(KUBALIA_SKIP_PATTERNS "\\[  SKIPPED \\];SKIP   : ")

function(kubalia_mark_skips_in_this_folder)
    get_property(tests DIRECTORY PROPERTY TESTS)
    if(tests)
        set_tests_properties(${tests} PROPERTIES
            SKIP_REGULAR_EXPRESSION "${KUBALIA_SKIP_PATTERNS}" SKIP_RETURN_CODE 77)
    endif()
endfunction()

# kubalia_watch_skips(): marks every test of the calling folder, once it is
# read to its end. The two helpers below call it; a folder that registers
# tests only with add_test calls it itself.
function(kubalia_watch_skips)
    get_property(watched DIRECTORY PROPERTY KUBALIA_SKIPS_WATCHED)
    if(NOT watched)
        set_property(DIRECTORY PROPERTY KUBALIA_SKIPS_WATCHED TRUE)
        cmake_language(DEFER CALL kubalia_mark_skips_in_this_folder)
    endif()
endfunction()

# Once every folder is read: a folder with tests that nobody watches would let
# a skip pass unseen, so the configuration stops there.
function(kubalia_check_skips_watched directory)
    get_property(tests DIRECTORY ${directory} PROPERTY TESTS)
    get_property(watched DIRECTORY ${directory} PROPERTY KUBALIA_SKIPS_WATCHED)
    if(tests AND NOT watched)
        message(FATAL_ERROR "The tests of ${directory} (${tests}) are not watched for skips: "
                            "register them with kubalia_add_gtest or kubalia_add_qtest, or call kubalia_watch_skips().")
    endif()
    get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
    foreach(subdirectory IN LISTS subdirectories)
        kubalia_check_skips_watched(${subdirectory})
    endforeach()
endfunction()
if(BUILD_TESTING)
    cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR}
                   CALL kubalia_check_skips_watched ${PROJECT_SOURCE_DIR})
endif()

# Whether `target` or anything it links is a Qt library.
function(kubalia_links_qt target result)
    set(found FALSE)
    if(TARGET ${target})
        get_target_property(aliased ${target} ALIASED_TARGET)
        if(aliased)
            set(target ${aliased})
        endif()
        get_target_property(libraries ${target} LINK_LIBRARIES)
        get_target_property(interface ${target} INTERFACE_LINK_LIBRARIES)
        foreach(library IN LISTS libraries interface)
            if(library MATCHES "^Qt6?::")
                set(found TRUE)
            elseif(TARGET ${library})
                kubalia_links_qt(${library} below)
                if(below)
                    set(found TRUE)
                endif()
            endif()
        endforeach()
    elseif(target MATCHES "^Qt6?::")
        set(found TRUE)
    endif()
    set(${result} ${found} PARENT_SCOPE)
endfunction()

# kubalia_add_gtest(name source... LIBS lib...): a GoogleTest unit without a window.
function(kubalia_add_gtest name)
    cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
    if(NOT BUILD_TESTING)
        return()
    endif()
    # For the browser, only the units without Qt: Qt's static libraries for
    # WebAssembly make every program linking them a page module, which Node
    # does not start.
    if(EMSCRIPTEN)
        foreach(library IN LISTS ARG_LIBS)
            kubalia_links_qt(${library} with_qt)
            if(with_qt)
                return()
            endif()
        endforeach()
    endif()
    add_executable(${name} ${ARG_UNPARSED_ARGUMENTS})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest_main)
    if(EMSCRIPTEN)
        # Compiled as the page is; only binaryen's whole-module size passes,
        # minutes per test on two cores and useless to a test, are left out.
        target_link_options(${name} PRIVATE -O1)
    endif()
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
    add_test(NAME ${name} COMMAND ${name})
    kubalia_watch_skips()
endfunction()

# kubalia_add_qtest(name source... LIBS lib...): a QtTest unit that drives real
# windows on the offscreen platform.
function(kubalia_add_qtest name)
    cmake_parse_arguments(ARG "" "TIMEOUT" "LIBS" ${ARGN})
    # Qt's offscreen platform is not part of Qt for WebAssembly: in the browser
    # the windows are tested by tools/test.d's web stage instead.
    if(NOT BUILD_TESTING OR EMSCRIPTEN)
        return()
    endif()
    add_executable(${name} ${ARG_UNPARSED_ARGUMENTS})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} Qt6::Test)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
    add_test(NAME ${name} COMMAND ${name})
    kubalia_watch_skips()
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
        LABELS gui)
    if(ARG_TIMEOUT)
        set_tests_properties(${name} PROPERTIES TIMEOUT ${ARG_TIMEOUT})
    endif()
endfunction()
