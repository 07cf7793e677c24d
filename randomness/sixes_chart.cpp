// SPDX-License-Identifier: GPL-3.0-or-later
#include "sixes_chart.h"

#include <algorithm>
#include <cmath>

namespace kubalia {

// Throws a hundred dice at a time, tallies each throw by its number of sixes, and turns the tally
// into bars and statistics. In runSeries, throwDice feeds recordThrow, then the scale and the
// stored statistics are worked out once from the finished tally. open must come before any
// drawing, since it supplies the frame used to convert classes and counts to twips. The shared
// module, the generator and the memory are held by reference and must outlive the chart.
SixesChart::SixesChart(Module1& shared, Random& rng, SixesChartMemory& memory)
    : shared_(shared)
    , rng_(rng)
    , memory_(memory)
{
}

void SixesChart::open(const ChartAnchors& axes)
{
    shared_.Nb6 = 0;
    shared_.NbLancer = 0;
    echelleY_ = kFirstScale;
    diagrammePlein_ = false;
    tabEffectif_.fill(0);
    tabDes_.fill(0);
    frame_ = frameOf(axes);
}

void SixesChart::throwDice()
{
    // A series makes up to 200 throws within one clock reading; the re-seed
    // mixes the clock into the state, so those throws stay independent.
    rng_.reseedFromClock();
    int sixes = 0;
    for (std::int16_t& die : tabDes_) {
        die = static_cast<std::int16_t>(rng_.nextFace(6));
        sixes += die == 6;
    }
    recordThrow(sixes);
}

void SixesChart::recordThrow(int sixes)
{
    shared_.NbLancer += 1;
    shared_.Nb6 = std::clamp(sixes, 0, kMaxSixes);
    int& cell = tabEffectif_[static_cast<std::size_t>(shared_.Nb6)];
    cell += 1;
    if (cell > kFullClass)
        diagrammePlein_ = true;
}

void SixesChart::runSeries(int throws)
{
    nbLancersSerie_ = throws;
    diagrammePlein_ = false;
    for (int i = 0; i < throws; ++i)
        throwDice();
    chooseScale();
    storeStatistics();
}

void SixesChart::chooseScale()
{
    // The end iterator is one past class 39, the highest class recordThrow can fill.
    const int largest = *std::max_element(tabEffectif_.begin(), tabEffectif_.begin() + kMaxSixes + 1);
    // The tests run upwards and each can only raise the scale: a largest class of 120 passes the
    // first two and gives 300, while exactly 40 leaves the scale alone.
    if (largest > 40)
        echelleY_ = std::max(echelleY_, 100);
    if (largest > 100)
        echelleY_ = std::max(echelleY_, 300);
    if (largest > 300)
        echelleY_ = std::max(echelleY_, 500);
}

SixesStatistics SixesChart::statistics() const
{
    SixesStatistics stats;
    double sum = 0;
    // Starting at 1 leaves out throws without a six. Two throws of 10 sixes and one of 16 give a
    // sum of 36, a mean of 12 and a variance of (4 + 4 + 16) / 3 = 8.
    for (int k = 1; k < kClasses; ++k) {
        stats.throws += tally(k);
        sum += static_cast<double>(k) * tally(k);
    }
    // Every throw gave no six: no mean to speak of, and no curve to draw.
    if (stats.throws == 0)
        return stats;
    const double n = static_cast<double>(stats.throws);
    stats.mean = sum / n;
    double squares = 0;
    for (int k = 1; k < kClasses; ++k)
        squares += tally(k) * (k - stats.mean) * (k - stats.mean);
    stats.variance = squares / n;
    stats.standardDeviation = std::sqrt(stats.variance);
    return stats;
}

double SixesChart::classX(double u) const
{
    // With the origin at 960 and the reference at 10200, a class step is 231 twips, so class 10
    // stands at 3270.
    return frame_.xOrigine + u * (static_cast<double>(frame_.xRepere) - frame_.xOrigine) / kClassSteps;
}

double SixesChart::countY(double count) const
{
    // Subtracted because y grows downwards: with the axis at 8160, full scale at 4560 and a scale
    // of 40, a count of 10 lies at 7260.
    return frame_.yOrigine - count * (static_cast<double>(frame_.yOrigine) - frame_.yRepere) / echelleY_;
}

TwipRect SixesChart::bar(int k) const
{
    const double span = static_cast<double>(frame_.xRepere) - frame_.xOrigine;
    const int n = tally(k);
    // Half the width is taken off the left to centre the bar: a span of 9240 gives a width of 168,
    // with 84 on each side of the class.
    return {.left = classX(k) - span / 110,
            .top = countY(n),
            .width = span / 55,
            .height = n * (static_cast<double>(frame_.yOrigine) - frame_.yRepere) / echelleY_};
}

void SixesChart::storeStatistics()
{
    const SixesStatistics stats = statistics();
    memory_.Moyenne = stats.mean;
    memory_.Variance = stats.variance;
    memory_.EcartType = stats.standardDeviation;
}

} // namespace kubalia
