// SPDX-License-Identifier: GPL-3.0-or-later
// The loops written once with Google Highway, compiled for every instruction
// set it targets here (SSSE3, SSE4, AVX2, AVX-512 on x86-64; NEON and SVE on
// ARM64; SIMD128 on WebAssembly), beside the scalar loops (kernels_scalar.h).
// This file includes itself once per instruction set (HWY_TARGET_INCLUDE).

// AVX-512 with VBMI2 (Ice Lake, Zen 4 and later) expands a vector into the
// lanes of a mask in one instruction: see SpreadFaces.
#define HWY_WANT_AVX3_DL
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "kernels_hwy.cpp"
#include <hwy/foreach_target.h> // IWYU pragma: keep
#include <hwy/highway.h>

#include "kernels.h"
#include "kernels_scalar.h"

#include <array>
#include <bit>

#ifndef KUBALIA_KERNELS_HWY_ONCE
#define KUBALIA_KERNELS_HWY_ONCE
namespace kubalia::kernels {
namespace {

// For each mask of 8 lanes, the byte shuffle that sends the i-th 16-bit
// value to the i-th set lane; the other lanes get 0x80 (zero, and unused).
using ByteTable = std::array<std::array<std::uint8_t, 16>, 256>;
constexpr ByteTable kSpreadBytes = [] {
    ByteTable table{};
    for (int mask = 0; mask < 256; ++mask)
        for (int lane = 0, next = 0; lane < 8; ++lane) {
            const bool set = mask >> lane & 1;
            table[mask][2 * lane] = set ? static_cast<std::uint8_t>(2 * next) : 0x80;
            table[mask][2 * lane + 1] = set ? static_cast<std::uint8_t>(2 * next + 1) : 0x80;
            next += set;
        }
    return table;
}();

// For each mask of 4 lanes, the byte shuffle that gathers the set 32-bit
// lanes first, in order.
using CompressTable = std::array<std::array<std::uint8_t, 16>, 16>;
constexpr CompressTable kCompressBytes = [] {
    CompressTable table{};
    for (int mask = 0; mask < 16; ++mask) {
        int next = 0;
        for (int lane = 0; lane < 4; ++lane)
            if (mask >> lane & 1) {
                for (int byte = 0; byte < 4; ++byte)
                    table[mask][4 * next + byte] = static_cast<std::uint8_t>(4 * lane + byte);
                ++next;
            }
    }
    return table;
}();

} // namespace
} // namespace kubalia::kernels
#endif

