// SPDX-License-Identifier: GPL-3.0-or-later
#include "axis_chart_view.h"

#include "controls.h"
#include "design_canvas.h"
#include "design_style.h"
#include "system_colors.h"
#include "twip_geometry_qt.h"

#include <QLabel>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace kubalia {
namespace {

// Never returns: callers rely on the throw to leave their function, and go on to use the checked
// pointer or index without an else.
void refuse(const std::string& why) { throw std::invalid_argument("axis chart: " + why); }

FontSpec fontOf(ChartText style)
{
    switch (style) {
    case ChartText::Title:
        return sansSerif(9.75, true);
    case ChartText::Note:
        return sansSerif(8.25, true);
    // Leaves the switch for the final return, which also gives a value outside the enumeration a
    // font.
    case ChartText::Number:
        break;
    }
    return sansSerif(13.5, true);
}

} // namespace

AxisChartView::AxisChartView(DesignCanvas& canvas, AxisChartDesign design)
    : canvas_(canvas)
    , design_(std::move(design))
{
    const ChartAnchors& anchors = design_.anchors;
    std::vector<ChartLine> lines = design_.lines;
    // The anchors join the copied lines before the duplicate check, so a design that also lists
    // index 0, 3, 4 or 8 among its own lines is refused.
    lines.push_back({kVerticalAxisLine, anchors.verticalAxis, 2});
    lines.push_back({kHorizontalAxisLine, anchors.horizontalAxis, 2});
    lines.push_back({kHorizontalReferenceLine, anchors.horizontalReference, 3});
    lines.push_back({kVerticalReferenceLine, anchors.verticalReference, 3});
    // Sorting brings equal indexes side by side, which the neighbour comparison below depends on,
    // and makes the creation loop run in ascending index: the decay chart's 1, 2, 5, 6... with 0,
    // 3, 4, 8 appended becomes 0, 1, 2, 3, 4...
    std::stable_sort(lines.begin(), lines.end(), [](const ChartLine& a, const ChartLine& b) { return a.index < b.index; });
    for (std::size_t i = 1; i < lines.size(); ++i)
        if (lines[i].index == lines[i - 1].index)
            refuse("Line1(" + std::to_string(lines[i].index) + ") is given twice");
    // The rules are checked against the merged list, so a rule may name an anchor line too. These
    // checks come before the first addLine, so a design refused here has put no line on the
    // canvas.
    for (const TickRule& rule : design_.description.ticks)
        if (std::none_of(lines.begin(), lines.end(), [&](const ChartLine& l) { return l.index == rule.line; }))
            refuse("a rule places Line1(" + std::to_string(rule.line) + "), which the design does not have");
    for (const LabelRule& rule : design_.description.labels)
        if (std::none_of(design_.labels.begin(), design_.labels.end(),
                         [&](const ChartLabel& l) { return l.index == rule.label; }))
            refuse("a rule places Label4(" + std::to_string(rule.label) + "), which the design does not have");

    const QColor axisColour = windowText();
    for (const ChartLine& line : lines)
        lines_[line.index] =
            canvas.addLine(QStringLiteral("Line1(%1)").arg(line.index), toQt(line.segment), axisColour, line.width);
    // at() cannot fail here, since the four anchors were pushed into the list unconditionally. The
    // pointers kept are the same controls as in the map.
    verticalAxis_ = lines_.at(kVerticalAxisLine);
    horizontalAxis_ = lines_.at(kHorizontalAxisLine);
    horizontalReference_ = lines_.at(kHorizontalReferenceLine);
    verticalReference_ = lines_.at(kVerticalReferenceLine);
    for (const ChartLabel& label : design_.labels) {
        if (labels_.contains(label.index))
            refuse("Label4(" + std::to_string(label.index) + ") is given twice");
        labels_[label.index] = addLabel(canvas, {
            .name = QStringLiteral("Label4(%1)").arg(label.index),
            .text = label.text,
            .rect = toQt(label.rect),
            .background = label.transparent ? QColor() : canvas.background(),
            .foreground = label.style == ChartText::Number ? QColor() : kChartTitle,
            .font = fontOf(label.style),
            .alignment = label.alignment,
            .wordWrap = label.wordWrap,
        });
    }
}

ChartAnchors AxisChartView::anchors() const
{
    // Read from the controls rather than from the design, so a layout worked out after an anchor
    // line has been moved follows its present place.
    return {.verticalAxis = toTwips(verticalAxis_->line()),
            .horizontalAxis = toTwips(horizontalAxis_->line()),
            .horizontalReference = toTwips(horizontalReference_->line()),
            .verticalReference = toTwips(verticalReference_->line())};
}

ChartLayout AxisChartView::setUp()
{
    // The anchors are read before anything moves. As long as no rule places an anchor line,
    // calling this again gives the same layout.
    const ChartLayout layout = layOutChart(design_.description, anchors());
    place(layout);
    return layout;
}

void AxisChartView::place(const ChartLayout& layout)
{
    // The layout comes from this design's rules, whose lines and labels the
    // constructor has checked; one from another design is refused here.
    for (const PlacedTick& tick : layout.ticks) {
        LineControl* control = line(tick.line);
        if (!control)
            refuse("the layout places Line1(" + std::to_string(tick.line) + "), which the design does not have");
        control->setLine(toQt(tick.segment));
    }
    for (const PlacedLabel& placed : layout.labels) {
        QLabel* control = label(placed.label);
        if (!control)
            refuse("the layout places Label4(" + std::to_string(placed.label) + "), which the design does not have");
        // Only the top-left corner is passed on; the label's size is not part of a layout.
        canvas_.moveTwips(control, toQt(placed.topLeft));
    }
}

LineControl* AxisChartView::line(int index) const
{
    // find leaves the map as it is, where operator[] would add a null entry for an unknown index,
    // and could not be used in a const method.
    const auto found = lines_.find(index);
    return found == lines_.end() ? nullptr : found->second;
}

QLabel* AxisChartView::label(int index) const
{
    const auto found = labels_.find(index);
    return found == labels_.end() ? nullptr : found->second;
}

} // namespace kubalia
