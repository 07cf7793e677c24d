// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "axis_chart_view.h"
#include "gauss_curve.h"
#include "sixes_chart.h"
#include "sixes_chart_layout.h"

#include <array>

class QLabel;

namespace kubalia {

class DesignCanvas;
class LineControl;
class ShapeControl;

// The sixes bar chart's controls on its window: axis lines Line1(0..13),
// axis labels Label4(0..9), bars Shape1(0..99) and the Gauss curve's lines
// LineGauss(0..2) and points.
class SixesChartView {
public:
    static constexpr int kShapes = 100;

    explicit SixesChartView(DesignCanvas& canvas);

    // Opening: ticks and labels placed by rule, two-line titles, bars flat on
    // the axis, no curve.
    void setUp(const SixesChart& chart);
    // Scale labels, then every bar of classes 1 to 41.
    void showChart(const SixesChart& chart);
    // The curve's points and lines as traced; hidden when the plot is not shown.
    void showGauss(const GaussPlot& plot);
    void hideGauss();
    // "Loi binomiale": a red level mark over each bar at the throws
    // B(100, 1/6) expects; hidden when not shown.
    void showBinomial(const SixesChart& chart, bool shown);
    // "Intervalle de fluctuation à 95 %": its two bounds; hidden when not shown.
    void showInterval(const SixesChart& chart, bool shown);

    QLabel* label(int index) const { return axes_.label(index); }
    ShapeControl* bar(int index) const { return shapes_[static_cast<std::size_t>(index)]; }
    LineControl* gaussLine(int index) const { return gaussLines_[static_cast<std::size_t>(index)]; }
    // The mark over bar k, 1 to 40.
    LineControl* binomialMark(int k) const { return binomialMarks_[static_cast<std::size_t>(k - 1)]; }
    LineControl* intervalBound(int index) const { return intervalBounds_[static_cast<std::size_t>(index)]; }
    static constexpr int kBinomialMarks = SixesChart::kMaxSixes + 1; // classes 1 to 40

private:
    static std::array<ShapeControl*, kShapes> addBars(DesignCanvas& canvas);
    static AxisChartDesign chartDesign();

    DesignCanvas& canvas_;
    // The bars first: they were designed beneath the axes.
    std::array<ShapeControl*, kShapes> shapes_{};
    AxisChartView axes_;
    std::array<LineControl*, 3> gaussLines_{};
    std::array<LineControl*, kBinomialMarks> binomialMarks_{};
    std::array<LineControl*, 2> intervalBounds_{};
};

} // namespace kubalia
