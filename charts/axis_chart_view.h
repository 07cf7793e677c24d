// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "axis_chart.h"

#include <QString>
#include <Qt>

#include <map>
#include <vector>

class QLabel;

namespace kubalia {

class DesignCanvas;
class LineControl;

// Line1(index) as designed; a tick the rules place has an empty segment.
struct ChartLine {
    int index = 0;
    TwipSegment segment = {};
    double width = 2; // pixels: 2 for the axes and arrows, 3 for the ticks
};

// The chart's three kinds of text: numbers (MS Sans Serif 13.5 bold), axis
// titles (9.75 bold maroon) and notes under a title (8.25 bold maroon).
enum class ChartText { Number, Title, Note };

// Label4(index) as designed.
struct ChartLabel {
    int index = 0;
    QString text = {};
    TwipRect rect = {};
    ChartText style = ChartText::Number;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    bool wordWrap = false;
    bool transparent = false; // see-through instead of the window's colour
};

struct AxisChartDesign {
    ChartDescription description = {};
    std::vector<ChartLine> lines = {};   // created in this order
    std::vector<ChartLabel> labels = {}; // likewise
};

// One window's axis chart: its axis, arrow and tick lines Line1(i) in the
// window's text colour and its labels Label4(i), placed by the description's
// rules at set-up. What is plotted on the chart stays with its window.
class AxisChartView {
public:
    AxisChartView(DesignCanvas& canvas, AxisChartDesign design);

    // The anchor lines where they stand now.
    ChartAnchors anchors() const;
    // Every tick and label where the rules put them; the layout keeps the
    // frame read from the anchor lines.
    ChartLayout setUp();
    // Ticks and labels where a layout worked out elsewhere puts them.
    void place(const ChartLayout& layout);

    LineControl* line(int index) const;
    QLabel* label(int index) const;
    const std::map<int, LineControl*>& lines() const { return lines_; }

private:
    DesignCanvas& canvas_;
    AxisChartDesign design_;
    std::map<int, LineControl*> lines_;
    std::map<int, QLabel*> labels_;
};

} // namespace kubalia
