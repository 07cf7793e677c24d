// SPDX-License-Identifier: GPL-3.0-or-later
#include "decay_chart_view.h"

#include "controls.h"
#include "design_canvas.h"
#include "design_style.h"
#include "system_colors.h"
#include "twip_geometry_qt.h"

#include <QLabel>
#include <QLocale>

#include <algorithm>

namespace kubalia {
namespace {

QString curveName(int faces) { return QStringLiteral("Courbe%1").arg(faces); }

constexpr double kDiceTitleWidth = 2535; // Label4(3)

} // namespace

AxisChartDesign DecayChartView::chartDesign(const DecayChartDesign& design)
{
    AxisChartDesign chart{.description = decayChart(design.fullLabelOffset, design.halfLabelOffset),
                          .anchors = design.axes};
    // Arrows 2 pixels wide, ticks 3; the ticks without a segment are placed at set-up.
    chart.lines = {
        {1, design.verticalArrow[0], 2},   {2, design.verticalArrow[1], 2},    {5, {}, 3},
        {6, {}, 3},                        {7, {}, 3},                         {9, design.horizontalArrow[0], 2},
        {10, design.horizontalArrow[1], 2}, {11, {}, 3},                       {12, {}, 3},
        {13, {}, 3},
    };

    const auto size = [](QSizeF s) { return TwipRect{0, 0, s.width(), s.height()}; };
    const auto title = [](QPointF at, double width) { return TwipRect{at.x(), at.y(), width, 375}; };
    const TwipRect number{0, 0, 495, 375};
    chart.labels = {
        {0, QStringLiteral("0"), number},
        {1, design.fullLabel, size(design.fullLabelSize)},
        {2, design.halfLabel, size(design.halfLabelSize)},
        // The titles are see-through (the window's colour all the same): the
        // ten-face curve and its late markers run along the empty lower part
        // of "Nombre de lancers" and must not vanish behind it.
        {3, QStringLiteral("Nombre de dés restants"), title(design.diceTitle, kDiceTitleWidth), ChartText::Title,
         Qt::AlignLeft | Qt::AlignTop, false, true},
        {4, QStringLiteral("Nombre de lancers"), title(design.throwsTitle, 2055), ChartText::Title,
         Qt::AlignLeft | Qt::AlignTop, false, true},
        {5, QStringLiteral("40"), number},
        {6, QStringLiteral("30"), number},
        {7, QStringLiteral("20"), number},
        {8, QStringLiteral("10"), number},
        {9, QStringLiteral("0"), number, ChartText::Number,
         design.centreZeroThrowsLabel ? Qt::AlignHCenter | Qt::AlignTop : Qt::AlignLeft | Qt::AlignTop},
    };
    return chart;
}

DecayChartView::DecayChartView(DesignCanvas& canvas, const DecayChartDesign& design)
    : canvas_(canvas)
    , design_(design)
    , markers_(canvas, QStringLiteral("Line2"), 122, kDecaySeries, 4)
    , axes_(canvas, chartDesign(design))
{
}

void DecayChartView::setUp()
{
    frame_ = axes_.setUp().frame;
    const std::array<TwipSegment, 2> start = startCross(frame_);
    markers_.member(0)->setLine(toQt(start[0]));
    markers_.member(1)->setLine(toQt(start[1]));
    markers_.member(0)->setVisible(true);
    markers_.member(1)->setVisible(true);
    for (const auto& changed : viewChanged_)
        changed();
}

std::optional<QPointF> DecayChartView::place(double throws, int diceLeft) const
{
    if (design_.dice <= 0)
        return std::nullopt;
    return QPointF(decayXAt(frame_, static_cast<float>(throws), throwsAtReference_),
                   decayYAt(frame_, static_cast<float>(design_.dice - diceLeft), design_.dice));
}

void DecayChartView::onViewChanged(std::function<void()> changed) { viewChanged_.push_back(std::move(changed)); }

} // namespace kubalia

namespace kubalia {

void DecayChartView::showTheoreticalCurve(int faces, int total, QColor colour, std::optional<QPointF> labelAt)
{
    const TwipSegment& axis = design_.axes.horizontalAxis;
    const float lastThrow = throwsAtX(frame_, static_cast<float>(std::max(axis.x1, axis.x2)), throwsAtReference_);
    std::vector<QPointF> points;
    for (const TwipPoint& p : theoreticalCurve(frame_, faces, total, lastThrow, throwsAtReference_))
        points.emplace_back(p.x, p.y);
    canvas_.setCurve(curveName(faces), std::move(points), colour, 1);

    const double halfLife = halfLifeThrows(faces);
    const QString text = QStringLiteral("%1 faces : demi-vie %2 lancers")
                             .arg(faces)
                             .arg(QLocale().toString(halfLife, 'f', 1));
    QLabel* label = halfLifeLabel(faces);
    // By default on the line of "Nombre de dés restants", after it (30 twips
    // down, its smaller text on the title's baseline): above the cross of
    // throw 0, at the level of all N dice, where no later cross can rise (a
    // throw only takes dice away). Beside the curve, the cross of throw 4
    // fell inside it in one game out of three with 200 dice.
    const QPointF at = labelAt.value_or(
        QPointF(design_.diceTitle.x() + kDiceTitleWidth + 120, design_.diceTitle.y() + 30));
    const double x = at.x();
    const double y = at.y();
    if (!label) {
        label = addLabel(canvas_, {.name = QStringLiteral("lblDemiVie%1").arg(faces), .text = text,
                                   .rect = QRectF(x, y, 2400, 255), .foreground = colour,
                                   .font = {QStringLiteral("MS Sans Serif"), 8.25, true}, .autoSize = true});
        halfLifeLabels_.emplace_back(faces, label);
    }
    setLabelText(label, text);
    canvas_.moveTwips(label, at);
    label->show();
}

void DecayChartView::hideTheoreticalCurve(int faces)
{
    canvas_.removeCurve(curveName(faces));
    if (QLabel* label = halfLifeLabel(faces))
        label->hide();
}

QLabel* DecayChartView::halfLifeLabel(int faces) const
{
    for (const auto& [f, label] : halfLifeLabels_)
        if (f == faces)
            return label;
    return nullptr;
}

} // namespace kubalia
