// SPDX-License-Identifier: GPL-3.0-or-later
#include "repeat_study.h"

#include "decay_lesson.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace kubalia {
namespace {

// Plays the repeated games of several populations and turns their half-lives into statistics, plot
// scales and text. RepeatStudy holds one RepeatedGames per population; advance() spends a budget
// of draws on them in order, and the progress and count methods read the same series. scatter()
// reduces each finished population to a point, and the two line functions work on those points in
// natural logarithms. The remaining functions keep no state: they choose bins and ticks for the
// plots and write the sentences and the table, with the decimal separator passed in by the caller.
const std::string kMinus = "\u2212";

// The relative deviation is set to 0 when the mean is not positive; the line functions leave such
// points out.
ScatterPoint pointOf(const RepeatedGames& games)
{
    ScatterPoint point;
    point.dice = games.dice();
    if (const auto spread = spreadOf(games.halfLives())) {
        point.mean = spread->mean;
        point.standardDeviation = spread->standardDeviation;
        point.relative = spread->mean > 0 ? spread->standardDeviation / spread->mean : 0;
    }
    return point;
}

// Decimals that show two significant digits of a deviation (at least two).
int decimalsFor(double deviation)
{
    // Covers a deviation of 0, which has no logarithm, and a NaN, which fails every comparison.
    if (!(deviation > 0))
        return 2;
    // For 0.034 the logarithm rounds down to -2, which gives 3 decimals; for 12.3 it gives 0,
    // raised to the minimum of 2.
    return std::clamp(1 - static_cast<int>(std::floor(std::log10(deviation))), 2, 6);
}

} // namespace

RepeatStudy::RepeatStudy(int dice, LeavingRule rule, int games, std::uint64_t seed)
{
    // A window whose number of dice is already in kScatterDice gets no second series: the same
    // games serve its histogram and its point of the scatter.
    const bool among = std::find(kScatterDice.begin(), kScatterDice.end(), dice) != kScatterDice.end();
    std::vector<int> populations;
    if (!among)
        populations.push_back(dice);
    populations.insert(populations.end(), kScatterDice.begin(), kScatterDice.end());
    series_.reserve(populations.size());
    for (std::size_t i = 0; i < populations.size(); ++i) {
        // Each population has its own seed, a multiple of 2^32 away from the first: seed 7 gives
        // 7, then 4294967303, then 8589934599. The index is the one before the swap below, so the
        // order of play does not alter the seeds.
        series_.emplace_back(populations[i], rule, games, seed + (static_cast<std::uint64_t>(i) << 32));
        if (populations[i] == dice)
            windowSeries_ = i;
    }
    // The window's games first: their histogram is what the class waits for.
    if (windowSeries_ != 0) {
        // The two series trade places: one found at index 2 is played first, and the one from
        // index 0 third. scatter() looks populations up by their number of dice, so this order
        // does not reach the plot.
        std::swap(series_[0], series_[windowSeries_]);
        windowSeries_ = 0;
    }
}

void RepeatStudy::setPath(SimdPath path)
{
    for (RepeatedGames& games : series_)
        games.setPath(path);
}

// Plays up to about the given number of draws and returns true once the whole study is done. What
// one population leaves of the budget goes to the next: with 1 000 000 draws, one that finishes
// after 300 000 leaves 700 000.
bool RepeatStudy::advance(std::int64_t draws)
{
    std::int64_t budget = draws;
    while (current_ < series_.size()) {
        RepeatedGames& games = series_[current_];
        // advance() on the games tells only whether they are finished, so the draws used are found
        // from the counter before and after.
        const std::int64_t before = games.diceThrown();
        const bool finished = games.advance(budget);
        budget -= games.diceThrown() - before;
        // current_ is left as it is, so the next call resumes this same population.
        if (!finished)
            return false;
        ++current_;
        if (budget <= 0)
            break;
    }
    return done();
}

bool RepeatStudy::done() const
{
    return current_ >= series_.size()
        || std::all_of(series_.begin() + static_cast<std::ptrdiff_t>(current_), series_.end(),
                       [](const RepeatedGames& g) { return g.done(); });
}

// Measured in draws rather than games, because a game with 1 000 000 dice takes far more throws
// than one with 100. Exactly 1 is returned only when the study is done.
double RepeatStudy::progress() const
{
    if (done())
        return 1;
    double thrown = 0, expected = 0;
    for (const RepeatedGames& games : series_) {
        // A finished population counts for what it was expected to throw,
        // so that the bar never steps back.
        expected += games.expectedDraws();
        // An unfinished population counts for no more than its expected draws: with 500 expected
        // and 520 thrown it adds 500, so it cannot take over the share of those still to be
        // played.
        thrown += games.done() ? games.expectedDraws() : std::min<double>(games.diceThrown(), games.expectedDraws());
    }
    // A game may throw more than its average: short of the end, the bar stops short of full.
    return expected > 0 ? std::min(thrown / expected, 0.999) : 0.0;
}

