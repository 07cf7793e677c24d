// SPDX-License-Identifier: GPL-3.0-or-later
#include "simd_path.h"

#include "kernels.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>

namespace kubalia {
namespace {

// Names are matched without regard to case: "AVX2" is "avx2".
std::string lowered(std::string_view text)
{
    std::string lower(text);
    // std::tolower is undefined for negative values other than EOF, and a plain char above 127 can
    // be negative, hence the cast.
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

std::string namesOf(std::span<const SimdPath> paths)
{
    std::string names;
    for (SimdPath path : paths)
        names += (names.empty() ? "" : ", ") + std::string(simdPathName(path));
    return names;
}

// Every instruction set a build of the program may have, whether this one does or not.
constexpr std::string_view kKnownNames[] = {"scalar", "ssse3", "sse4", "avx2", "avx512", "avx512dl", "neon", "sve",
                                            "sve2", "sve_256", "sve2_128", "wasm", "wasm_emu256", "ppc8", "rvv"};

} // namespace

std::span<const SimdPath> supportedSimdPaths()
{
    return kernels::availablePaths();
}

bool simdPathSupported(SimdPath path)
{
    const auto paths = supportedSimdPaths();
    return std::find(paths.begin(), paths.end(), path) != paths.end();
}

const char* simdPathName(SimdPath path)
{
    return kernels::nameOf(path);
}

SimdPath simdPathRequested(const char* value, std::string& complaint)
{
    complaint.clear();
    const auto paths = supportedSimdPaths();
    // Relies on the list never being empty and ending with the fastest path; back() on an empty
    // span is undefined.
    const SimdPath fastest = paths.back();
    if (value == nullptr || *value == '\0')
        return fastest;
    const std::string name = lowered(value);
    for (SimdPath path : paths)
        if (name == simdPathName(path))
            return path;
    // The name has matched no available path by now, so this only picks the wording: "neon" on a
    // processor without it is known but absent, while "avx9000" is unknown.
    const bool known = std::find(std::begin(kKnownNames), std::end(kKnownNames), name) != std::end(kKnownNames);
    // Quotes the value as it was typed, not in lower case.
    complaint = "KUBALIA_SIMD=" + std::string(value)
        + (known ? " : ce processeur (ou cette compilation) ne l'a pas"
                 : " : jeu d'instructions inconnu")
        + " ; possibles ici : " + namesOf(paths) + ". Kubalia prend " + simdPathName(fastest) + ".";
    return fastest;
}

SimdPath fastestSimdPath()
{
    // The initialiser of a function-local static runs once, even with several threads calling: the
    // variable is read and the complaint printed at the first call, and later changes to the
    // environment have no effect.
    static const SimdPath chosen = [] {
        std::string complaint;
        const SimdPath path = simdPathRequested(std::getenv("KUBALIA_SIMD"), complaint);
        if (!complaint.empty())
            std::fprintf(stderr, "%s\n", complaint.c_str());
        return path;
    }();
    return chosen;
}

} // namespace kubalia
