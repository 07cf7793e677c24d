// SPDX-License-Identifier: GPL-3.0-or-later
#include "random.h"

#include "kernels.h"
#include "kernels_scalar.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

using kubalia::Random;
using kubalia::SimdPath;

namespace {

// Lane 0 of the interleaved generator is plain xoshiro256++; checking it
// against the textbook formulation pins the sequence down.
struct Xoshiro256pp {
    std::uint64_t s[4];
    static std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    std::uint64_t next()
    {
        const std::uint64_t result = rotl(s[0] + s[3], 23) + s[0];
        const std::uint64_t t = s[1] << 17;
        s[2] ^= s[0];
        s[3] ^= s[1];
        s[1] ^= s[2];
        s[0] ^= s[3];
        s[2] ^= t;
        s[3] = rotl(s[3], 45);
        return result;
    }
};

// FNV-1a over 32-bit words.
std::uint64_t fingerprint(const std::vector<std::uint32_t>& words)
{
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (std::uint32_t word : words)
        for (int byte = 0; byte < 4; ++byte)
            hash = (hash ^ ((word >> (8 * byte)) & 0xFF)) * 0x100000001b3ULL;
    return hash;
}

std::uint64_t splitmix(std::uint64_t& x)
{
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

} // namespace

TEST(Random, LaneZeroIsTextbookXoshiro)
{
    std::uint64_t x = 42;
    std::array<std::uint64_t, 32> words{};
    for (auto& w : words)
        w = splitmix(x);
    Xoshiro256pp lane0{{words[0], words[8], words[16], words[24]}};

    Random rng(42);
    for (int step = 0; step < 100; ++step) {
        const std::uint64_t expected = lane0.next();
        const std::uint64_t low = rng.nextBits();
        const std::uint64_t high = rng.nextBits();
        ASSERT_EQ((high << 32) | low, expected) << "step " << step;
        for (int skipped = 2; skipped < Random::kDrawsPerStep; ++skipped)
            rng.nextBits();
    }
}

// The stream of a fixed seed, pinned by its fingerprint as an x86-64 build
// computed it: the same faces on every processor, compiler and path (every
// instruction set this processor has, the scalar one included).
TEST(Random, StreamIsTheSameOnEveryMachineAndPath)
{
    for (SimdPath path : kubalia::supportedSimdPaths()) {
        Random rng(2026);
        rng.setPath(path);
        ASSERT_EQ(rng.path(), path);
        std::vector<std::uint32_t> words(1 << 16);
        rng.fillBits(words);
        EXPECT_EQ(words[0], 0x43b656dfu) << kubalia::simdPathName(path);
        EXPECT_EQ(fingerprint(words), 0xdcec78e866dd2b39ULL) << kubalia::simdPathName(path);
    }
}

TEST(Random, EveryPathDrawsTheSameBitsAsTheScalarOne)
{
    for (SimdPath path : kubalia::supportedSimdPaths()) {
        Random rng(99), reference(99);
        rng.setPath(path);
        reference.setPath(kubalia::supportedSimdPaths().front());
        // Bulk fills of every length around a step, between single draws.
        for (int length : {1, 15, 16, 17, 31, 32, 33, 100, 1000, 4096}) {
            std::vector<std::uint32_t> bulk(static_cast<std::size_t>(length));
            rng.fillBits(bulk);
            for (std::size_t i = 0; i < bulk.size(); ++i)
                ASSERT_EQ(bulk[i], reference.nextBits()) << kubalia::simdPathName(path) << " length " << length;
            ASSERT_EQ(rng.nextBits(), reference.nextBits()) << kubalia::simdPathName(path);
        }
    }
}

TEST(Random, FaceIsFloorOfKTimesU)
{
    struct Case { std::uint32_t bits; int faces; int face; };
    const Case cases[] = {
        {0u, 6, 1}, {0xFFFFFFFFu, 6, 6}, {0x2AAAAAAAu, 6, 1}, {0x2AAAAAABu, 6, 2},
        {0x80000000u, 6, 4}, {0xD5555555u, 6, 5}, {0xD5555556u, 6, 6},
        {0u, 10, 1}, {0xFFFFFFFFu, 10, 10}, {0xE6666666u, 10, 9}, {0xE6666667u, 10, 10},
    };
    for (const auto& c : cases) {
        const double u = c.bits * 0x1p-32;
        EXPECT_EQ(Random::faceOf(c.bits, c.faces), c.face) << c.bits;
        EXPECT_EQ(static_cast<int>(c.faces * u) + 1, c.face) << c.bits;
    }
}

TEST(Random, BulkFillMatchesSingleDrawsFromAnyPosition)
{
    for (int offset : {0, 1, 7, 15, 16, 33}) {
        Random single(7), bulk(7);
        for (int i = 0; i < offset; ++i) {
            single.nextBits();
            bulk.nextBits();
        }
        std::vector<std::uint32_t> out(1000 + offset);
        bulk.fillBits(out);
        for (std::size_t i = 0; i < out.size(); ++i)
            ASSERT_EQ(out[i], single.nextBits()) << "offset " << offset << " index " << i;
        EXPECT_EQ(bulk.nextBits(), single.nextBits());
    }
}

TEST(Random, ReseedAtSameClockReadingNeverRepeatsFaces)
{
    Random rng(1);
    rng.setClock([] { return std::uint64_t{123456789}; });
    std::set<std::vector<int>> seen;
    for (int reseed = 0; reseed < 200; ++reseed) {
        rng.reseedFromClock();
        std::vector<int> faces(100);
        for (int& f : faces)
            f = rng.nextFace(6);
        EXPECT_TRUE(seen.insert(faces).second) << "re-seed " << reseed << " repeated a throw";
    }
}

TEST(Random, ReseedDependsOnPriorState)
{
    Random a(1), b(2);
    a.setClock([] { return std::uint64_t{99}; });
    b.setClock([] { return std::uint64_t{99}; });
    a.reseedFromClock();
    b.reseedFromClock();
    EXPECT_NE(a.nextBits(), b.nextBits());
}

// A generator seeded again re-seeds as a fresh one does, whatever it did
// before: a test that seeds a shared generator does not depend on earlier tests.
TEST(Random, SeedForgetsEarlierReseeds)
{
    const auto clock = [] { return std::uint64_t{424242}; };
    Random used(1), fresh(2026);
    used.setClock(clock);
    fresh.setClock(clock);
    for (int i = 0; i < 3; ++i)
        used.reseedFromClock();
    used.seed(2026);
    used.reseedFromClock();
    fresh.reseedFromClock();
    for (int i = 0; i < 50; ++i)
        ASSERT_EQ(used.nextBits(), fresh.nextBits()) << i;
}

// KUBALIA_SIMD forces a path; a value that cannot be followed keeps the
// fastest one and says why.
TEST(SimdPathOverride, NamedPathIsTakenAndOthersKeepTheFastest)
{
    const auto paths = kubalia::supportedSimdPaths();
    const SimdPath scalar = paths.front(), fastest = paths.back();
    ASSERT_STREQ(kubalia::simdPathName(scalar), "scalar");
    // A name of another processor family than this one.
#if defined(__aarch64__) || defined(_M_ARM64)
    const char* foreign = "avx2";
#else
    const char* foreign = "neon";
#endif
    struct Case {
        const char* value;
        SimdPath expected;
        const char* complaintMentions; // nullptr: no complaint
    };
    const Case cases[] = {
        {nullptr, fastest, nullptr},
        {"", fastest, nullptr},
        {"scalar", scalar, nullptr},
        {"SCALAR", scalar, nullptr},
        {kubalia::simdPathName(fastest), fastest, nullptr},
        {"avx9000", fastest, "inconnu"},
        {foreign, fastest, "ne l'a pas"},
    };
    for (const Case& c : cases) {
        std::string complaint = "stale";
        EXPECT_EQ(kubalia::simdPathRequested(c.value, complaint), c.expected) << (c.value ? c.value : "(unset)");
        if (c.complaintMentions == nullptr) {
            EXPECT_EQ(complaint, "") << c.value;
        } else {
            EXPECT_NE(complaint.find(c.complaintMentions), std::string::npos) << complaint;
            // It names what can be chosen here and what is kept.
            EXPECT_NE(complaint.find(kubalia::simdPathName(scalar)), std::string::npos) << complaint;
            EXPECT_NE(complaint.find(std::string("prend ") + kubalia::simdPathName(fastest)), std::string::npos)
                << complaint;
        }
    }
    // Every path this processor has can be asked for by its name.
    for (SimdPath path : paths) {
        std::string complaint;
        EXPECT_EQ(kubalia::simdPathRequested(kubalia::simdPathName(path), complaint), path)
            << kubalia::simdPathName(path);
    }
}

// A path runs the loops its name says: "scalar" the scalar loops of
// kernels_scalar.h on every processor (not Highway's emulated vectors, its
// fallback on x86-64), every other path the loops Highway compiled for its
// own instruction set, and no two paths the same loops.
TEST(SimdPathTables, EachPathRunsTheLoopsItsNameSays)
{
    std::string complaint;
    const SimdPath scalar = kubalia::simdPathRequested("scalar", complaint);
    EXPECT_EQ(scalar, kubalia::kScalarPath);
    EXPECT_EQ(&kubalia::kernels::tableFor(scalar), &kubalia::kernels::scalar::kTable);
    std::set<const kubalia::kernels::Table*> seen;
    for (SimdPath path : kubalia::supportedSimdPaths()) {
        const kubalia::kernels::Table& table = kubalia::kernels::tableFor(path);
        EXPECT_EQ(table.target, static_cast<std::int64_t>(path)) << kubalia::simdPathName(path);
        EXPECT_TRUE(seen.insert(&table).second) << kubalia::simdPathName(path) << " runs another path's loops";
    }
}

// The path the program takes is the one KUBALIA_SIMD names, read once. CTest
// runs this test as it is (the fastest path) and again with
// KUBALIA_SIMD=scalar (random_test_scalar_path), where the generator must run
// the scalar loops whatever vectors the processor has.
TEST(SimdPathFromEnvironment, ProgramRunsThePathNamed)
{
    const char* named = std::getenv("KUBALIA_SIMD");
    const Random rng;
    EXPECT_EQ(rng.path(), kubalia::fastestSimdPath());
    if (named == nullptr) {
        EXPECT_EQ(rng.path(), kubalia::supportedSimdPaths().back());
        return;
    }
    EXPECT_STREQ(kubalia::simdPathName(rng.path()), named);
    if (std::string(named) == "scalar") {
        EXPECT_EQ(&kubalia::kernels::tableFor(rng.path()), &kubalia::kernels::scalar::kTable);
    }
}
