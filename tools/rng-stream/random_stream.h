// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "random.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

namespace kubalia {

// What kubalia-rng-stream writes and how it draws.
struct StreamOptions {
    std::optional<std::uint64_t> seed;  // none: start as the program does, from the clock
    std::uint64_t reseedEvery = 100;    // words between two re-seeds from the clock; 0: never
    bool fixedClock = false;            // every re-seed reads the same clock value
    bool bulk = false;                  // draw in blocks, as the million-dice throws do
    std::optional<std::uint64_t> words; // none: until the sink refuses more
};

// Reads the command line (without the program name); on a mistake returns
// nothing and puts the reason in `error`.
std::optional<StreamOptions> parseStreamOptions(std::span<const std::string> args, std::string& error);

// Sets the generator up as the options say, then hands its words to `sink`
// chunk by chunk until the count is reached or the sink returns false.
using StreamSink = std::function<bool(std::span<const std::uint32_t>)>;
void drawStream(const StreamOptions& options, Random& rng, const StreamSink& sink);

extern const char* const kStreamUsage;

} // namespace kubalia
