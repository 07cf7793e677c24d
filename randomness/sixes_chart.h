// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "axis_chart.h"
#include "module1.h"
#include "random.h"
#include "sixes_chart_memory.h"
#include "twips.h"

#include <array>
#include <cstdint>

namespace kubalia {

// Mean, variance and standard deviation of the number of sixes per throw,
// over the throws that gave at least one six (classes 1 to 100).
struct SixesStatistics {
    long long throws = 0; // N
    double mean = 0;
    double variance = 0; // divided by N: the tally is the whole population
    double standardDeviation = 0;
};

// The sixes bar chart without its window: throws of a hundred dice, the tally
// of throws by their number of sixes, the self-adjusting vertical scale, the
// bars and the statistics. Throw counters live in the shared module; the
// curve switch and the statistics in the chart's memory, which outlives it.
class SixesChart {
public:
    static constexpr int kDice = 100;
    static constexpr int kMaxSixes = 39;   // a throw with more sixes is tallied as 39
    static constexpr int kFullClass = 470; // the chart is full once a class holds more
    static constexpr int kClasses = 101;   // classes 0 to 100
    static constexpr int kBars = 41;       // bars of classes 1 to 41
    static constexpr int kClassSteps = 40; // class steps from the vertical axis to the reference tick
    static constexpr int kFirstScale = 40;

    SixesChart(Module1& shared, Random& rng, SixesChartMemory& memory);

    // The opening state: counters, tally and dice cleared, scale 40, the
    // frame read from the axes (Line1(4) is class 40, Line1(8) the full scale).
    // The memory is left as it is.
    void open(const ChartAnchors& axes);
    // One throw: re-seeds the generator from the clock, draws the hundred
    // dice in order and tallies the number of sixes.
    void throwDice();
    // Tallies one throw that gave `sixes` sixes: NbLancer + 1, Nb6 = the
    // sixes capped at 39, the class raised, the full flag set past 470.
    void recordThrow(int sixes);
    // A series: clears the full flag, makes every throw (even once the chart
    // is full), then picks the scale and stores the statistics in the memory.
    void runSeries(int throws);

    // Raises the scale to fit the largest class of 0 to 39; never lowers it.
    void chooseScale();
    int echelleY() const { return echelleY_; }
    bool full() const { return diagrammePlein_; }
    int seriesLength() const { return nbLancersSerie_; }
    // Throws that gave k sixes, k from 0 to 100.
    int tally(int sixes) const { return tabEffectif_[static_cast<std::size_t>(sixes)]; }
    // Die numbered 1 to 100: its face at the last throw, 0 before any throw.
    std::int16_t face(int die) const { return tabDes_[static_cast<std::size_t>(die - 1)]; }
    SixesStatistics statistics() const;

    // Class to x: class 40 sits on the reference tick.
    double classX(double u) const;
    // Count to y: the count EchelleY sits on the full-scale tick.
    double countY(double count) const;
    // The bar of class k (1 to 41): centred on its class, standing on the axis.
    TwipRect bar(int k) const;

    // The Gauss curve switch, kept in the memory.
    bool curveShown() const { return memory_.CourbeAffichee == 1; }
    void setCurveShown(bool shown) { memory_.CourbeAffichee = shown ? 1 : 0; }

    const Module1& shared() const { return shared_; }
    const ChartFrame& frame() const { return frame_; }
    const SixesChartMemory& memory() const { return memory_; }

private:
    void storeStatistics();

    Module1& shared_;
    Random& rng_;
    SixesChartMemory& memory_;
    ChartFrame frame_;
    std::array<std::int16_t, kDice> tabDes_{};
    std::array<int, kClasses> tabEffectif_{};
    int echelleY_ = kFirstScale;
    int nbLancersSerie_ = 0;
    bool diagrammePlein_ = false;
};

} // namespace kubalia