int RepeatStudy::gamesPlayed() const
{
    int played = 0;
    for (const RepeatedGames& games : series_)
        played += games.played();
    return played;
}

// The sum runs over all populations, so it is larger than the number of games played with the
// window's own dice.
int RepeatStudy::gamesInAll() const
{
    int all = 0;
    for (const RepeatedGames& games : series_)
        all += games.games();
    return all;
}

// The points come in the order of kScatterDice, whatever the order of play. A window's population
// outside that list is not among them, and unfinished ones are left out.
std::vector<ScatterPoint> RepeatStudy::scatter() const
{
    std::vector<ScatterPoint> points;
    for (int dice : kScatterDice) {
        const auto games = std::find_if(series_.begin(), series_.end(),
                                        [dice](const RepeatedGames& g) { return g.dice() == dice; });
        // A deviation needs at least two games.
        if (games != series_.end() && games->done() && games->played() > 1)
            points.push_back(pointOf(*games));
    }
    return points;
}

// Least squares on the logarithms of both quantities, skipping points without a positive
// deviation. The points (100, 0.1) and (10 000, 0.01) give slope -0.5 and intercept 0, that is
// 1/√N₀.
std::optional<LogLogLine> fitLogLog(const std::vector<ScatterPoint>& points)
{
    double n = 0, sx = 0, sy = 0;
    for (const ScatterPoint& p : points)
        if (p.relative > 0) {
            ++n;
            sx += std::log(p.dice);
            sy += std::log(p.relative);
        }
    if (n < 2)
        return std::nullopt;
    const double mx = sx / n, my = sy / n;
    double sxx = 0, sxy = 0;
    for (const ScatterPoint& p : points)
        if (p.relative > 0) {
            const double dx = std::log(p.dice) - mx;
            sxx += dx * dx;
            sxy += dx * (std::log(p.relative) - my);
        }
    // Points that all have the same number of dice define no slope, and the division below would
    // be by zero.
    if (!(sxx > 0))
        return std::nullopt;
    const double slope = sxy / sxx;
    return LogLogLine{.intercept = my - slope * mx, .slope = slope};
}

// The slope is fixed at -0.5, so the best intercept is the mean of ln r + 0.5 ln N and one point
// is enough. The point (100, 0.2) alone gives ln 2, the curve 2/√N.
std::optional<LogLogLine> inverseSquareRootLine(const std::vector<ScatterPoint>& points)
{
    double n = 0, sum = 0;
    for (const ScatterPoint& p : points)
        if (p.relative > 0) {
            ++n;
            sum += std::log(p.relative) + 0.5 * std::log(p.dice);
        }
    if (n < 1)
        return std::nullopt;
    return LogLogLine{.intercept = sum / n, .slope = -0.5};
}

// Smallest of 1, 2, 5 or 10 times a power of ten that is not below raw, which must be positive:
// 0.46 gives 0.5, and 7 gives 10. The small tolerance keeps a rounding error just above 0.2 from
// jumping to 0.5.
double roundStep(double raw)
{
    const double base = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0})
        if (m * base >= raw * (1 - 1e-12))
            return m * base;
    return 10 * base;
}

// Bins of a round width that start on a multiple of it. Values from 6.13 to 8.57 with a target of
// 10 bins give a width of 0.5, a start of 6.0 and 6 bins. No values give a histogram without bins.
Histogram histogramOf(std::span<const double> values)
{
    Histogram h;
    if (values.empty())
        return h;
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    // About the square root of the number of values, kept between 5 and 25: 100 values aim at 10
    // bins, 1000 at 25. Rounding the width up usually leaves fewer.
    const double target = std::clamp(std::round(std::sqrt(static_cast<double>(values.size()))), 5.0, 25.0);
    // Equal values have no range to divide, and a width of 0 would make the divisions below fail.
    h.width = *high > *low ? roundStep((*high - *low) / target) : 0.1;
    h.start = std::floor(*low / h.width) * h.width;
    // The extra bin holds the highest value, even when it falls exactly on an edge.
    const int bins = static_cast<int>(std::floor((*high - h.start) / h.width)) + 1;
    h.counts.assign(static_cast<std::size_t>(bins), 0);
    for (double v : values) {
        // Rounding may push a value at either end just outside; the clamp keeps the index valid
        // and counts each value once.
        const int bin = std::clamp(static_cast<int>(std::floor((v - h.start) / h.width)), 0, bins - 1);
        ++h.counts[static_cast<std::size_t>(bin)];
    }
    return h;
}

