# SPDX-License-Identifier: GPL-3.0-or-later
# Windows: one kubalia.exe that a teacher copies and starts, with nothing to
# install beside it. Included from the top-level CMakeLists.txt before the
# targets are made.
if(NOT WIN32)
    return()
endif()

if(MINGW)
    # The C++ runtime and winpthreads go into each program, as Qt does when it
    # is a static build: no DLL has to travel with kubalia.exe or with a test.
    add_link_options(-static)
endif()

# A static Qt links only the Windows platform plugin into a program. The tests
# and tools also run on the offscreen platform (QT_QPA_PLATFORM=offscreen, as
# on Linux): cmake/KubaliaTargets.cmake and cmake/KubaliaTesting.cmake give
# each of them that plugin too when they make it (kubalia_link_offscreen_platform).
get_target_property(kubalia_qt_core_type Qt6::Core TYPE)
if(kubalia_qt_core_type STREQUAL "STATIC_LIBRARY")
    set(KUBALIA_LINK_OFFSCREEN_PLATFORM TRUE)
endif()
