# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 (posix threads,
# for std::thread and std::mutex). The Qt for Windows, and the test
# libraries built for it, are given with CMAKE_PREFIX_PATH; they are searched
# as target roots too, never the host's /usr.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
if(CMAKE_PREFIX_PATH)
    list(APPEND CMAKE_FIND_ROOT_PATH ${CMAKE_PREFIX_PATH})
endif()
# Sections start on page boundaries in the file too: the loader (Wine's, for
# the tests) then maps the program instead of reading it whole into memory,
# a tenth of a second less at each start of a 25 MB test executable.
set(kubalia_link_flags "-Wl,--file-alignment,4096")
# LLVM's lld links a program against the static Qt several times faster than
# GNU ld (a second instead of seven for each test executable, which all carry
# Qt Widgets whole): lld when it is installed (Debian's lld), GNU ld
# otherwise. GCC is made to call it through the collect2 beside this file.
find_program(KUBALIA_MINGW_LLD ld.lld)
if(KUBALIA_MINGW_LLD)
    # Each thread's stack stays at GNU ld's 2 MB (lld's default is 1 MB).
    string(PREPEND kubalia_link_flags "-B${CMAKE_CURRENT_LIST_DIR}/mingw-w64-lld/ -fno-use-linker-plugin -Wl,--stack,2097152 ")
endif()
set(CMAKE_EXE_LINKER_FLAGS_INIT "${kubalia_link_flags}")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "${kubalia_link_flags}")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "${kubalia_link_flags}")
