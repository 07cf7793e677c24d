// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>

namespace kubalia {

class HundredDice;
class OneDieGame;
class SixesChart;

// The randomness windows' tables for "Copier les données": tab-separated,
// a French header, one row per line (UTF-8, every line ending in '\n').

// Face, count for faces 1 to 6, then the total of throws.
std::string oneDieTable(const OneDieGame& game);
// The hundred faces of the last throw in die order (empty before the first
// throw), a blank line, then face, count.
std::string hundredDiceTable(const HundredDice& dice);
// Number of sixes, count for every class a throw can reach, then the mean,
// the variance and the standard deviation in the texts the window shows.
std::string sixesTable(const SixesChart& chart, const std::array<std::string, 3>& shownStatistics);

} // namespace kubalia
