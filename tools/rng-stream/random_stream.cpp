// SPDX-License-Identifier: GPL-3.0-or-later
#include "random_stream.h"

#include <charconv>
#include <vector>

namespace kubalia {

// Turns command-line arguments into StreamOptions, then draws 32-bit words from a Random and
// passes them to a sink in chunks. Parsing stops at the first mistake. Drawing sets the clock,
// seeds, and then counts the words since the last re-seed independently of the chunks, until the
// word count is reached or the sink refuses. The usage text repeats option names and the default
// of 100, so it has to change along with them.
const char* const kStreamUsage =
    "Usage : kubalia-rng-stream [options] | dieharder -g 200 -a\n"
    "Écrit sur la sortie standard, en binaire (entiers de 32 bits), les tirages\n"
    "du générateur de Kubalia, par le même chemin que le programme.\n"
    "  --seed N           part de la graine N (sinon, comme le programme : de l'horloge)\n"
    "  --reseed-every N   ré-initialise depuis l'horloge tous les N tirages (100 par défaut,\n"
    "                     un lancer de 100 dés ; 0 : jamais)\n"
    "  --fixed-clock      l'horloge lue ne change jamais (toutes les ré-initialisations\n"
    "                     dans le même instant : le pire cas, et un flux reproductible)\n"
    "  --bulk             tire par blocs, comme les lancers d'un million de dés\n"
    "  --words N          s'arrête après N tirages (sinon : tant qu'on lit)\n";

namespace {

// random_stream_test.cpp repeats this value for its reference generator; change both together.
constexpr std::uint64_t kFixedClockReading = 0x4b7562616c6961ULL;

// Accepts only text that is a number from end to end: "10k" stops at the "k", "-1" fails because
// an unsigned parse takes no minus sign, and a value beyond 64 bits is out of range.
bool parseNumber(const std::string& text, std::uint64_t& value)
{
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end && !text.empty();
}

} // namespace

// `error` is written only on failure. When an option is repeated, the last value wins.
std::optional<StreamOptions> parseStreamOptions(std::span<const std::string> args, std::string& error)
{
    StreamOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--fixed-clock") {
            options.fixedClock = true;
            continue;
        }
        if (arg == "--bulk") {
            options.bulk = true;
            continue;
        }
        // Checked before the number is read, so that an unknown option is reported as such and not
        // as lacking a number.
        if (arg != "--seed" && arg != "--reseed-every" && arg != "--words") {
            error = "option inconnue : " + arg;
            return std::nullopt;
        }
        std::uint64_t value = 0;
        if (i + 1 >= args.size() || !parseNumber(args[i + 1], value)) {
            error = arg + " attend un nombre entier positif ou nul";
            return std::nullopt;
        }
        ++i;
        if (arg == "--seed")
            options.seed = value;
        else if (arg == "--reseed-every")
            options.reseedEvery = value;
        else
            options.words = value;
    }
    return options;
}

void drawStream(const StreamOptions& options, Random& rng, const StreamSink& sink)
{
    // Has to come before the seeding below, which may already read the clock.
    if (options.fixedClock)
        rng.setClock([] { return kFixedClockReading; });
    // The program starts from its generator's default state and re-seeds from the clock.
    if (options.seed)
        rng.seed(*options.seed);
    else
        rng.reseedFromClock();

    constexpr std::size_t kChunk = std::size_t{1} << 14;
    std::vector<std::uint32_t> chunk(kChunk);
    const std::uint64_t every = options.reseedEvery;
    std::uint64_t written = 0;
    // Carries over from chunk to chunk. With a re-seed every 100 words, the first chunk of 16384
    // ends 84 words after one, so the next chunk starts with a run of 16.
    std::uint64_t sinceReseed = 0;
    while (!options.words || written < *options.words) {
        std::size_t n = kChunk;
        // Shortens the last chunk: 50000 words make three full chunks and one of 848.
        if (options.words && *options.words - written < n)
            n = static_cast<std::size_t>(*options.words - written);
        for (std::size_t filled = 0; filled < n;) {
            // Re-seeds just before the next word is drawn, so none happens after the last word.
            if (every != 0 && sinceReseed == every) {
                rng.reseedFromClock();
                sinceReseed = 0;
            }
            // Up to the next re-seed, in one block or word by word.
            std::size_t run = n - filled;
            if (every != 0 && every - sinceReseed < run)
                run = static_cast<std::size_t>(every - sinceReseed);
            const std::span<std::uint32_t> part = std::span(chunk).subspan(filled, run);
            if (options.bulk) {
                rng.fillBits(part);
            } else {
                for (std::uint32_t& word : part)
                    word = rng.nextBits();
            }
            filled += run;
            sinceReseed += run;
        }
        if (!sink(std::span<const std::uint32_t>(chunk.data(), n)))
            return;
        written += n;
    }
}

} // namespace kubalia