std::vector<double> linearTicks(double low, double high, int most)
{
    std::vector<double> ticks;
    if (!(high > low) || most < 2)
        return ticks;
    const double step = roundStep((high - low) / (most - 1));
    // Each tick is a multiple of the step rather than a running sum, so errors do not build up.
    // The tolerances keep ticks that fall on the ends, and the test for 0 replaces a negative
    // zero.
    for (double k = std::ceil(low / step - 1e-9); k * step <= high + step * 1e-9; ++k)
        ticks.push_back(k * step == 0 ? 0.0 : k * step);
    return ticks;
}

std::vector<double> countTicks(int highest, int most)
{
    const int top = std::max(highest, 1);
    std::vector<double> ticks;
    // A step of at least 1 keeps the ticks on whole counts. For a highest count of 5 with 5 ticks
    // allowed, 1.25 becomes 2 and the ticks are 0, 2 and 4.
    const double step = std::max(1.0, roundStep(static_cast<double>(top) / std::max(most - 1, 1)));
    for (double t = 0; t <= top + 1e-9; t += step)
        ticks.push_back(t);
    return ticks;
}

// Both values must be positive. From 0.002 to 0.03 gives -3 and -1; 100 for both gives 2 and 3,
// since the axis needs at least one decade. The tolerances stop a rounding error at an exact power
// of ten from adding a decade.
std::pair<int, int> decadesAround(double low, double high)
{
    const int first = static_cast<int>(std::floor(std::log10(low) + 1e-12));
    int last = static_cast<int>(std::ceil(std::log10(high) - 1e-12));
    if (last <= first)
        last = first + 1;
    return {first, last};
}

std::string groupedCount(long long value)
{
    // The sign is removed in unsigned arithmetic, because negating the smallest long long would
    // overflow.
    const std::string digits = std::to_string(value < 0 ? 0ULL - static_cast<unsigned long long>(value)
                                                        : static_cast<unsigned long long>(value));
    std::string grouped = value < 0 ? kMinus : std::string();
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A space goes in wherever the digits left are a multiple of three: in 1234567 before the
        // 2 and the 5, giving 1 234 567.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += ' ';
        grouped += digits[i];
    }
    return grouped;
}

// The mean takes the decimals chosen for the deviation, so both are shown to the same precision.
std::string spreadText(const ScatterPoint& point, const std::string& decimalSeparator)
{
    const int decimals = decimalsFor(point.standardDeviation);
    return "Moyenne : " + decimalText(point.mean, decimals, decimalSeparator) + " lancers ; écart type : "
        + decimalText(point.standardDeviation, decimals, decimalSeparator);
}

std::string slopeText(const LogLogLine& fit, const std::string& decimalSeparator)
{
    return "Pente mesurée : " + decimalText(fit.slope, 2, decimalSeparator) + " ; 1/√N₀ prédit "
        + decimalText(-0.5, 1, decimalSeparator);
}

std::string progressText(int played, int inAll)
{
    return "Parties jouées : " + groupedCount(played) + " sur " + groupedCount(inAll);
}

// Tab-separated text in up to three blocks: the window's games one by one with their mean and
// deviation, the scatter, and the slope. A block whose figures are not available is left out.
std::string repeatTable(const RepeatStudy& study, const std::string& decimalSeparator)
{
    const RepeatedGames& games = study.windowGames();
    std::string text = "Partie\tDemi-vie mesurée avec " + std::to_string(games.dice()) + " dés (lancers)\n";
    for (std::size_t g = 0; g < games.halfLives().size(); ++g)
        text += std::to_string(g + 1) + '\t' + decimalText(games.halfLives()[g], 6, decimalSeparator) + '\n';
    if (!games.done())
        return text;
    // Computed from the window's games directly, since their population may not be among the
    // points of scatter().
    const ScatterPoint own = pointOf(games);
    text += "\nMoyenne (lancers)\t" + decimalText(own.mean, 6, decimalSeparator) + "\nÉcart type (lancers)\t"
        + decimalText(own.standardDeviation, 6, decimalSeparator) + '\n';
    const std::vector<ScatterPoint> points = study.scatter();
    if (points.empty())
        return text;
    text += "\nNombre de dés N0\tParties\tMoyenne (lancers)\tÉcart type (lancers)\tÉcart type relatif\n";
    // The window's number of games serves for every row, because the constructor gives all
    // populations the same number.
    for (const ScatterPoint& p : points)
        text += std::to_string(p.dice) + '\t' + std::to_string(games.games()) + '\t'
            + decimalText(p.mean, 6, decimalSeparator) + '\t' + decimalText(p.standardDeviation, 6, decimalSeparator)
            + '\t' + decimalText(p.relative, 6, decimalSeparator) + '\n';
    if (const auto fit = fitLogLog(points))
        text += "\nPente mesurée (ln écart type relatif contre ln N0)\t" + decimalText(fit->slope, 6, decimalSeparator)
            + "\nPente que prédit 1/√N0\t" + decimalText(-0.5, 1, decimalSeparator) + '\n';
    return text;
}

} // namespace kubalia
