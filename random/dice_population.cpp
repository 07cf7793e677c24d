// SPDX-License-Identifier: GPL-3.0-or-later
#include "dice_population.h"

#include "simd_x86.h"

#include <algorithm>
#include <array>
#include <cassert>

namespace kubalia {
namespace {

// Dice thrown per block: the block's uniforms (16 KiB) stay in the first-level cache.
constexpr int kBlock = 4096;
// Vector code reads up to this many faces past the last one it uses, and
// writes up to this many list entries past the last one it keeps.
constexpr int kSlack = 32;
// Once no more than 1/kListShare of the dice are in play, a throw walks the
// list of dice in play instead of every cell.
constexpr int kListShare = 8;

// The jobs every path does, on plain arrays:
//  - countInPlay: how many of cells[0, n) are in play (sizes a block's draw);
//  - facesOf: the faces of `n` uniforms, as 16-bit values; returns how many
//    are the removal face;
//  - spreadFaces: gives the dice in play among cells[0, n), in order, the
//    next faces from `thrown`;
//  - listInPlay: writes the numbers of the dice in play, in increasing order;
//    returns how many;
//  - throwListed: gives the listed dice (`in`, `len` of them, all in play)
//    thrown[0, len), and keeps in `out` (at or before `in`) those still in
//    play; returns how many were kept.

// The portable loops work on runs of kRun cells: a trip count known at
// compile time lets GCC and Clang vectorise them at -O2 for whatever vector
// unit the target has (SSE2, NEON), with no extension or intrinsic.
constexpr int kRun = 64;

int countInPlayPortable(const std::int16_t* cells, int n, int faces)
{
    int count = 0, i = 0;
    for (; i + kRun <= n; i += kRun) {
        int inRun = 0;
        for (int j = 0; j < kRun; ++j)
            inRun += cells[i + j] < faces;
        count += inRun;
    }
    for (; i < n; ++i)
        count += cells[i] < faces;
    return count;
}

int facesOfPortable(const std::uint32_t* bits, int n, int faces, std::int16_t* out)
{
    int removedNow = 0, i = 0;
    for (; i + kRun <= n; i += kRun) {
        int removedInRun = 0;
        for (int j = 0; j < kRun; ++j) {
            const int face = Random::faceOf(bits[i + j], faces);
            out[i + j] = static_cast<std::int16_t>(face);
            removedInRun += face == faces;
        }
        removedNow += removedInRun;
    }
    for (; i < n; ++i) {
        const int face = Random::faceOf(bits[i], faces);
        out[i] = static_cast<std::int16_t>(face);
        removedNow += face == faces;
    }
    return removedNow;
}

void spreadFacesPortable(std::int16_t* cells, int n, int faces, const std::int16_t* thrown)
{
    int used = 0;
    for (int i = 0; i < n; ++i) {
        // Branch-free: a removed die reads the next face but neither keeps it nor advances.
        const bool inPlay = cells[i] < faces;
        cells[i] = inPlay ? thrown[used] : cells[i];
        used += inPlay;
    }
}

int listInPlayPortable(const std::int16_t* cells, int n, int faces, std::int32_t* list)
{
    int listed = 0;
    for (int i = 0; i < n; ++i) {
        list[listed] = i;
        listed += cells[i] < faces;
    }
    return listed;
}

int throwListedPortable(std::int16_t* cells, const std::int32_t* in, int len, const std::int16_t* thrown, int faces,
                        std::int32_t* out)
{
    int kept = 0;
    for (int j = 0; j < len; ++j) {
        const std::int32_t die = in[j];
        cells[die] = thrown[j];
        out[kept] = die;
        kept += thrown[j] != faces;
    }
    return kept;
}

#ifdef KUBALIA_X86_PATHS

KUBALIA_AVX512 int countInPlayAvx512(const std::int16_t* cells, int n, int faces)
{
    const __m512i k = _mm512_set1_epi16(static_cast<short>(faces));
    int count = 0, i = 0;
    for (; i + 32 <= n; i += 32)
        count += static_cast<int>(_mm_popcnt_u32(_mm512_cmplt_epi16_mask(_mm512_loadu_si512(cells + i), k)));
    return count + countInPlayPortable(cells + i, n - i, faces);
}

KUBALIA_AVX512 int facesOfAvx512(const std::uint32_t* bits, int n, int faces, std::int16_t* out)
{
    const __m512i k = _mm512_set1_epi32(faces);
    const __m512i one = _mm512_set1_epi32(1);
    int removedNow = 0, i = 0;
    for (; i + 16 <= n; i += 16) {
        // floor(k * u / 2^32) + 1 in every 32-bit lane, as Random::faceOf computes it.
        const __m512i u = _mm512_loadu_si512(bits + i);
        const __m512i even = _mm512_srli_epi64(_mm512_mul_epu32(u, k), 32);
        const __m512i odd = _mm512_mul_epu32(_mm512_srli_epi64(u, 32), k);
        const __m512i face = _mm512_add_epi32(_mm512_mask_blend_epi32(0xAAAA, even, odd), one);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), _mm512_cvtepi32_epi16(face));
        removedNow += static_cast<int>(_mm_popcnt_u32(_mm512_cmpeq_epi32_mask(face, k)));
    }
    return removedNow + facesOfPortable(bits + i, n - i, faces, out + i);
}

