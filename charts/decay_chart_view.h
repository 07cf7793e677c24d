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
    int dice = 0; // N, the dice of throw 0, which place() and the ln N view read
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

    // The curve `faces`-face dice follow on average, from throw 0 to the axis
    // end ("Courbe6", "Courbe10"), and its label with the half-life in throws,
    // at `labelAt` or else after the dice axis's title, clear of every cross.
    // The chart must be set up.
    // In the ln N view the curve is the law's straight line, its label at
    // `lnLabelAt` if given.
    void showTheoreticalCurve(int faces, int total, QColor colour,
                              std::optional<QPointF> labelAt = std::nullopt,
                              std::optional<QPointF> lnLabelAt = std::nullopt);
    void hideTheoreticalCurve(int faces);

    // The half-life label of `faces`-face dice; null until first shown.
    QLabel* halfLifeLabel(int faces) const;
    bool theoreticalCurveShown() const { return !shownCurves_.empty(); }

    // The dice of throw 0, which the ln N view and place() read (a window
    // whose N changes at a reset sets it again).
    void setDice(int total) { total_ = total; }
    int dice() const { return total_; }

    // "Échelle logarithmique (ln N)": the vertical axis in ln N, from 0 at
    // the throws axis to ln N0 at the reference tick, ticks by lnTicks();
    // off, the design's axis again. The theoretical curves follow.
    bool logScale() const { return logScale_; }
    void setLogScale(bool on);
    // Where `diceLeft` dice after `throws` throws stand on the chart as it
    // shows now (twips); none in the ln N view for no die.
    std::optional<QPointF> place(double throws, int diceLeft) const;
    // Called after each set-up (a reset) and each change of the view (the
    // scale), once the axis is redrawn.
    void onViewChanged(std::function<void()> changed) { viewChanged_.push_back(std::move(changed)); }
    // The right end of the throws axis (twips), where the curves stop.
    double lastAxisX() const;

private:
    struct ShownCurve {
        int faces;
        int total;
        QColor colour;
        std::optional<QPointF> labelAt;
        std::optional<QPointF> lnLabelAt;
    };
    void drawTheoreticalCurve(const ShownCurve& curve);
    // The ln N axis's ticks and numbers shown, the design's hidden (or back).
    void showLogAxis(bool on);

    static AxisChartDesign chartDesign(const DecayChartDesign& design);

    DesignCanvas& canvas_;
    DecayChartDesign design_;
    MarkerArray markers_;
    AxisChartView axes_;
    ChartFrame frame_;
    float throwsAtReference_ = 40;
    std::vector<std::pair<int, QLabel*>> halfLifeLabels_;
    std::vector<ShownCurve> shownCurves_;
    int total_ = 0;
    bool logScale_ = false;
    // Made on the first switch to ln N: nothing of it exists before.
    std::vector<LineControl*> lnTicks_;
    std::vector<QLabel*> lnNumbers_;
    std::vector<std::function<void()>> viewChanged_;
};

} // namespace kubalia
