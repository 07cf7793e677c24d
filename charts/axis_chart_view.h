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
// The anchor lines are not among them: the design gives those by name.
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
    // The axes Line1(0) and Line1(3), 2 pixels wide, and their reference
    // ticks Line1(4) and Line1(8), 3 pixels wide: every chart has them.
    ChartAnchors anchors = {};
    std::vector<ChartLine> lines = {};   // the other lines: arrows and ticks
    std::vector<ChartLabel> labels = {}; // created in this order
};

// One window's axis chart: its axis, arrow and tick lines Line1(i) in the
// window's text colour (created in the order of their indexes) and its labels
// Label4(i), placed by the description's rules at set-up. What is plotted on
// the chart stays with its window. A design whose rules place a line or a
// label it does not have, or that gives one index twice, is refused
// (std::invalid_argument) when the view is built.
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

    LineControl& verticalAxis() const { return *verticalAxis_; }     // Line1(0)
    LineControl& horizontalAxis() const { return *horizontalAxis_; } // Line1(3)
    // Line1(index) and Label4(index); null for an index the design does not have.
    LineControl* line(int index) const;
    QLabel* label(int index) const;
    const std::map<int, LineControl*>& lines() const { return lines_; }

private:
    DesignCanvas& canvas_;
    AxisChartDesign design_;
    std::map<int, LineControl*> lines_;
    std::map<int, QLabel*> labels_;
    LineControl* verticalAxis_ = nullptr;
    LineControl* horizontalAxis_ = nullptr;
    LineControl* horizontalReference_ = nullptr; // Line1(4)
    LineControl* verticalReference_ = nullptr;   // Line1(8)
};

} // namespace kubalia
