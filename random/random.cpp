// SPDX-License-Identifier: GPL-3.0-or-later
#include "random.h"

#include "simd_x86.h"

#include <bit>
#include <chrono>
#include <cstring>
#include <utility>

namespace kubalia {
namespace {

constexpr int L = Random::kLanes;

std::uint64_t splitmix64(std::uint64_t& x)
{
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

std::uint64_t systemClock()
{
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

// A lane whose state is all zero would only ever produce zeros.
void repairZeroLanes(std::uint64_t* s)
{
    for (int lane = 0; lane < L; ++lane) {
        if ((s[lane] | s[L + lane] | s[2 * L + lane] | s[3 * L + lane]) == 0)
            s[lane] = 0x9e3779b97f4a7c15ULL + static_cast<std::uint64_t>(lane);
    }
}

// One step of every lane, xoshiro256++ on each. The state is four words per
// lane, word j of lane i at s[j * L + i]. Lane i gives uniforms 2i (low half
// of its 64-bit result) and 2i + 1 (high half). Integer-only: every path
// gives the same bits.
using StepLanes = void (*)(std::uint64_t* s, std::uint32_t* out, int steps);

// Plain C++ for any compiler and processor. The eight lanes are written out
// one by one (the fold over Lane...), so the state stays in registers and
// GCC and Clang pack neighbouring lanes into the target's vector registers
// (SSE2 on x86-64, NEON on ARM64) even at -O2.
struct LaneState {
    std::uint64_t s0[L], s1[L], s2[L], s3[L];
};

inline std::uint64_t stepLane(LaneState& v, int i)
{
    const std::uint64_t word = std::rotl(v.s0[i] + v.s3[i], 23) + v.s0[i];
    const std::uint64_t t = v.s1[i] << 17;
    v.s2[i] ^= v.s0[i];
    v.s3[i] ^= v.s1[i];
    v.s1[i] ^= v.s2[i];
    v.s0[i] ^= v.s3[i];
    v.s2[i] ^= t;
    v.s3[i] = std::rotl(v.s3[i], 45);
    return word;
}

template <int... Lane>
void stepLanesPortable(std::uint64_t* __restrict s, std::uint32_t* __restrict out, int steps,
                       std::integer_sequence<int, Lane...>)
{
    LaneState v;
    std::memcpy(v.s0, s, sizeof v.s0);
    std::memcpy(v.s1, s + L, sizeof v.s1);
    std::memcpy(v.s2, s + 2 * L, sizeof v.s2);
    std::memcpy(v.s3, s + 3 * L, sizeof v.s3);
    for (int k = 0; k < steps; ++k) {
        const std::uint64_t word[L] = {stepLane(v, Lane)...};
        std::uint32_t* o = out + k * Random::kBlock;
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(o, word, sizeof word);
        } else {
            for (int i = 0; i < L; ++i) {
                o[2 * i] = static_cast<std::uint32_t>(word[i]);
                o[2 * i + 1] = static_cast<std::uint32_t>(word[i] >> 32);
            }
        }
    }
    std::memcpy(s, v.s0, sizeof v.s0);
    std::memcpy(s + L, v.s1, sizeof v.s1);
    std::memcpy(s + 2 * L, v.s2, sizeof v.s2);
    std::memcpy(s + 3 * L, v.s3, sizeof v.s3);
}

void stepLanesPortable(std::uint64_t* s, std::uint32_t* out, int steps)
{
    stepLanesPortable(s, out, steps, std::make_integer_sequence<int, L>{});
}

#ifdef KUBALIA_X86_PATHS

// x86 is little-endian: a stored vector of 64-bit results is the low half then
// the high half of each lane, in lane order, as the portable loop writes them.

KUBALIA_AVX2 inline __m256i rotl256(__m256i x, int k)
{
    return _mm256_or_si256(_mm256_slli_epi64(x, k), _mm256_srli_epi64(x, 64 - k));
}

// Lanes 0-3 in the first vector of each word, lanes 4-7 in the second.
KUBALIA_AVX2 void stepLanesAvx2(std::uint64_t* __restrict s, std::uint32_t* __restrict out, int steps)
{
    __m256i v[4][2];
    for (int j = 0; j < 4; ++j)
        for (int h = 0; h < 2; ++h)
            v[j][h] = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + j * L + 4 * h));
    for (int k = 0; k < steps; ++k) {
        for (int h = 0; h < 2; ++h) {
            __m256i &s0 = v[0][h], &s1 = v[1][h], &s2 = v[2][h], &s3 = v[3][h];
            const __m256i word = _mm256_add_epi64(rotl256(_mm256_add_epi64(s0, s3), 23), s0);
            const __m256i t = _mm256_slli_epi64(s1, 17);
            s2 = _mm256_xor_si256(s2, s0);
            s3 = _mm256_xor_si256(s3, s1);
            s1 = _mm256_xor_si256(s1, s2);
            s0 = _mm256_xor_si256(s0, s3);
            s2 = _mm256_xor_si256(s2, t);
            s3 = rotl256(s3, 45);
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + k * Random::kBlock + 8 * h), word);
        }
    }
    for (int j = 0; j < 4; ++j)
        for (int h = 0; h < 2; ++h)
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(s + j * L + 4 * h), v[j][h]);
}