KUBALIA_AVX512 void spreadFacesAvx512(std::int16_t* cells, int n, int faces, const std::int16_t* thrown)
{
    const __m512i k = _mm512_set1_epi16(static_cast<short>(faces));
    int used = 0, i = 0;
    for (; i + 32 <= n; i += 32) {
        const __m512i cell = _mm512_loadu_si512(cells + i);
        const __mmask32 inPlay = _mm512_cmplt_epi16_mask(cell, k);
        // The next faces go to the lanes of the dice in play, in order; the others keep their cell.
        _mm512_storeu_si512(cells + i, _mm512_mask_expand_epi16(cell, inPlay, _mm512_loadu_si512(thrown + used)));
        used += static_cast<int>(_mm_popcnt_u32(inPlay));
    }
    spreadFacesPortable(cells + i, n - i, faces, thrown + used);
}

KUBALIA_AVX512 int listInPlayAvx512(const std::int16_t* cells, int n, int faces, std::int32_t* list)
{
    const __m512i k = _mm512_set1_epi32(faces);
    __m512i die = _mm512_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    int listed = 0, i = 0;
    for (; i + 16 <= n; i += 16) {
        const __m512i cell = _mm512_cvtepi16_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(cells + i)));
        const __mmask16 inPlay = _mm512_cmplt_epi32_mask(cell, k);
        _mm512_storeu_si512(list + listed, _mm512_maskz_compress_epi32(inPlay, die));
        listed += static_cast<int>(_mm_popcnt_u32(inPlay));
        die = _mm512_add_epi32(die, _mm512_set1_epi32(16));
    }
    for (; i < n; ++i) {
        list[listed] = i;
        listed += cells[i] < faces;
    }
    return listed;
}

KUBALIA_AVX512 int throwListedAvx512(std::int16_t* cells, const std::int32_t* in, int len,
                                     const std::int16_t* thrown, int faces, std::int32_t* out)
{
    const __m512i k = _mm512_set1_epi32(faces);
    alignas(64) std::int32_t die[16];
    int kept = 0, j = 0;
    for (; j + 16 <= len; j += 16) {
        const __m512i dice = _mm512_loadu_si512(in + j);
        _mm512_storeu_si512(die, dice);
        for (int t = 0; t < 16; ++t)
            cells[die[t]] = thrown[j + t];
        // Written after the reads above: the compacted list may overlap them.
        const __m512i face = _mm512_cvtepi16_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(thrown + j)));
        const __mmask16 keep = _mm512_cmpneq_epi32_mask(face, k);
        _mm512_storeu_si512(out + kept, _mm512_maskz_compress_epi32(keep, dice));
        kept += static_cast<int>(_mm_popcnt_u32(keep));
    }
    return kept + throwListedPortable(cells, in + j, len - j, thrown + j, faces, out + kept);
}

// Lane orders for 8 lanes, indexed by a mask of lanes: kCompress gathers the
// set lanes first; kSpreadBytes is the byte shuffle that sends the i-th
// 16-bit value to the i-th set lane.
using LaneTable = std::array<std::array<std::uint8_t, 8>, 256>;
using ByteTable = std::array<std::array<std::uint8_t, 16>, 256>;
constexpr LaneTable kCompress = [] {
    LaneTable table{};
    for (int mask = 0; mask < 256; ++mask)
        for (int lane = 0, next = 0; lane < 8; ++lane)
            if (mask >> lane & 1)
                table[mask][next++] = static_cast<std::uint8_t>(lane);
    return table;
}();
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

KUBALIA_AVX2 inline __m256i lanes256(const std::array<std::uint8_t, 8>& order)
{
    return _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(order.data())));
}

KUBALIA_AVX2 inline unsigned popcount(int mask)
{
    return _mm_popcnt_u32(static_cast<unsigned>(mask));
}

