// SPDX-License-Identifier: GPL-3.0-or-later
#include "sixes_chart_view.h"

#include "controls.h"
#include "design_canvas.h"
#include "design_style.h"
#include "sixes_law.h"
#include "system_colors.h"
#include "twip_geometry_qt.h"

#include <QLabel>

namespace kubalia {
namespace {

// The axis titles get their second line at opening.
const QString kTitleEnding = QStringLiteral("\rdu \"6\"");
// Kept without their ending because chartDesign uses the bare titles; setUp then sets the full
// text, so calling it again does not append the ending twice.
const QString kSixesTitle = QStringLiteral("Effectif correspondant au nombre de sorties");
const QString kClassesTitle = QStringLiteral("Nombre de sorties");

} // namespace

// Static because the constructor's initialiser list calls it before axes_ exists, so it may touch
// only the canvas. showChart fills the first kBars shapes, 41 of the 100; the others stay hidden
// after setUp.
std::array<ShapeControl*, SixesChartView::kShapes> SixesChartView::addBars(DesignCanvas& canvas)
{
    std::array<ShapeControl*, kShapes> shapes{};
    for (int i = 0; i < kShapes; ++i)
        shapes[static_cast<std::size_t>(i)] =
            canvas.addShape(QStringLiteral("Shape1(%1)").arg(i), {}, kSixesBar, kSixesBar, false);
    return shapes;
}

// Labels 1 and 2 start at 40 and 20, the opening scale kFirstScale and its half, and showChart
// rewrites them. Labels 5 to 9 are fixed class numbers, which a new vertical scale leaves alone.
AxisChartDesign SixesChartView::chartDesign()
{
    const ChartAnchors axes = sixesAnchors();
    // Line1(7) and Line1(11) to Line1(13) are placed at opening.
    return {
        .description = sixesChart(),
        .anchors = axes,
        .lines = {{1, {1080, 4320, 960, 4080}, 2},
                  {2, {840, 4320, 960, 4080}, 2},
                  {7, {}, 3},
                  {9, {10740, 8040, 10860, 8160}, 2},
                  {10, {10860, 8160, 10740, 8280}, 2},
                  {11, {}, 3},
                  {12, {}, 3},
                  {13, {}, 3}},
        .labels = {// The zero of the vertical axis straddles both axes; see-through,
                   // it leaves them whole.
                   {.index = 0, .text = QStringLiteral("0"), .rect = {540, 7260, 495, 375}, .transparent = true},
                   {1, QStringLiteral("40"), {100, 4320, 555, 375}},
                   {2, QStringLiteral("20"), {100, 6120, 555, 375}},
                   {.index = 3, .text = kSixesTitle, .rect = {270, 2880, 2175, 1155}, .style = ChartText::Title,
                    .wordWrap = true},
                   {.index = 4, .text = kClassesTitle, .rect = {9240, 7440, 2055, 555}, .style = ChartText::Title,
                    .wordWrap = true},
                   {5, QStringLiteral("40"), {9980, 8280, 495, 375}},
                   {6, QStringLiteral("10"), {3050, 8280, 495, 375}},
                   {7, QStringLiteral("20"), {5360, 8280, 495, 375}},
                   {8, QStringLiteral("30"), {7670, 8280, 495, 375}},
                   {9, QStringLiteral("0"), {740, 8280, 495, 375}}},
    };
}

// Members are initialised in the order the header declares them, so moving shapes_ or axes_ there
// changes the order in which the controls are created.
SixesChartView::SixesChartView(DesignCanvas& canvas)
    : canvas_(canvas)
    , shapes_(addBars(canvas))
    , axes_(canvas, chartDesign())
{
    for (int i = 0; i < 3; ++i)
        gaussLines_[static_cast<std::size_t>(i)] =
            canvas.addLine(QStringLiteral("LineGauss(%1)").arg(i), {}, kGaussSpreadLines, 2, false);
    // Names follow the class from 1, the array starts at 0: LineLoiBinomiale(40) is
    // binomialMarks_[39], the shift that binomialMark(k) makes too.
    for (int k = 1; k <= kBinomialMarks; ++k)
        binomialMarks_[static_cast<std::size_t>(k - 1)] =
            canvas.addLine(QStringLiteral("LineLoiBinomiale(%1)").arg(k), {}, kBinomialExpectation, 3, false);
    for (int i = 0; i < 2; ++i)
        intervalBounds_[static_cast<std::size_t>(i)] =
            canvas.addLine(QStringLiteral("LineIntervalle(%1)").arg(i), {}, kFluctuationInterval, 2, false);
}

// Call it once the chart has been opened, since the bars take their horizontal place from the
// frame that open() reads.
void SixesChartView::setUp(const SixesChart& chart)
{
    axes_.place(layOutChart(sixesChart(), sixesAnchors()));
    setLabelText(label(3), kSixesTitle + kTitleEnding);
    setLabelText(label(4), kClassesTitle + kTitleEnding);

    // Every bar flat, just under the horizontal axis.
    const double flatTop = axes_.horizontalAxis().y1() + 2;
    for (int i = 0; i < kShapes; ++i) {
        // Only left and width are kept from the class's bar; top and height are replaced, so no
        // tally shows here.
        TwipRect box = chart.bar(i + 1);
        box.top = flatTop;
        box.height = 0;
        ShapeControl* shape = shapes_[static_cast<std::size_t>(i)];
        shape->setRect(toQt(box));
        shape->setVisible(false);
    }
    hideGauss();
}

// Labels and bars are refreshed together because both depend on echelleY: a raised scale changes
// the bars' heights even for classes whose tally did not move.
void SixesChartView::showChart(const SixesChart& chart)
{
    setLabelText(label(1), countText(chart.echelleY()));
    // Integer division: a scale of 40 writes 20 beside the half-scale tick, while an odd one would
    // lose its half.
    setLabelText(label(2), countText(chart.echelleY() / 2));
    // Shape j shows class j + 1. Class 0 has no bar, so throws without a six do not appear among
    // them.
    for (int j = 0; j < SixesChart::kBars; ++j) {
        const TwipRect box = chart.bar(j + 1);
        ShapeControl* shape = shapes_[static_cast<std::size_t>(j)];
        shape->setRect(toQt(box));
        // A bar of no throw would still paint its one-pixel border.
        shape->setVisible(box.height > 0);
    }
}

void SixesChartView::showGauss(const GaussPlot& plot)
{
    // Points are added one by one below, so the previous curve must go first. Doing it ahead of
    // the test also removes the points when the curve is being hidden.
    canvas_.clearPoints();
    if (!plot.shown) {
        for (LineControl* line : gaussLines_)
            line->setVisible(false);
        return;
    }
    for (std::size_t i = 0; i < gaussLines_.size(); ++i) {
        gaussLines_[i]->setLine(toQt(plot.lines[i]));
        gaussLines_[i]->setVisible(true);
    }
    for (const TwipPoint& point : plot.points)
        canvas_.addPoint(toQt(point), kGaussCurve);
}

void SixesChartView::hideGauss()
{
    // Takes the not-shown branch of showGauss, so it relies on a default GaussPlot having shown
    // false.
    showGauss({});
}

void SixesChartView::showBinomial(const SixesChart& chart, bool shown)
{
    // After 200 throws a class needs a probability of at least 0.05 / 200 = 0.00025 to be marked.
    // Class 40 lies beyond kMaxSixes, where expectedThrows returns 0, so its mark stays hidden.
    for (int k = 1; k <= kBinomialMarks; ++k) {
        LineControl* mark = binomialMark(k);
        const bool marked = shown && SixesLaw::expectationMarked(chart, k);
        // The line is moved before it is made visible, so it does not appear at its former height;
        // a hidden mark simply keeps its old position.
        if (marked)
            mark->setLine(toQt(SixesLaw::expectationMark(chart, k)));
        mark->setVisible(marked);
    }
}

void SixesChartView::showInterval(const SixesChart& chart, bool shown)
{
    // Bounds sit half a class outside the interval: for [10 ; 24] the lines stand at classes 9.5
    // and 24.5, leaving the bars of 10 and 24 inside.
    const auto bounds = SixesLaw::intervalBounds(chart);
    for (std::size_t i = 0; i < bounds.size(); ++i) {
        if (shown)
            intervalBounds_[i]->setLine(toQt(bounds[i]));
        intervalBounds_[i]->setVisible(shown);
    }
}

} // namespace kubalia
