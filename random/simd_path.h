// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kubalia {

// A set of loops the generator's steps and the dice throws can run on: the
// scalar loops, or those Google Highway compiled for one instruction set (the
// value is then its Highway target). Every path gives the same bits and the
// same faces for the same generator state; only the speed differs.
enum class SimdPath : std::int64_t {};

// The scalar loops, one die at a time in standard C++: in every build, on
// every processor, and the only path of a build without Highway.
inline constexpr SimdPath kScalarPath{};

// The paths this build can run on this processor, fastest last; the first is
// kScalarPath.
std::span<const SimdPath> supportedSimdPaths();
bool simdPathSupported(SimdPath path);
// The path the program uses, found once: the fastest, unless the environment
// variable KUBALIA_SIMD names another this processor has.
SimdPath fastestSimdPath();
// Short name, as KUBALIA_SIMD takes it: "scalar", "sse4", "avx2", "avx512", "neon" ...
const char* simdPathName(SimdPath path);

// What a KUBALIA_SIMD value asks for: the path it names when this processor
// has it, otherwise the fastest path and, in `complaint`, why the value was
// not followed (French, for the terminal). An empty or absent value asks for
// the fastest path, without complaint.
SimdPath simdPathRequested(const char* value, std::string& complaint);

} // namespace kubalia