KUBALIA_AVX2 int countInPlayAvx2(const std::int16_t* cells, int n, int faces)
{
    const __m256i k = _mm256_set1_epi16(static_cast<short>(faces));
    int count = 0, i = 0;
    for (; i + 16 <= n; i += 16) {
        const __m256i inPlay = _mm256_cmpgt_epi16(k, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(cells + i)));
        count += static_cast<int>(popcount(_mm256_movemask_epi8(inPlay))) / 2;
    }
    return count + countInPlayPortable(cells + i, n - i, faces);
}

KUBALIA_AVX2 inline __m256i faces256(__m256i u, __m256i k)
{
    const __m256i even = _mm256_srli_epi64(_mm256_mul_epu32(u, k), 32);
    const __m256i odd = _mm256_mul_epu32(_mm256_srli_epi64(u, 32), k);
    return _mm256_add_epi32(_mm256_blend_epi32(even, odd, 0xAA), _mm256_set1_epi32(1));
}

KUBALIA_AVX2 int facesOfAvx2(const std::uint32_t* bits, int n, int faces, std::int16_t* out)
{
    const __m256i k = _mm256_set1_epi32(faces);
    const __m256i k16 = _mm256_set1_epi16(static_cast<short>(faces));
    int removedNow = 0, i = 0;
    for (; i + 16 <= n; i += 16) {
        const __m256i low = faces256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(bits + i)), k);
        const __m256i high = faces256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(bits + i + 8)), k);
        // packs works within 128-bit halves; the permute puts the 16 faces back in order.
        const __m256i face = _mm256_permute4x64_epi64(_mm256_packs_epi32(low, high), 0xD8);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), face);
        removedNow += static_cast<int>(popcount(_mm256_movemask_epi8(_mm256_cmpeq_epi16(face, k16)))) / 2;
    }
    return removedNow + facesOfPortable(bits + i, n - i, faces, out + i);
}

KUBALIA_AVX2 void spreadFacesAvx2(std::int16_t* cells, int n, int faces, const std::int16_t* thrown)
{
    const __m128i k = _mm_set1_epi16(static_cast<short>(faces));
    int used = 0, i = 0;
    for (; i + 8 <= n; i += 8) {
        auto* at = reinterpret_cast<__m128i*>(cells + i);
        const __m128i cell = _mm_loadu_si128(at);
        const __m128i inPlay = _mm_cmpgt_epi16(k, cell);
        const int mask = _mm_movemask_epi8(_mm_packs_epi16(inPlay, _mm_setzero_si128()));
        const __m128i order = _mm_loadu_si128(reinterpret_cast<const __m128i*>(kSpreadBytes[mask].data()));
        const __m128i face = _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(thrown + used)), order);
        _mm_storeu_si128(at, _mm_blendv_epi8(cell, face, inPlay));
        used += static_cast<int>(popcount(mask));
    }
    spreadFacesPortable(cells + i, n - i, faces, thrown + used);
}

KUBALIA_AVX2 int listInPlayAvx2(const std::int16_t* cells, int n, int faces, std::int32_t* list)
{
    const __m256i k = _mm256_set1_epi32(faces);
    __m256i die = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    int listed = 0, i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256i cell = _mm256_cvtepi16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(cells + i)));
        const int mask = _mm256_movemask_ps(_mm256_castsi256_ps(_mm256_cmpgt_epi32(k, cell)));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(list + listed),
                            _mm256_permutevar8x32_epi32(die, lanes256(kCompress[mask])));
        listed += static_cast<int>(popcount(mask));
        die = _mm256_add_epi32(die, _mm256_set1_epi32(8));
    }
    for (; i < n; ++i) {
        list[listed] = i;
        listed += cells[i] < faces;
    }
    return listed;
}

KUBALIA_AVX2 int throwListedAvx2(std::int16_t* cells, const std::int32_t* in, int len, const std::int16_t* thrown,
                                 int faces, std::int32_t* out)
{
    const __m256i k = _mm256_set1_epi32(faces);
    alignas(32) std::int32_t die[8];
    int kept = 0, j = 0;
    for (; j + 8 <= len; j += 8) {
        const __m256i dice = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + j));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(die), dice);
        for (int t = 0; t < 8; ++t)
            cells[die[t]] = thrown[j + t];
        const __m256i face = _mm256_cvtepi16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(thrown + j)));
        const int keep = _mm256_movemask_ps(_mm256_castsi256_ps(_mm256_cmpeq_epi32(face, k))) ^ 0xFF;
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + kept),
                            _mm256_permutevar8x32_epi32(dice, lanes256(kCompress[keep])));
        kept += static_cast<int>(popcount(keep));
    }
    return kept + throwListedPortable(cells, in + j, len - j, thrown + j, faces, out + kept);
}