HWY_BEFORE_NAMESPACE();
namespace kubalia::kernels::HWY_NAMESPACE {
namespace hn = hwy::HWY_NAMESPACE;

#if HWY_TARGET == HWY_SCALAR || HWY_TARGET == HWY_EMU128

// Highway's one-lane target and its emulated 128-bit vectors (its fallback,
// built by Clang and GCC 12.3 or later) run the scalar loops: the benchmark
// finds the emulation slower, 1.8 ns per die against 0.9 on a first throw.
const Table* GetTable()
{
    return &scalar::kTable;
}

#else

// A stored vector of 64-bit results must read as the low then the high half
// of each lane, in lane order.
static_assert(std::endian::native == std::endian::little);

// One group of lanes, `steps` steps. The state stays in registers.
template <class D, class V>
HWY_INLINE void stepGroup(D d, V& s0, V& s1, V& s2, V& s3, std::uint32_t* out)
{
    // rotl(x, 23) and rotl(x, 45) as right rotations.
    const V word = hn::Add(hn::RotateRight<41>(hn::Add(s0, s3)), s0);
    const V t = hn::ShiftLeft<17>(s1);
    s2 = hn::Xor(s2, s0);
    s3 = hn::Xor(s3, s1);
    s1 = hn::Xor(s1, s2);
    s0 = hn::Xor(s0, s3);
    s2 = hn::Xor(s2, t);
    s3 = hn::RotateRight<19>(s3);
    hn::StoreU(word, d, reinterpret_cast<std::uint64_t*>(out));
}

void StepLanes(std::uint64_t* HWY_RESTRICT s, std::uint32_t* HWY_RESTRICT out, int steps)
{
    const hn::CappedTag<std::uint64_t, kLanes> d;
    const int n = static_cast<int>(hn::Lanes(d));
    const auto load = [&](int word, int h) { return hn::LoadU(d, s + word * kLanes + h); };
    const auto store = [&](int word, int h, hn::Vec<decltype(d)> v) { hn::StoreU(v, d, s + word * kLanes + h); };
    int h = 0;
    // Two groups of lanes side by side where vectors hold half the lanes or
    // fewer: each step's chain of dependent operations is long, and two
    // independent ones fill the processor's units.
    for (; h + 2 * n <= kLanes; h += 2 * n) {
        auto a0 = load(0, h), a1 = load(1, h), a2 = load(2, h), a3 = load(3, h);
        auto b0 = load(0, h + n), b1 = load(1, h + n), b2 = load(2, h + n), b3 = load(3, h + n);
        for (int k = 0; k < steps; ++k) {
            stepGroup(d, a0, a1, a2, a3, out + 2 * kLanes * k + 2 * h);
            stepGroup(d, b0, b1, b2, b3, out + 2 * kLanes * k + 2 * (h + n));
        }
        store(0, h, a0), store(1, h, a1), store(2, h, a2), store(3, h, a3);
        store(0, h + n, b0), store(1, h + n, b1), store(2, h + n, b2), store(3, h + n, b3);
    }
    for (; h < kLanes; h += n) {
        auto a0 = load(0, h), a1 = load(1, h), a2 = load(2, h), a3 = load(3, h);
        for (int k = 0; k < steps; ++k)
            stepGroup(d, a0, a1, a2, a3, out + 2 * kLanes * k + 2 * h);
        store(0, h, a0), store(1, h, a1), store(2, h, a2), store(3, h, a3);
    }
}

int CountInPlay(const std::int16_t* cells, int n, int faces)
{
    const hn::ScalableTag<std::int16_t> d;
    const int step = static_cast<int>(hn::Lanes(d));
    const auto k = hn::Set(d, static_cast<std::int16_t>(faces));
    int count = 0, i = 0;
    for (; i + step <= n; i += step)
        count += static_cast<int>(hn::CountTrue(d, hn::Lt(hn::LoadU(d, cells + i), k)));
    return count + scalar::countInPlay(cells + i, n - i, faces);
}

// floor(k * u / 2^32) + 1 in every lane, as the scalar loop computes it:
// the products of the even lanes, then of the odd ones, each keeping its
// high half, which lands in its own lane.
template <class D, class V>
HWY_INLINE V facesOfVector(D d, V u, V k)
{
#if HWY_TARGET == HWY_WASM
    // SIMD128 widens and multiplies two 32-bit lanes in one instruction, where
    // Highway multiplies whole 64-bit lanes (which engines emulate); one
    // shuffle then gathers the four high halves.
    const v128_t low = wasm_u64x2_extmul_low_u32x4(u.raw, k.raw);
    const v128_t high = wasm_u64x2_extmul_high_u32x4(u.raw, k.raw);
    return hn::Add(V{wasm_i32x4_shuffle(low, high, 1, 3, 5, 7)}, hn::Set(d, 1u));
#else
    const hn::Repartition<std::uint64_t, D> d64;
    const auto even = hn::MulEven(u, k);
    const auto odd = hn::MulEven(hn::BitCast(d, hn::ShiftRight<32>(hn::BitCast(d64, u))), k);
    const auto highHalf = hn::Set(d64, 0xFFFFFFFF00000000ULL);
    return hn::Add(hn::BitCast(d, hn::Or(hn::ShiftRight<32>(even), hn::And(odd, highHalf))), hn::Set(d, 1u));
#endif
}

int FacesOf(const std::uint32_t* bits, int n, int faces, std::int16_t* out)
{
    const hn::ScalableTag<std::uint32_t> d;
    const hn::RebindToSigned<decltype(d)> di;
    const hn::Rebind<std::int16_t, decltype(d)> d16;
    const int step = static_cast<int>(hn::Lanes(d));
    const auto k = hn::Set(d, static_cast<std::uint32_t>(faces));
    // Removal faces counted per lane (a mask lane is all ones: minus one),
    // added up once at the end.
    auto removed = hn::Zero(d);
    int i = 0;
    for (; i + 2 * step <= n; i += 2 * step) {
        const auto first = facesOfVector(d, hn::LoadU(d, bits + i), k);
        const auto second = facesOfVector(d, hn::LoadU(d, bits + i + step), k);
        hn::StoreU(hn::DemoteTo(d16, hn::BitCast(di, first)), d16, out + i);
        hn::StoreU(hn::DemoteTo(d16, hn::BitCast(di, second)), d16, out + i + step);
        removed = hn::Sub(removed, hn::VecFromMask(d, hn::Eq(first, k)));
        removed = hn::Sub(removed, hn::VecFromMask(d, hn::Eq(second, k)));
    }
    const int removedNow = static_cast<int>(hn::GetLane(hn::SumOfLanes(d, removed)));
    return removedNow + scalar::facesOf(bits + i, n - i, faces, out + i);
}

// A byte shuffle (lanes past 15 give 0) and the bits of a mask. Highway 1.0
// does both in plain code on WebAssembly, the shuffle one byte at a time
// through memory (kept from an engine bug fixed in 2021, before browsers ran
// SIMD128): SIMD128 has one instruction for each, and the spreading of a
// whole game ran three times slower without them.
template <class V>
HWY_INLINE V lookupBytesOr0(V bytes, V order)
{
#if HWY_TARGET == HWY_WASM
    return V{wasm_i8x16_swizzle(bytes.raw, order.raw)};
#else
    return hn::TableLookupBytesOr0(bytes, order);
#endif
}

template <class D>
HWY_INLINE unsigned maskBits(D d, hn::Mask<D> mask)
{
#if HWY_TARGET == HWY_WASM
    static_assert(hn::MaxLanes(D()) * sizeof(hn::TFromD<D>) == 16, "a whole SIMD128 vector");
    const auto lanes = hn::VecFromMask(d, mask).raw;
    if constexpr (sizeof(hn::TFromD<D>) == 2)
        return wasm_i16x8_bitmask(lanes);
    else
        return wasm_i32x4_bitmask(lanes);
#else
    std::uint8_t bits = 0;
    hn::StoreMaskBits(d, mask, &bits);
    return bits;
#endif
}

// Eight cells at a time on every instruction set: a byte shuffle puts the
// next faces in the lanes of the dice in play, which then take them.
void SpreadFaces(std::int16_t* cells, int n, int faces, const std::int16_t* thrown)
{
    const hn::FixedTag<std::int16_t, 8> d;
    const hn::Repartition<std::uint8_t, decltype(d)> d8;
    const auto k = hn::Set(d, static_cast<std::int16_t>(faces));
    int used = 0, i = 0;
#if HWY_TARGET == HWY_AVX3_DL
    // Highway has no expand operation yet; the instruction, thirty-two dice at
    // a time, makes a whole game with AVX-512 a third faster than the shuffle.
    const hn::Full512<std::int16_t> dw;
    const auto kw = hn::Set(dw, static_cast<std::int16_t>(faces));
    for (; i + 32 <= n; i += 32) {
        const auto cell = hn::LoadU(dw, cells + i);
        const auto inPlay = hn::Lt(cell, kw);
        const auto face = hn::LoadU(dw, thrown + used);
        hn::StoreU(hn::Vec512<std::int16_t>{_mm512_mask_expand_epi16(cell.raw, inPlay.raw, face.raw)}, dw, cells + i);
        used += static_cast<int>(hn::CountTrue(dw, inPlay));
    }
#endif
    for (; i + 8 <= n; i += 8) {
        const auto cell = hn::LoadU(d, cells + i);
        const auto inPlay = hn::Lt(cell, k);
        const unsigned mask = maskBits(d, inPlay);
        const auto order = hn::LoadU(d8, kSpreadBytes[mask].data());
        const auto face = hn::BitCast(d, lookupBytesOr0(hn::BitCast(d8, hn::LoadU(d, thrown + used)), order));
        hn::StoreU(hn::IfThenElse(inPlay, face, cell), d, cells + i);
        used += std::popcount(mask);
    }
    scalar::spreadFaces(cells + i, n - i, faces, thrown + used);
}

#if HWY_TARGET == HWY_AVX3 || HWY_TARGET == HWY_AVX3_DL || (HWY_TARGET & (HWY_SVE | HWY_SVE2 | HWY_SVE_256 | HWY_SVE2_128))
// The processor compresses a vector itself. Sixteen list entries at most per
// vector: the list's slack covers one vector written whole past the entries kept.
using ListTag = hn::CappedTag<std::int32_t, 16>;

int compressStore(ListTag d, hn::Vec<ListTag> v, hn::Mask<ListTag> keep, std::int32_t* to)
{
    return static_cast<int>(hn::CompressStore(v, keep, d, to));
}
#else
// No compress instruction: four entries at a time, by a byte shuffle from a
// table. (Highway's own emulation copies its kilobyte table to the stack at
// every call, which made the list half of a whole game with AVX2.)
using ListTag = hn::FixedTag<std::int32_t, 4>;

int compressStore(ListTag d, hn::Vec<ListTag> v, hn::Mask<ListTag> keep, std::int32_t* to)
{
    const hn::Repartition<std::uint8_t, ListTag> d8;
    const unsigned mask = maskBits(d, keep);
    const auto order = hn::LoadU(d8, kCompressBytes[mask].data());
    hn::StoreU(hn::BitCast(d, lookupBytesOr0(hn::BitCast(d8, v), order)), d, to);
    return std::popcount(mask);
}
#endif

int ListInPlay(const std::int16_t* cells, int n, int faces, std::int32_t* list)
{
    const ListTag d;
    const hn::Rebind<std::int16_t, ListTag> d16;
    const int step = static_cast<int>(hn::Lanes(d));
    const auto k = hn::Set(d, faces);
    const auto stride = hn::Set(d, step);
    auto die = hn::Iota(d, 0);
    int listed = 0, i = 0;
    for (; i + step <= n; i += step) {
        const auto inPlay = hn::Lt(hn::PromoteTo(d, hn::LoadU(d16, cells + i)), k);
        listed += compressStore(d, die, inPlay, list + listed);
        die = hn::Add(die, stride);
    }
    for (; i < n; ++i) {
        list[listed] = i;
        listed += cells[i] < faces;
    }
    return listed;
}

int ThrowListed(std::int16_t* cells, const std::int32_t* in, int len, const std::int16_t* thrown, int faces,
                std::int32_t* out)
{
    const ListTag d;
    const hn::Rebind<std::int16_t, ListTag> d16;
    const int step = static_cast<int>(hn::Lanes(d));
    const auto k = hn::Set(d, faces);
    int kept = 0, j = 0;
    for (; j + step <= len; j += step) {
        const auto dice = hn::LoadU(d, in + j);
        for (int t = 0; t < step; ++t)
            cells[in[j + t]] = thrown[j + t];
        // Written after the reads above: the kept list may overlap them.
        const auto face = hn::PromoteTo(d, hn::LoadU(d16, thrown + j));
        kept += compressStore(d, dice, hn::Ne(face, k), out + kept);
    }
    return kept + scalar::throwListed(cells, in + j, len - j, thrown + j, faces, out + kept);
}

const Table* GetTable()
{
    static constexpr Table table{HWY_TARGET, StepLanes, CountInPlay, FacesOf, SpreadFaces, ListInPlay, ThrowListed};
    return &table;
}

#endif

} // namespace kubalia::kernels::HWY_NAMESPACE
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
#include <cctype>
#include <string>
#include <vector>