KUBALIA_AVX512 void stepLanesAvx512(std::uint64_t* __restrict s, std::uint32_t* __restrict out, int steps)
{
    __m512i s0 = _mm512_loadu_si512(s), s1 = _mm512_loadu_si512(s + L);
    __m512i s2 = _mm512_loadu_si512(s + 2 * L), s3 = _mm512_loadu_si512(s + 3 * L);
    for (int k = 0; k < steps; ++k) {
        const __m512i word = _mm512_add_epi64(_mm512_rol_epi64(_mm512_add_epi64(s0, s3), 23), s0);
        const __m512i t = _mm512_slli_epi64(s1, 17);
        s2 = _mm512_xor_si512(s2, s0);
        s3 = _mm512_xor_si512(s3, s1);
        s1 = _mm512_xor_si512(s1, s2);
        s0 = _mm512_xor_si512(s0, s3);
        s2 = _mm512_xor_si512(s2, t);
        s3 = _mm512_rol_epi64(s3, 45);
        _mm512_storeu_si512(out + k * Random::kBlock, word);
    }
    _mm512_storeu_si512(s, s0);
    _mm512_storeu_si512(s + L, s1);
    _mm512_storeu_si512(s + 2 * L, s2);
    _mm512_storeu_si512(s + 3 * L, s3);
}

#endif // KUBALIA_X86_PATHS

StepLanes stepLanesFor(SimdPath path)
{
#ifdef KUBALIA_X86_PATHS
    if (path == SimdPath::Avx512)
        return stepLanesAvx512;
    if (path == SimdPath::Avx2)
        return stepLanesAvx2;
#endif
    (void)path;
    return stepLanesPortable;
}

} // namespace

Random::Random(std::uint64_t seedValue)
    : clock_(systemClock)
    , path_(fastestSimdPath())
{
    seed(seedValue);
}

void Random::setPath(SimdPath path)
{
    path_ = supportedOrPortable(path);
}

void Random::seed(std::uint64_t seedValue)
{
    std::uint64_t x = seedValue;
    for (auto& word : state_)
        word = splitmix64(x);
    repairZeroLanes(state_.data());
    position_ = kBlock;
    // A seed gives one state: no re-seed made before it may count after it.
    reseeds_ = 0;
}

void Random::reseedFromClock()
{
    ++reseeds_;
    std::uint64_t x = clock_() ^ (reseeds_ * 0xd1b54a32d192ed03ULL);
    for (auto& word : state_)
        word ^= splitmix64(x);
    repairZeroLanes(state_.data());
    position_ = kBlock;
}

void Random::setClock(Clock clock)
{
    clock_ = clock ? std::move(clock) : Clock(systemClock);
}

void Random::refill()
{
    stepLanesFor(path_)(state_.data(), buffer_.data(), 1);
    position_ = 0;
}

std::uint32_t Random::nextBits()
{
    if (position_ == kBlock)
        refill();
    return buffer_[position_++];
}

void Random::fillBits(std::span<std::uint32_t> out)
{
    std::size_t done = 0;
    while (done < out.size() && position_ < kBlock)
        out[done++] = buffer_[position_++];
    const std::size_t wholeSteps = (out.size() - done) / kBlock;
    if (wholeSteps > 0) {
        stepLanesFor(path_)(state_.data(), out.data() + done, static_cast<int>(wholeSteps));
        done += wholeSteps * kBlock;
    }
    while (done < out.size())
        out[done++] = nextBits();
}

Random& sharedRandom()
{
    static Random generator;
    return generator;
}

} // namespace kubalia
