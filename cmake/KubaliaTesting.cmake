# SPDX-License-Identifier: GPL-3.0-or-later
# One test executable per unit, linked to the libraries under test. With
# BUILD_TESTING off, nothing here is built and GoogleTest is not needed.
if(BUILD_TESTING AND NOT TARGET GTest::gtest_main)
    find_package(GTest REQUIRED)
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
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
        LABELS gui)
    if(ARG_TIMEOUT)
        set_tests_properties(${name} PROPERTIES TIMEOUT ${ARG_TIMEOUT})
    endif()
endfunction()
