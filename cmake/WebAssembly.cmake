# SPDX-License-Identifier: GPL-3.0-or-later
# The browser page: Kubalia built with emscripten against the static Qt for
# WebAssembly (tools/wasm/configure.sh, tools/web). Included from the
# top-level CMakeLists.txt before the targets are made.
if(NOT EMSCRIPTEN)
    return()
endif()

# WebAssembly's 128-bit SIMD, which Highway's dice kernels target (and the
# compiler vectorises the scalar loops for where Highway is absent); every
# current browser runs it: Chrome and Edge 91, Firefox 89, Safari 16.4.
option(KUBALIA_WASM_SIMD128 "Compile for WebAssembly SIMD128" ON)
if(KUBALIA_WASM_SIMD128)
    add_compile_options(-msimd128)
endif()

# Qt links some of its resources into every program as objects, whether the
# program asks for them or not. Left out of the page, its largest savings:
# - the WebAssembly platform's DejaVu Sans, DejaVu Sans Mono and Vera Sans
#   (1 MB, already compressed), for pages that bring no font: Kubalia brings
#   its own (resources/), which its windows ask for by name;
# - the common and macOS styles' icons (370 kB of PNG, which gzip cannot
#   shrink): file dialog, dock, tool bar, media and dialog button pictures.
#   The page's windows show none of them: Fusion draws its arrows and frames,
#   the message boxes' icons are compiled into Qt, and the page's theme puts
#   no icons on dialog buttons.
function(kubalia_leave_out_qt_objects target)
    if(NOT TARGET ${target})
        return()
    endif()
    foreach(property INTERFACE_LINK_LIBRARIES INTERFACE_LINK_OPTIONS INTERFACE_SOURCES)
        get_target_property(value ${target} ${property})
        if(value)
            foreach(objects IN LISTS ARGN)
                string(REPLACE "$<TARGET_OBJECTS:${objects}>" "" value "${value}")
                list(REMOVE_ITEM value ${objects})
            endforeach()
            set_target_properties(${target} PROPERTIES ${property} "${value}")
        endif()
    endforeach()
endfunction()
kubalia_leave_out_qt_objects(Qt6::QWasmIntegrationPlugin Qt6::QWasmIntegrationPlugin_resources_1)
kubalia_leave_out_qt_objects(Qt6::Widgets Qt6::Widgets_resources_1 Qt6::Widgets_resources_2)

set(KUBALIA_WASM_LIBRARIES "" CACHE PATH "Highway, GoogleTest and Google Benchmark built for WebAssembly")
if(BUILD_TESTING)
    # The logic tests run under Node, against the GoogleTest built for
    # WebAssembly from Debian's source, without threads (tools/cross/build-library.sh).
    if(NOT EXISTS "${KUBALIA_WASM_LIBRARIES}/lib/cmake/GTest/GTestConfig.cmake")
        message(FATAL_ERROR "No GoogleTest built for WebAssembly in '${KUBALIA_WASM_LIBRARIES}' "
                            "(tools/wasm/configure.sh builds it; see build/wasm-work/googletest.log)")
    endif()
    set(GTest_DIR "${KUBALIA_WASM_LIBRARIES}/lib/cmake/GTest" CACHE PATH "" FORCE)
    find_package(GTest CONFIG REQUIRED)
    # emscripten 3.1.6's loader under Node 18 or later tries fetch() on a file
    # path unless Node's own fetch is off.
    find_program(KUBALIA_NODE node REQUIRED)
    set(CMAKE_CROSSCOMPILING_EMULATOR "${KUBALIA_NODE};--no-experimental-fetch" CACHE STRING
        "Runs the wasm tests" FORCE)
endif()
