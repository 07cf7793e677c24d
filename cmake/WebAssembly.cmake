# SPDX-License-Identifier: GPL-3.0-or-later
# The browser page: Kubalia built with emscripten against the static Qt for
# WebAssembly (tools/wasm/configure.sh, tools/web). Included from the
# top-level CMakeLists.txt before the targets are made.
if(NOT EMSCRIPTEN)
    return()
endif()

# The portable throw, which the compiler vectorises for WebAssembly's 128-bit
# SIMD as it does for SSE2 or NEON (every current browser runs it: Chrome and
# Edge 91, Firefox 89, Safari 16.4).
option(KUBALIA_WASM_SIMD128 "Compile for WebAssembly SIMD128" ON)
if(KUBALIA_WASM_SIMD128)
    add_compile_options(-msimd128)
endif()

if(BUILD_TESTING)
    # The logic tests run under Node. GoogleTest comes from Debian's source
    # (googletest), built here for wasm32, without threads.
    if(NOT TARGET GTest::gtest_main)
        set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
        set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
        set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
        set(KUBALIA_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's source, built for wasm32")
        if(NOT EXISTS ${KUBALIA_GOOGLETEST_SOURCE}/CMakeLists.txt)
            message(FATAL_ERROR "No GoogleTest source in ${KUBALIA_GOOGLETEST_SOURCE} (Debian package googletest)")
        endif()
        add_subdirectory(${KUBALIA_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
        if(NOT TARGET GTest::gtest_main)
            add_library(GTest::gtest_main ALIAS gtest_main)
        endif()
    endif()
    # emscripten 3.1.6's loader under Node 18 or later tries fetch() on a file
    # path unless Node's own fetch is off.
    find_program(KUBALIA_NODE node REQUIRED)
    set(CMAKE_CROSSCOMPILING_EMULATOR "${KUBALIA_NODE};--no-experimental-fetch" CACHE STRING
        "Runs the wasm tests" FORCE)
endif()
