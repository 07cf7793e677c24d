// SPDX-License-Identifier: GPL-3.0-or-later
// The stream is only worth testing if it is the program's own sequence, with
// the re-seeds where the options put them.
#include "random_stream.h"

#include <gtest/gtest.h>

#include <vector>

using namespace kubalia;

namespace {

// Checks the drawn words against a second generator stepped by hand, and the option parser against
// accepted and refused command lines. collect() gathers a whole stream through a sink that never
// refuses, so its options have to set a word count or it wouldn't return.
std::vector<std::uint32_t> collect(const StreamOptions& options)
{
    Random rng;
    std::vector<std::uint32_t> words;
    drawStream(options, rng, [&words](std::span<const std::uint32_t> chunk) {
        words.insert(words.end(), chunk.begin(), chunk.end());
        return true;
    });
    return words;
}

struct StreamCase {
    const char* name;
    std::uint64_t reseedEvery;
    bool bulk;
    std::uint64_t words;
};
// GoogleTest finds this through the argument's namespace, so it has to stay beside StreamCase;
// failures then show the case's name.
void PrintTo(const StreamCase& c, std::ostream* os) { *os << c.name; }

class StreamWords : public testing::TestWithParam<StreamCase> {};

TEST_P(StreamWords, AreTheGeneratorsDrawsWithReseedsWhereAsked)
{
    const StreamCase& c = GetParam();
    const std::vector<std::uint32_t> words =
        collect({.seed = 9, .reseedEvery = c.reseedEvery, .fixedClock = true, .bulk = c.bulk, .words = c.words});
    // Stops here on a wrong length, before words[i] could go out of range.
    ASSERT_EQ(words.size(), c.words);

    Random reference;
    // Has to read the same as the fixed clock in random_stream.cpp, or the sequences part at the
    // first re-seed.
    reference.setClock([] { return std::uint64_t{0x4b7562616c6961ULL}; });
    reference.seed(9);
    for (std::uint64_t i = 0; i < c.words; ++i) {
        // Word 0 is left out because the generator has just been seeded with 9. With 7, the
        // re-seeds come before words 7, 14 and so on.
        if (c.reseedEvery != 0 && i != 0 && i % c.reseedEvery == 0)
            reference.reseedFromClock();
        // The reference draws word by word even for the bulk cases, so these also require block
        // drawing to give the same sequence.
        ASSERT_EQ(words[i], reference.nextBits()) << "word " << i;
    }
}

// Neither 7 nor 100 divides the chunk size of 16384, so runs between re-seeds straddle chunk ends.
// With 100000, a run spans several chunks and the first re-seed falls inside the seventh. Test
// names allow only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(RandomStream, StreamWords,
                         testing::Values(StreamCase{"never_reseeded", 0, false, 50000},
                                         StreamCase{"reseeded_every_throw_of_100", 100, false, 50000},
                                         StreamCase{"bulk_reseeded_every_7", 7, true, 50000},
                                         StreamCase{"bulk_across_chunks", 100000, true, 250000},
                                         StreamCase{"nothing", 100, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RandomStream, EndsWhenTheReaderStops)
{
    Random rng;
    StreamOptions options;
    options.seed = 1;
    int chunks = 0;
    // No word count is set, so only the sink's false on the third call ends the loop.
    drawStream(options, rng, [&chunks](std::span<const std::uint32_t>) { return ++chunks < 3; });
    EXPECT_EQ(chunks, 3);
}

struct OptionsCase {
    const char* name;
    std::vector<std::string> args;
    bool valid;
};
void PrintTo(const OptionsCase& c, std::ostream* os) { *os << c.name; }

class StreamOptionsParsing : public testing::TestWithParam<OptionsCase> {};

TEST_P(StreamOptionsParsing, AcceptsWhatTheUsageSays)
{
    const OptionsCase& c = GetParam();
    std::string error;
    const auto options = parseStreamOptions(c.args, error);
    EXPECT_EQ(options.has_value(), c.valid) << error;
    // The message has to be there exactly when parsing fails.
    EXPECT_EQ(error.empty(), c.valid);
}

INSTANTIATE_TEST_SUITE_P(
    RandomStream, StreamOptionsParsing,
    testing::Values(OptionsCase{"none", {}, true},
                    OptionsCase{"all", {"--seed", "5", "--reseed-every", "0", "--fixed-clock", "--bulk", "--words", "8"}, true},
                    OptionsCase{"missing_number", {"--words"}, false},
                    OptionsCase{"negative_number", {"--seed", "-1"}, false},
                    OptionsCase{"trailing_letters", {"--reseed-every", "10k"}, false},
                    OptionsCase{"unknown_option", {"--faces", "6"}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The 0 for --reseed-every differs from the default of 100, so it shows that a given zero is
// stored.
TEST(RandomStream, OptionsReachTheirFields)
{
    std::string error;
    const std::vector<std::string> args{"--seed", "5", "--reseed-every", "0", "--fixed-clock", "--bulk", "--words", "8"};
    const auto o = parseStreamOptions(args, error);
    ASSERT_TRUE(o);
    EXPECT_EQ(o->seed, 5u);
    EXPECT_EQ(o->reseedEvery, 0u);
    EXPECT_TRUE(o->fixedClock);
    EXPECT_TRUE(o->bulk);
    EXPECT_EQ(o->words, 8u);
}

} // namespace