#endif // KUBALIA_X86_PATHS

} // namespace

struct ThrowKernels {
    int (*countInPlay)(const std::int16_t*, int, int);
    int (*facesOf)(const std::uint32_t*, int, int, std::int16_t*);
    void (*spreadFaces)(std::int16_t*, int, int, const std::int16_t*);
    int (*listInPlay)(const std::int16_t*, int, int, std::int32_t*);
    int (*throwListed)(std::int16_t*, const std::int32_t*, int, const std::int16_t*, int, std::int32_t*);
};

namespace {

const ThrowKernels& kernels(SimdPath path)
{
    static constexpr ThrowKernels portable{countInPlayPortable, facesOfPortable, spreadFacesPortable, listInPlayPortable,
                                      throwListedPortable};
#ifdef KUBALIA_X86_PATHS
    static constexpr ThrowKernels avx2{countInPlayAvx2, facesOfAvx2, spreadFacesAvx2, listInPlayAvx2, throwListedAvx2};
    static constexpr ThrowKernels avx512{countInPlayAvx512, facesOfAvx512, spreadFacesAvx512, listInPlayAvx512,
                                    throwListedAvx512};
    if (path == SimdPath::Avx512)
        return avx512;
    if (path == SimdPath::Avx2)
        return avx2;
#endif
    (void)path;
    return portable;
}

} // namespace

DicePopulation::DicePopulation(int count, int faces)
    : cells_(static_cast<std::size_t>(count), 0)
    , faces_(faces)
    , bits_(static_cast<std::size_t>(kBlock), 0)
    , thrown_(static_cast<std::size_t>(kBlock + kSlack), 0)
{
}

void DicePopulation::reset()
{
    std::fill(cells_.begin(), cells_.end(), std::int16_t{0});
    removed_ = 0;
    listed_ = false;
    inPlayList_.clear();
}

int DicePopulation::throwAll(Random& rng, SimdPath path)
{
    if (inPlay() == 0)
        return 0;
    const ThrowKernels& k = kernels(supportedOrPortable(path));
    if (!listed_ && inPlay() <= count() / kListShare)
        listDiceInPlay(k);
    const int removedNow = listed_ ? throwByList(rng, k) : throwByScan(rng, k);
    removed_ += removedNow;
    return removedNow;
}

int DicePopulation::drawFaces(Random& rng, const ThrowKernels& k, int n, std::int16_t* faces)
{
    const std::span<std::uint32_t> bits(bits_.data(), static_cast<std::size_t>(n));
    rng.fillBits(bits);
    return k.facesOf(bits.data(), n, faces_, faces);
}

int DicePopulation::throwByScan(Random& rng, const ThrowKernels& k)
{
    // Nothing removed yet (a first throw): every cell is in play, and the
    // faces drawn are the cells.
    const bool allInPlay = removed_ == 0;
    int removedNow = 0;
    for (int start = 0; start < count(); start += kBlock) {
        const int len = std::min(kBlock, count() - start);
        std::int16_t* block = cells_.data() + start;
        if (allInPlay) {
            removedNow += drawFaces(rng, k, len, block);
            continue;
        }
        const int drawn = k.countInPlay(block, len, faces_);
        if (drawn == 0)
            continue;
        removedNow += drawFaces(rng, k, drawn, thrown_.data());
        k.spreadFaces(block, len, faces_, thrown_.data());
    }
    return removedNow;
}

void DicePopulation::listDiceInPlay(const ThrowKernels& k)
{
    // The list never grows, so its size (plus the vector slack) is fixed here until reset.
    inPlayList_.assign(static_cast<std::size_t>(inPlay() + kSlack), 0);
    [[maybe_unused]] const int listed = k.listInPlay(cells_.data(), count(), faces_, inPlayList_.data());
    assert(listed == inPlay());
    listed_ = true;
}

int DicePopulation::throwByList(Random& rng, const ThrowKernels& k)
{
    // The list holds exactly the inPlay() dice in play, in increasing order.
    std::int32_t* list = inPlayList_.data();
    const int listed = inPlay();
    int removedNow = 0, kept = 0;
    for (int start = 0; start < listed; start += kBlock) {
        const int len = std::min(kBlock, listed - start);
        removedNow += drawFaces(rng, k, len, thrown_.data());
        kept += k.throwListed(cells_.data(), list + start, len, thrown_.data(), faces_, list + kept);
    }
    return removedNow;
}

} // namespace kubalia
