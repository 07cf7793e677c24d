// SPDX-License-Identifier: GPL-3.0-or-later
#include "axis_chart_view.h"

#include "controls.h"
#include "design_canvas.h"
#include "design_style.h"
#include "system_colors.h"
#include "twip_geometry_qt.h"

#include <QLabel>

namespace kubalia {
namespace {

FontSpec fontOf(ChartText style)
{
    switch (style) {
    case ChartText::Title:
        return sansSerif(9.75, true);
    case ChartText::Note:
        return sansSerif(8.25, true);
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
    const QColor axisColour = windowText();
    for (const ChartLine& line : design_.lines)
        lines_[line.index] =
            canvas.addLine(QStringLiteral("Line1(%1)").arg(line.index), toQt(line.segment), axisColour, line.width);
    for (const ChartLabel& label : design_.labels)
        labels_[label.index] = addLabel(canvas, {
            .name = QStringLiteral("Label4(%1)").arg(label.index),
            .text = label.text,
            .rect = toQt(label.rect),
            .background = label.transparent ? QColor() : canvas.background(),
            .foreground = label.style == ChartText::Number ? QColor() : kMaroon,
            .font = fontOf(label.style),
            .alignment = label.alignment,
            .wordWrap = label.wordWrap,
        });
}

ChartAnchors AxisChartView::anchors() const
{
    return {.verticalAxis = toTwips(line(kVerticalAxisLine)->line()),
            .horizontalAxis = toTwips(line(kHorizontalAxisLine)->line()),
            .horizontalReference = toTwips(line(kHorizontalReferenceLine)->line()),
            .verticalReference = toTwips(line(kVerticalReferenceLine)->line())};
}

ChartLayout AxisChartView::setUp()
{
    const ChartLayout layout = layOutChart(design_.description, anchors());
    place(layout);
    return layout;
}

void AxisChartView::place(const ChartLayout& layout)
{
    for (const PlacedTick& tick : layout.ticks)
        line(tick.line)->setLine(toQt(tick.segment));
    for (const PlacedLabel& placed : layout.labels)
        canvas_.moveTwips(label(placed.label), toQt(placed.topLeft));
}

LineControl* AxisChartView::line(int index) const
{
    const auto found = lines_.find(index);
    return found == lines_.end() ? nullptr : found->second;
}

QLabel* AxisChartView::label(int index) const
{
    const auto found = labels_.find(index);
    return found == labels_.end() ? nullptr : found->second;
}

} // namespace kubalia
