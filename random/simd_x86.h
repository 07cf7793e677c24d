// SPDX-License-Identifier: GPL-3.0-or-later
// The x86-64 vector paths' common ground, private to random/. Everything it
// declares exists only where KUBALIA_X86_PATHS is defined: an x86-64 target
// with GCC or Clang, whose target attributes let one file hold code for
// several instruction sets. Elsewhere only the portable path is compiled.
#pragma once

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#if defined(__clang__)
#include <immintrin.h>
#else
// GCC 12 takes the intrinsics' deliberately undefined vectors for uninitialised ones.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <immintrin.h>
#pragma GCC diagnostic pop
#endif
#define KUBALIA_X86_PATHS 1
#define KUBALIA_AVX512 __attribute__((target("avx512f,avx512bw,avx512vbmi2,popcnt")))
#define KUBALIA_AVX2 __attribute__((target("avx2,popcnt")))
#endif
