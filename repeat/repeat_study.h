// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "repeated_games.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kubalia {

// The numbers of games the teacher may ask for.
inline constexpr std::array<int, 4> kGameChoices{10, 100, 1000, 10000};
// The populations whose relative scatter is set against N0.
inline constexpr std::array<int, 5> kScatterDice{100, 1000, 10000, 100000, 1000000};

// One population's half-lives, summed up.
struct ScatterPoint {
    int dice = 0;
    double mean = 0;
    double standardDeviation = 0;
    double relative = 0; // standard deviation ÷ mean
};

// ln(relative scatter) = intercept + slope × ln N0, least squares.
struct LogLogLine {
    double intercept = 0;
    double slope = 0;
};

// "Répéter l'expérience": M games of the window's N0 dice, and M games of
// each N0 of kScatterDice with the same rule; a population the window
// already has is played once. Each population's games have seeds of their
// own (seed + i·2^32 + g), so no two games share a stream.
class RepeatStudy {
public:
    RepeatStudy(int dice, LeavingRule rule, int games, std::uint64_t seed);

    void setPath(SimdPath path);
    // Plays about `draws` dice (whole throws); returns whether all is played.
    bool advance(std::int64_t draws);
    bool done() const;
    // The share of the work done, from the dice each game throws on average
    // (below 1 until all is played, and 1 then).
    double progress() const;
    int gamesPlayed() const;
    int gamesInAll() const;

    // The window's own games (its N0 and rule).
    const RepeatedGames& windowGames() const { return series_[windowSeries_]; }
    // One point per population of kScatterDice whose games are all played.
    std::vector<ScatterPoint> scatter() const;

private:
    std::vector<RepeatedGames> series_;
    std::size_t windowSeries_ = 0;
    std::size_t current_ = 0;
};

// The least-squares line of ln(relative) against ln N0; none under two points.
std::optional<LogLogLine> fitLogLog(const std::vector<ScatterPoint>& points);
// The line of slope −1/2 through the points' centre (in logarithms): what
// 1/√N0 predicts, drawn where the points are. None without a point.
std::optional<LogLogLine> inverseSquareRootLine(const std::vector<ScatterPoint>& points);

// A histogram of bins [start + i·width, start + (i+1)·width).
struct Histogram {
    double start = 0;
    double width = 0;
    std::vector<int> counts;
};
// Bins of a round width (1, 2 or 5 × a power of ten), about √n of them (5
// to 25), starting at a multiple of the width. Empty for no value.
Histogram histogramOf(std::span<const double> values);

// The smallest of 1, 2, 5 × 10^k at or above `raw` (> 0).
double roundStep(double raw);
// Ticks at multiples of a round step, from the first at or above `low` to
// the last at or below `high`, at most `most` of them (at least 2 when the
// range allows).
std::vector<double> linearTicks(double low, double high, int most);
// Ticks for a count from 0 to `highest`: whole numbers, at most `most`.
std::vector<double> countTicks(int highest, int most);
// The powers of ten from the one at or below `low` to the one at or above
// `high` (both > 0), as exponents.
std::pair<int, int> decadesAround(double low, double high);

// Texts, with `decimalSeparator` (the user's locale's) in every decimal.
// "Moyenne : 3,80 lancers ; écart type : 0,38": two significant digits of
// the deviation, the mean to the same place.
std::string spreadText(const ScatterPoint& point, const std::string& decimalSeparator);
// "Pente mesurée : −0,49 ; 1/√N₀ prédit −0,5".
std::string slopeText(const LogLogLine& fit, const std::string& decimalSeparator);
// "Parties jouées : 1 234 sur 6 000".
std::string progressText(int played, int inAll);
// A count with its digit groups as the windows write them ("10 000").
std::string groupedCount(long long value);

// The table "Copier les données" copies: each game's half-life, their mean
// and deviation, then each population's scatter and the slope.
std::string repeatTable(const RepeatStudy& study, const std::string& decimalSeparator);

} // namespace kubalia
