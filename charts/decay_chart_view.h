// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "axis_chart_view.h"
#include "decay_chart.h"
#include "marker_array.h"

#include <QPointF>
#include <QSizeF>
#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <vector>

class QLabel;

namespace kubalia {

class DesignCanvas;
class LineControl;

// Where one window's decay chart was designed.
struct DecayChartDesign {
    ChartAnchors axes;
    std::array<TwipSegment, 2> verticalArrow;   // Line1(1), Line1(2)
    std::array<TwipSegment, 2> horizontalArrow; // Line1(9), Line1(10)
    QPointF diceTitle;                      // Label4(3) top-left
    QPointF throwsTitle;                    // Label4(4) top-left
    QString fullLabel;                      // Label4(1): "200", "1000", "1 000 000"
    QString halfLabel;                      // Label4(2)
    QSizeF fullLabelSize{735, 375};
    QSizeF halfLabelSize{495, 375};
    float fullLabelOffset = 800; // dN
    float halfLabelOffset = 800; // dN2
    bool centreZeroThrowsLabel = false; // Label4(9)
    int dice = 0; // N, whose games place() puts on the chart (none where it is 0)
};

// The decay chart's controls on a window: the axis chart (lines Line1(0..13),
// labels Label4(0..9)), the grey markers Line2(0..121) and the average curves.
class DecayChartView {
public:
    DecayChartView(DesignCanvas& canvas, const DecayChartDesign& design);

    // Chart set-up: the frame from the anchor lines, ticks, labels, the throw-0 cross.
    void setUp();
    // The frame of the last set-up, which the markers and curves are plotted in.
    const ChartFrame& frame() const { return frame_; }
    MarkerArray& markers() { return markers_; }
    QLabel* label(int index) const { return axes_.label(index); }
    // What the horizontal reference tick stands for, in throws (40 as designed);
    // the curve is drawn on that scale.
    void setThrowsAtReference(float throws) { throwsAtReference_ = throws; }
    float throwsAtReference() const { return throwsAtReference_; }
    // The N whose games place() puts on the chart, for a window whose N
    // changes at a reset.
    void setDice(int dice) { design_.dice = dice; }

    // The curve `faces`-face dice follow on average, from throw 0 to the axis
    // end ("Courbe6", "Courbe10"), and its label with the half-life in throws,
    // at `labelAt` or else after the dice axis's title, clear of every cross.
    // The chart must be set up.
    void showTheoreticalCurve(int faces, int total, QColor colour,
                              std::optional<QPointF> labelAt = std::nullopt);
    void hideTheoreticalCurve(int faces);

    // Where a game stands on the chart (twips) with `diceLeft` of the N dice
    // left after `throws` throws, in the way the chart now shows the dice;
    // none where it shows no point (and on a chart of no single N).
    std::optional<QPointF> place(double throws, int diceLeft) const;
    // `changed` is called whenever place() may put points elsewhere (each set-up).
    void onViewChanged(std::function<void()> changed);
    // The half-life label of `faces`-face dice; null until first shown.
    QLabel* halfLifeLabel(int faces) const;

private:
    static AxisChartDesign chartDesign(const DecayChartDesign& design);

    DesignCanvas& canvas_;
    DecayChartDesign design_;
    MarkerArray markers_;
    AxisChartView axes_;
    ChartFrame frame_;
    float throwsAtReference_ = 40;
    std::vector<std::pair<int, QLabel*>> halfLifeLabels_;
    std::vector<std::function<void()>> viewChanged_;
};

} // namespace kubalia
