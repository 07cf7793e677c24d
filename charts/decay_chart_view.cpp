// SPDX-License-Identifier: GPL-3.0-or-later
#include "decay_chart_view.h"

#include "controls.h"
#include "decay_lesson.h"
#include "design_canvas.h"
#include "design_style.h"
#include "system_colors.h"
#include "twip_geometry_qt.h"

#include <QLabel>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace kubalia {
namespace {

QString curveName(int faces) { return QStringLiteral("Courbe%1").arg(faces); }

constexpr double kDiceTitleWidth = 2535; // Label4(3)
const QString kDiceTitle = QStringLiteral("Nombre de dés restants");
const QString kLnTitle = QStringLiteral("ln N (dés restants)");
// The design's ticks of N/4, N/2 and 3N/4, which the ln N view replaces; the
// reference tick Line1(8) stays, at ln N0, the height of throw 0.
constexpr int kLinearTicks[] = {5, 6, 7};
constexpr int kLinearNumbers[] = {1, 2};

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
        {3, kDiceTitle, title(design.diceTitle, kDiceTitleWidth), ChartText::Title,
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
    , total_(design.dice)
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
    if (logScale_)
        showLogAxis(true);
    for (const auto& changed : viewChanged_)
        changed();
}

void DecayChartView::setLogScale(bool on)
{
    if (on == logScale_)
        return;
    logScale_ = on;
    showLogAxis(on);
    for (const ShownCurve& curve : shownCurves_)
        drawTheoreticalCurve(curve);
    for (const auto& changed : viewChanged_)
        changed();
}

void DecayChartView::showLogAxis(bool on)
{
    for (int index : kLinearTicks)
        if (LineControl* tick = axes_.line(index))
            tick->setVisible(!on);
    for (int index : kLinearNumbers)
        if (QLabel* number = axes_.label(index))
            number->setVisible(!on);
    setLabelText(axes_.label(3), on ? kLnTitle : kDiceTitle);
    if (!on) {
        for (LineControl* tick : lnTicks_)
            tick->setVisible(false);
        for (QLabel* number : lnNumbers_)
            number->hide();
        return;
    }
    // Tick 0 is the throws axis, numbered by Label4(0) already.
    const std::vector<int> ticks = lnTicks(total_);
    const TwipSegment& reference = design_.axes.verticalReference;
    for (std::size_t i = 1; i < ticks.size(); ++i) {
        const float y = decayLnYAt(frame_, ticks[i], total_);
        const QLineF segment(reference.x1, y, reference.x2, y);
        if (lnTicks_.size() < i) {
            lnTicks_.push_back(canvas_.addLine(QStringLiteral("LineLn(%1)").arg(i), segment,
                                               axes_.verticalAxis().color(), 3));
            lnNumbers_.push_back(addLabel(canvas_, {.name = QStringLiteral("Label4Ln(%1)").arg(i),
                                                    .rect = QRectF(0, 0, 495, 375),
                                                    .background = canvas_.background(),
                                                    .font = sansSerif(13.5, true)}));
        }
        LineControl* tick = lnTicks_[i - 1];
        tick->setLine(segment);
        tick->setVisible(true);
        QLabel* number = lnNumbers_[i - 1];
        setLabelText(number, QString::number(ticks[i]));
        // Where Label4(0) stands for 0: 600 twips left of the axis, 240 up.
        canvas_.moveTwips(number, QPointF(frame_.xOrigine - 600, y - 240));
        number->show();
    }
    for (std::size_t i = ticks.size(); i <= lnTicks_.size(); ++i) {
        if (i == 0)
            continue;
        lnTicks_[i - 1]->setVisible(false);
        lnNumbers_[i - 1]->hide();
    }
}

double DecayChartView::lastAxisX() const
{
    const TwipSegment& axis = design_.axes.horizontalAxis;
    return std::max(axis.x1, axis.x2);
}

std::optional<QPointF> DecayChartView::place(double throws, int diceLeft) const
{
    const float x = decayXAt(frame_, static_cast<float>(throws), throwsAtReference_);
    if (!logScale_)
        return QPointF(x, decayYAt(frame_, static_cast<float>(total_ - diceLeft), total_));
    if (diceLeft <= 0)
        return std::nullopt;
    return QPointF(x, decayLnYAt(frame_, std::log(static_cast<double>(diceLeft)), total_));
}

} // namespace kubalia

namespace kubalia {

void DecayChartView::showTheoreticalCurve(int faces, int total, QColor colour, std::optional<QPointF> labelAt,
                                          std::optional<QPointF> lnLabelAt)
{
    std::erase_if(shownCurves_, [&](const ShownCurve& c) { return c.faces == faces; });
    shownCurves_.push_back({faces, total, colour, labelAt, lnLabelAt});
    drawTheoreticalCurve(shownCurves_.back());
}

void DecayChartView::drawTheoreticalCurve(const ShownCurve& curve)
{
    const int faces = curve.faces;
    const int total = curve.total;
    const QColor colour = curve.colour;
    const std::optional<QPointF>& labelAt = logScale_ && curve.lnLabelAt ? curve.lnLabelAt : curve.labelAt;
    const TwipSegment& axis = design_.axes.horizontalAxis;
    const float lastThrow = throwsAtX(frame_, static_cast<float>(std::max(axis.x1, axis.x2)), throwsAtReference_);
    std::vector<QPointF> points;
    if (logScale_) {
        // The law is a straight line there: ln N0 − n ln(k/(k−1)).
        for (const TwipPoint& p : lnLine(frame_, std::log(static_cast<double>(total)), -lambdaOf(faces), total, lastThrow))
            points.emplace_back(p.x, p.y);
    } else {
        for (const TwipPoint& p : theoreticalCurve(frame_, faces, total, lastThrow, throwsAtReference_))
            points.emplace_back(p.x, p.y);
    }
    // The ln N view's straight line is crisp, as the fit's is.
    canvas_.setCurve(curveName(faces), std::move(points), colour, 1,
                     logScale_ ? DesignCanvas::Stroke::Crisp : DesignCanvas::Stroke::Smooth);

    // To the decimals of the half-life a game measures beside it: 3,8 with
    // 200 dice, 3,80 with a million, where games scatter by 0,005 throw.
    const double halfLife = halfLifeThrows(faces);
    const QString text = QStringLiteral("%1 faces : demi-vie %2 lancers")
                             .arg(faces)
                             .arg(QLocale().toString(halfLife, 'f', halfLifeDecimals(total, faces)));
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
    std::erase_if(shownCurves_, [&](const ShownCurve& c) { return c.faces == faces; });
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
