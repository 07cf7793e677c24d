// SPDX-License-Identifier: GPL-3.0-or-later
#include "simd_path.h"

#include "simd_x86.h"

#include <array>

namespace kubalia {

bool simdPathSupported(SimdPath path)
{
    switch (path) {
    case SimdPath::Portable:
        return true;
#ifdef KUBALIA_X86_PATHS
    case SimdPath::Avx2:
        return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt");
    case SimdPath::Avx512:
        return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw")
            && __builtin_cpu_supports("avx512vbmi2") && __builtin_cpu_supports("popcnt");
#endif
    default:
        return false;
    }
}

SimdPath fastestSimdPath()
{
    static const SimdPath fastest = [] {
        for (SimdPath path : {SimdPath::Avx512, SimdPath::Avx2})
            if (simdPathSupported(path))
                return path;
        return SimdPath::Portable;
    }();
    return fastest;
}

SimdPath supportedOrPortable(SimdPath path)
{
    return simdPathSupported(path) ? path : SimdPath::Portable;
}

const char* simdPathName(SimdPath path)
{
    switch (path) {
    case SimdPath::Avx512:
        return "AVX-512";
    case SimdPath::Avx2:
        return "AVX2";
    case SimdPath::Portable:
        break;
    }
    return "portable";
}

std::span<const SimdPath> allSimdPaths()
{
    static constexpr std::array paths{SimdPath::Portable, SimdPath::Avx2, SimdPath::Avx512};
    return paths;
}

std::vector<SimdPath> supportedSimdPaths()
{
    std::vector<SimdPath> paths;
    for (SimdPath path : allSimdPaths())
        if (simdPathSupported(path))
            paths.push_back(path);
    return paths;
}

} // namespace kubalia
