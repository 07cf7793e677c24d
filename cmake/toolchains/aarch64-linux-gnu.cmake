# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-building for ARM64 Linux on a Debian x86-64 machine through multiarch
# (tools/packages.d/arm64.txt): Debian's cross compiler, the arm64 Qt,
# GoogleTest and Google Benchmark in /usr/lib/aarch64-linux-gnu, Qt's code
# generators (moc, rcc, uic) from the machine's own Qt. The programs built
# run under qemu-user; CTest starts every test through it.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

# The arm64 loader and libraries are installed at their multiarch places, so
# qemu needs no separate root.
find_program(KUBALIA_QEMU_AARCH64 qemu-aarch64 REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${KUBALIA_QEMU_AARCH64})

# Headers (/usr/include) are shared by every architecture; libraries and
# packages are taken only from the arm64 folders.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_IGNORE_PATH /usr/lib/x86_64-linux-gnu /usr/lib/x86_64-linux-gnu/cmake)
