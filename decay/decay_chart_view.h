// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "decay_chart.h"
#include "marker_array.h"

#include <QPointF>
#include <QSizeF>
#include <QString>

#include <array>

class QLabel;

namespace kubalia {

class DesignCanvas;
class LineControl;

// Where one window's decay chart was designed.
struct DecayChartDesign {
    DecayAxes axes;
    std::array<Segment, 2> verticalArrow;   // Line1(1), Line1(2)
    std::array<Segment, 2> horizontalArrow; // Line1(9), Line1(10)
    QPointF diceTitle;                      // Label4(3) top-left
    QPointF throwsTitle;                    // Label4(4) top-left
    QString fullLabel;                      // Label4(1): "200", "1000", "1 000 000"
    QString halfLabel;                      // Label4(2)
    QSizeF fullLabelSize{735, 375};
    QSizeF halfLabelSize{495, 375};
    float fullLabelOffset = 800; // dN
    float halfLabelOffset = 800; // dN2
    bool centreZeroThrowsLabel = false; // Label4(9)
};

// The decay chart's controls on a window: axis lines Line1(0..13), labels
// Label4(0..9) and the grey markers Line2(0..121).
class DecayChartView {
public:
    DecayChartView(DesignCanvas& canvas, const DecayChartDesign& design);

    // Chart set-up: anchors into `shared`, ticks, labels, the throw-0 cross.
    void setUp(Module1& shared);
    MarkerArray& markers() { return markers_; }
    LineControl* axisLine(int index) const { return lines_[static_cast<std::size_t>(index)]; }
    QLabel* label(int index) const { return labels_[static_cast<std::size_t>(index)]; }

private:
    DesignCanvas& canvas_;
    DecayChartDesign design_;
    std::array<LineControl*, 14> lines_{};
    std::array<QLabel*, 10> labels_{};
    MarkerArray markers_;
};

} // namespace kubalia
