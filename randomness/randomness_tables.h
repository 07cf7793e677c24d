// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <functional>
#include <string>

namespace kubalia {

class FaceFrequencies;
class HundredDice;
class OneDieGame;
class SixesChart;

// The randomness windows' tables for "Copier les données": tab-separated,
// a French header, one row per line (UTF-8, every line ending in '\n').

// Face, count for faces 1 to 6, then the total of throws.
std::string oneDieTable(const OneDieGame& game);
// A number as the window writes it: `decimals` digits after the separator
// of the user's regional settings.
using DecimalText = std::function<std::string(double value, int decimals)>;

// The hundred faces of the last throw in die order (empty before the first
// throw), a blank line, then face, count. With `frequencies` (shown in the
// window), a blank line, then face, dice over every throw, frequency, 1/6.
std::string hundredDiceTable(const HundredDice& dice, const FaceFrequencies* frequencies = nullptr,
                             const DecimalText& decimal = {});

// What the sixes window shows of the binomial law, for its table.
struct SixesLawShown {
    bool expectation = false; // "Loi binomiale": a column of the throws expected per class
    bool interval = false;    // "Intervalle de fluctuation à 95 %": the interval and the share inside
    DecimalText decimal = {};
};
// Number of sixes, count for every class a throw can reach, then the mean,
// the variance and the standard deviation in the texts the window shows,
// then what the window shows of the law.
std::string sixesTable(const SixesChart& chart, const std::array<std::string, 3>& shownStatistics,
                       const SixesLawShown& law = {});

} // namespace kubalia
