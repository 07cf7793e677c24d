# SPDX-License-Identifier: GPL-3.0-or-later
# Boost.Math's distributions, header-only, from Debian's libboost-math-dev:
# the target kubalia_boost_math, which the statistical tests link for the
# chi-square and binomial laws (tools/packages.d/main.txt installs it).
# Included from the top-level CMakeLists.txt before the targets are made.
#
# The cross builds (MinGW, emscripten, ARM64) must not see the host's
# /usr/include: its glibc headers would take the place of their own C
# library's. They see a folder of the build holding nothing but a link named
# boost to the host's Boost headers, which are the same on every platform.
# Added as a system folder, so that Boost's own warnings stay out of ours.
if(NOT BUILD_TESTING)
    return()
endif()
find_path(KUBALIA_BOOST_INCLUDE_DIR boost/math/distributions/binomial.hpp
          PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH NO_DEFAULT_PATH)
if(NOT KUBALIA_BOOST_INCLUDE_DIR)
    message(FATAL_ERROR "Boost.Math is missing: boost/math/distributions/binomial.hpp was not found "
                        "in /usr/include (tools/packages.d/main.txt installs libboost-math-dev)")
endif()
set(kubalia_boost_folder "${PROJECT_BINARY_DIR}/boost-only")
if(NOT EXISTS "${kubalia_boost_folder}/boost")
    file(MAKE_DIRECTORY "${kubalia_boost_folder}")
    file(CREATE_LINK "${KUBALIA_BOOST_INCLUDE_DIR}/boost" "${kubalia_boost_folder}/boost" SYMBOLIC)
endif()
add_library(kubalia_boost_math INTERFACE)
target_include_directories(kubalia_boost_math SYSTEM INTERFACE "${kubalia_boost_folder}")
# Bad input raises errno and returns NaN rather than throwing: the callers
# check their arguments, and the page's build need not unwind through Boost.
target_compile_definitions(kubalia_boost_math INTERFACE
    BOOST_MATH_DOMAIN_ERROR_POLICY=errno_on_error BOOST_MATH_OVERFLOW_ERROR_POLICY=errno_on_error
    BOOST_MATH_EVALUATION_ERROR_POLICY=errno_on_error BOOST_MATH_ROUNDING_ERROR_POLICY=errno_on_error)