namespace kubalia::kernels {

HWY_EXPORT(GetTable);

namespace {

// The table Highway compiled for one target, taken from the export table at
// the index its own dispatch would use were this target the processor's best.
const Table* tableOfTarget(std::int64_t target)
{
#if (HWY_TARGETS & (HWY_TARGETS - 1)) == 0
    // One target compiled (the browser's SIMD128), the only one listed: its
    // export table is that target's function alone.
    (void)target;
    return HWY_STATIC_DISPATCH(GetTable)();
#else
    hwy::ChosenTarget only;
    only.Update(target);
    return HWY_DISPATCH_TABLE(GetTable)[only.GetIndex()]();
#endif
}

struct Paths {
    std::vector<SimdPath> paths;
    std::vector<const Table*> tables;
};

// The scalar loops, then each vector target this processor has, slowest first.
const Paths& paths()
{
    static const Paths found = [] {
        Paths p;
        p.paths.push_back(kScalarPath);
        p.tables.push_back(&scalar::kTable);
        const std::vector<std::int64_t> targets = hwy::SupportedAndGeneratedTargets(); // fastest first
        for (auto target = targets.rbegin(); target != targets.rend(); ++target) {
            const Table* table = tableOfTarget(*target);
            // Highway's one-lane and emulated targets hand back the scalar loops, listed already.
            if (table == &scalar::kTable)
                continue;
            p.paths.push_back(static_cast<SimdPath>(*target));
            p.tables.push_back(table);
        }
        return p;
    }();
    return found;
}

} // namespace

std::span<const SimdPath> availablePaths()
{
    return paths().paths;
}

const Table& tableFor(SimdPath path)
{
    const Paths& p = paths();
    for (std::size_t i = 0; i < p.paths.size(); ++i)
        if (p.paths[i] == path)
            return *p.tables[i];
    return scalar::kTable;
}

const char* nameOf(SimdPath path)
{
    if (path == kScalarPath)
        return "scalar";
    const auto target = static_cast<std::int64_t>(path);
    if (target == HWY_AVX3)
        return "avx512";
    if (target == HWY_AVX3_DL)
        return "avx512dl";
    // The others by Highway's name in lower case ("sse4", "avx2", "neon", "sve2" ...).
    static const std::vector<std::string> names = [] {
        std::vector<std::string> lower;
        for (int bit = 0; bit < 63; ++bit) {
            std::string name = hwy::TargetName(std::int64_t{1} << bit);
            for (char& c : name)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            lower.push_back(name);
        }
        return lower;
    }();
    return target > 0 && std::has_single_bit(static_cast<std::uint64_t>(target))
        ? names[static_cast<std::size_t>(std::countr_zero(static_cast<std::uint64_t>(target)))].c_str()
        : "?";
}

} // namespace kubalia::kernels
#endif // HWY_ONCE
