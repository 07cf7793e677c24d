// SPDX-License-Identifier: GPL-3.0-or-later
#include "sixes_chart_view.h"

#include "controls.h"
#include "design_canvas.h"
#include "design_style.h"
#include "system_colors.h"

#include <QLabel>

namespace kubalia {
namespace {

QLineF toLine(const SixesSegment& s) { return {s.x1, s.y1, s.x2, s.y2}; }
QRectF toRect(const SixesBox& b) { return {b.left, b.top, b.width, b.height}; }

// The axis titles get their second line at opening.
const QString kTitleEnding = QStringLiteral("\rdu \"6\"");
const QString kSixesTitle = QStringLiteral("Effectif correspondant au nombre de sorties");
const QString kClassesTitle = QStringLiteral("Nombre de sorties");

struct DesignedLine {
    int index;
    SixesSegment segment;
    double width;
};

} // namespace

SixesAxes SixesChartView::designAxes()
{
    return {.verticalAxis = {960, 4080, 960, 8190},
            .horizontalAxis = {10860, 8160, 960, 8160},
            .class40Tick = {10200, 8040, 10200, 8220},
            .fullScaleTick = {1020, 4560, 840, 4560}};
}

SixesChartView::SixesChartView(DesignCanvas& canvas)
    : canvas_(canvas)
{
    for (int i = 0; i < kShapes; ++i)
        shapes_[static_cast<std::size_t>(i)] =
            canvas.addShape(QStringLiteral("Shape1(%1)").arg(i), {}, kDarkGreen, kDarkGreen, false);

    const SixesAxes axes = designAxes();
    // Line1(7) and Line1(11) to Line1(13) are placed at opening.
    const DesignedLine designed[] = {
        {0, axes.verticalAxis, 2},        {1, {1080, 4320, 960, 4080}, 2},  {2, {840, 4320, 960, 4080}, 2},
        {3, axes.horizontalAxis, 2},      {4, axes.class40Tick, 3},         {7, {}, 3},
        {8, axes.fullScaleTick, 3},       {9, {10740, 8040, 10860, 8160}, 2}, {10, {10860, 8160, 10740, 8280}, 2},
        {11, {}, 3},                      {12, {}, 3},                      {13, {}, 3},
    };
    for (const DesignedLine& line : designed)
        lines_[static_cast<std::size_t>(line.index)] = canvas.addLine(
            QStringLiteral("Line1(%1)").arg(line.index), toLine(line.segment), windowText(), line.width);

    for (int i = 0; i < 3; ++i)
        gaussLines_[static_cast<std::size_t>(i)] =
            canvas.addLine(QStringLiteral("LineGauss(%1)").arg(i), {}, kOrange, 2, false);

    struct DesignedLabel {
        QString text;
        QRectF rect;
    };
    const DesignedLabel labels[] = {
        {QStringLiteral("0"), {540, 7260, 495, 375}},  {QStringLiteral("40"), {100, 4320, 555, 375}},
        {QStringLiteral("20"), {100, 6120, 555, 375}}, {kSixesTitle, {270, 2880, 2175, 1155}},
        {kClassesTitle, {9240, 7440, 2055, 555}},      {QStringLiteral("40"), {9980, 8280, 495, 375}},
        {QStringLiteral("10"), {3050, 8280, 495, 375}}, {QStringLiteral("20"), {5360, 8280, 495, 375}},
        {QStringLiteral("30"), {7670, 8280, 495, 375}}, {QStringLiteral("0"), {740, 8280, 495, 375}},
    };
    const FontSpec numbers{QStringLiteral("MS Sans Serif"), 13.5, true};
    const FontSpec titles{QStringLiteral("MS Sans Serif"), 9.75, true};
    for (int i = 0; i < 10; ++i) {
        const bool title = i == 3 || i == 4;
        const DesignedLabel& designedLabel = labels[i];
        labels_[static_cast<std::size_t>(i)] = addLabel(canvas, {
            .name = QStringLiteral("Label4(%1)").arg(i),
            .text = designedLabel.text,
            .rect = designedLabel.rect,
            // The zero of the vertical axis straddles both axes; see-through,
            // it leaves them whole.
            .background = i == 0 ? QColor() : canvas.background(),
            .foreground = title ? kMaroon : QColor(),
            .font = title ? titles : numbers,
            .wordWrap = title,
        });
    }
}

void SixesChartView::setUp(const SixesChartLayout& layout, const SixesChart& chart)
{
    lines_[7]->setLine(toLine(layout.halfScaleTick));
    for (std::size_t i = 0; i < layout.classTicks.size(); ++i)
        lines_[11 + i]->setLine(toLine(layout.classTicks[i]));
    canvas_.moveTwips(labels_[1], {layout.fullScaleLabel.x, layout.fullScaleLabel.y});
    canvas_.moveTwips(labels_[2], {layout.halfScaleLabel.x, layout.halfScaleLabel.y});
    canvas_.moveTwips(labels_[0], {layout.zeroCountLabel.x, layout.zeroCountLabel.y});
    for (std::size_t i = 0; i < layout.classLabels.size(); ++i)
        canvas_.moveTwips(labels_[5 + i], {layout.classLabels[i].x, layout.classLabels[i].y});
    setLabelText(labels_[3], kSixesTitle + kTitleEnding);
    setLabelText(labels_[4], kClassesTitle + kTitleEnding);

    // Every bar flat, just under the horizontal axis.
    const double flatTop = lines_[3]->y1() + 2;
    for (int i = 0; i < kShapes; ++i) {
        SixesBox box = chart.bar(i + 1);
        box.top = flatTop;
        box.height = 0;
        ShapeControl* shape = shapes_[static_cast<std::size_t>(i)];
        shape->setRect(toRect(box));
        shape->setVisible(false);
    }
    hideGauss();
}

void SixesChartView::showChart(const SixesChart& chart)
{
    setLabelText(labels_[1], countText(chart.echelleY()));
    setLabelText(labels_[2], countText(chart.echelleY() / 2));
    for (int j = 0; j < SixesChart::kBars; ++j) {
        const SixesBox box = chart.bar(j + 1);
        ShapeControl* shape = shapes_[static_cast<std::size_t>(j)];
        shape->setRect(toRect(box));
        // A bar of no throw would still paint its one-pixel border.
        shape->setVisible(box.height > 0);
    }
}

void SixesChartView::showGauss(const GaussPlot& plot)
{
    canvas_.clearPoints();
    if (!plot.shown) {
        for (LineControl* line : gaussLines_)
            line->setVisible(false);
        return;
    }
    for (std::size_t i = 0; i < gaussLines_.size(); ++i) {
        gaussLines_[i]->setLine(toLine(plot.lines[i]));
        gaussLines_[i]->setVisible(true);
    }
    for (const GaussPoint& point : plot.points)
        canvas_.addPoint(QPointF(point.x, point.y), kBlue);
}

void SixesChartView::hideGauss()
{
    showGauss({});
}

} // namespace kubalia
