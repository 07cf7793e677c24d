// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "decay_lesson.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kubalia {

// The last few decay games a class played with the same dice, kept to be
// compared: each game's dice left after every throw and its measured
// half-life. The oldest leaves first once the list is full.
class KeptGames {
public:
    static constexpr int kCapacity = 10;

    struct Game {
        int number = 0; // its place among the games kept since the list was cleared, from 1
        std::vector<std::int32_t> left; // dice left after each throw, throw 0 first
        std::optional<double> halfLife; // none when the game never reached half its dice
    };

    // Keeps a game just played (its dice left, throw 0 first). A game without
    // a single throw shows nothing to compare and is not kept: false then.
    bool keep(std::span<const std::int32_t> left);
    // Forgets every game; the next one kept is game 1 again.
    void clear();

    const std::vector<Game>& games() const { return games_; }
    bool empty() const { return games_.empty(); }
    // The last throw of the longest game kept (0 when none is kept).
    int longestGame() const;
    // The mean and standard deviation of the half-lives measured; a game that
    // never reached half its dice has none and is left out. None without any.
    std::optional<Spread> spread() const;

private:
    std::vector<Game> games_;
    int kept_ = 0;
};

// `value` rounded to `decimals` places, written with `separator` between
// the whole part and the decimals (the user's regional one: "3,84").
std::string decimalText(double value, int decimals, std::string_view separator);

// How many decimals show the scatter of half-lives between games of `dice`
// dice: about 5,3/√N throws, shown to its first significant digit and one
// more (0,38 with 200 dice, 0,17 with 1000), but never below a thousandth
// (0,005 with a million), which is already far finer than a chart is read.
int halfLifeDecimals(int dice);

// One game's line of the window's table, under a title that gives the unit
// (lancers): "Partie 3 : 3,84", or "Partie 3 : —" when it never reached
// half its dice.
std::string keptGameText(const KeptGames::Game& game, int decimals, std::string_view separator);
// The table's last line: "Moyenne : 3,84 lancers ; écart type : 0,41". The
// deviation of a single half-life is not known ("—"); when some games never
// reached half their dice, it says over how many games the mean is taken.
// Empty when no game is kept.
std::string keptGamesSpreadText(const KeptGames& games, int decimals, std::string_view separator);

// A decay window's copied table (tab-separated, a header line then one row
// per throw, every line ending in '\n') with the kept games added: one
// column of dice left per game ("Partie 3 : dés restants"), as many rows as
// the longest game, then each game's half-life, their mean and standard
// deviation. The table as it is when no game is kept.
std::string withKeptGames(std::string_view table, const KeptGames& games, int decimals,
                          std::string_view separator);

} // namespace kubalia
