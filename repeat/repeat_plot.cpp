// SPDX-License-Identifier: GPL-3.0-or-later
#include "repeat_plot.h"

#include "decay_lesson.h"
#include "design_style.h"

#include <QLocale>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace kubalia {
namespace {

// Draws the figures of the repeated games and the strip that shows how far a run has gone. The
// show and clear calls only store data and ask for a repaint; paintEvent then draws the
// background, axes and titles, works out the plot area and hands it to the painter of its kind.
// Both painters map values to pixels with two local functions, x and y, where y is measured up
// from the bottom because Qt's coordinates grow downwards. Tick steps, decades and fitted lines
// come from the functions of repeat_study, so the plots do little arithmetic of their own.
std::string separator()
{
    return QLocale().decimalPoint().toStdString();
}

QString decimal(double value, int decimals)
{
    return QString::fromStdString(decimalText(value, decimals, separator()));
}

} // namespace

RepeatPlot::RepeatPlot(Kind kind, const QString& name, const QString& accessibleName, QWidget* parent)
    : QWidget(parent)
    , kind_(kind)
{
    setObjectName(name);
    setAccessibleName(accessibleName);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

// Keeps a copy, so the caller's histogram may go away. update() only schedules the painting, and
// several calls before the next paint event are merged into one.
void RepeatPlot::showHistogram(const Histogram& histogram)
{
    histogram_ = histogram;
    update();
}

void RepeatPlot::showScatter(const std::vector<ScatterPoint>& points)
{
    points_ = points;
    update();
}

// Empties both sets of figures whatever the kind, so empty() is true afterwards; the axes and
// titles are still painted.
void RepeatPlot::clear()
{
    histogram_ = {};
    points_.clear();
    update();
}

void RepeatPlot::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), kRepeatPlotBackground);
    // The margins are multiples of the font's height, so they grow with the text they must hold.
    const QFontMetricsF metrics(font());
    // Room for the tick labels on the left and below, and the axes' titles.
    const double left = metrics.horizontalAdvance(QStringLiteral("0,0001")) + metrics.height() * 0.6;
    // With a text height of 15, the area starts 21 pixels down and loses 54 in all, which leaves
    // 33 below it for the tick labels and the title. One text height stays free on the right.
    const QRectF area(left, metrics.height() * 1.4, width() - left - metrics.height(),
                      height() - metrics.height() * 3.6);
    // In a very small widget the margins can use up the whole size, and the width or height of the
    // area may even be negative; only the background is painted then.
    if (area.width() < 10 || area.height() < 10)
        return;
    painter.setPen(QPen(kRepeatAxes, 1));
    painter.drawLine(area.bottomLeft(), area.bottomRight());
    painter.drawLine(area.bottomLeft(), area.topLeft());
    if (kind_ == Kind::Histogram) {
        painter.drawText(QRectF(0, height() - metrics.height() * 1.2, width(), metrics.height() * 1.2),
                         Qt::AlignCenter, QStringLiteral("Demi-vie mesurée (lancers)"));
        painter.drawText(QRectF(0, 0, width(), metrics.height() * 1.2), Qt::AlignLeft | Qt::AlignVCenter,
                         QStringLiteral("Parties"));
        paintHistogram(painter, area);
    } else {
        painter.drawText(QRectF(0, height() - metrics.height() * 1.2, width(), metrics.height() * 1.2),
                         Qt::AlignCenter, QStringLiteral("Nombre de dés N₀ (échelle logarithmique)"));
        painter.drawText(QRectF(0, 0, width(), metrics.height() * 1.2), Qt::AlignLeft | Qt::AlignVCenter,
                         QStringLiteral("Écart type relatif de la demi-vie"));
        paintScatter(painter, area);
    }
}

// The area is the rectangle between the axes; ticks and labels are drawn outside it, in the
// margins paintEvent reserved.
void RepeatPlot::paintHistogram(QPainter& painter, QRectF area) const
{
    // Without bins there is no highest count, and max_element would return an end iterator that
    // must not be dereferenced.
    if (histogram_.counts.empty())
        return;
    const QFontMetricsF metrics(font());
    const int bins = static_cast<int>(histogram_.counts.size());
    const int highest = *std::max_element(histogram_.counts.begin(), histogram_.counts.end());
    const std::vector<double> yTicks = countTicks(highest, 5);
    // The last tick may lie below the tallest bar: for 137 the ticks are 0, 50 and 100, and the
    // axis goes up to 137. If all counts were 0, the tick at 1 would keep the division in y from
    // being by zero.
    const double top = std::max(yTicks.back(), static_cast<double>(highest));
    const double low = histogram_.start, high = histogram_.start + bins * histogram_.width;
    const auto x = [&](double v) { return area.left() + (v - low) / (high - low) * area.width(); };
    const auto y = [&](double c) { return area.bottom() - c / top * area.height(); };
    painter.setPen(QPen(kRepeatAxes, 1));
    painter.setBrush(kRepeatBars);
    for (int i = 0; i < bins; ++i) {
        const double from = histogram_.start + i * histogram_.width;
        painter.drawRect(QRectF(QPointF(x(from), y(histogram_.counts[static_cast<std::size_t>(i)])),
                                QPointF(x(from + histogram_.width), area.bottom())));
    }
    for (double t : yTicks) {
        painter.drawLine(QPointF(area.left() - 4, y(t)), QPointF(area.left(), y(t)));
        painter.drawText(QRectF(0, y(t) - metrics.height() / 2, area.left() - 6, metrics.height()),
                         Qt::AlignRight | Qt::AlignVCenter, QString::fromStdString(groupedCount(std::llround(t))));
    }
    const std::vector<double> xTicks = linearTicks(low, high, 6);
    // Takes the decimals from the same step as linearTicks, where at most 6 ticks make 5
    // intervals, so the 5 here and the 6 above must change together. A span of 2.3 gives 0.46,
    // rounded to a step of 0.5, hence one decimal; a span of 23 gives a step of 5 and none.
    const int decimals = std::clamp(-static_cast<int>(std::floor(std::log10(roundStep((high - low) / 5)))), 0, 6);
    for (double t : xTicks) {
        painter.drawLine(QPointF(x(t), area.bottom()), QPointF(x(t), area.bottom() + 4));
        painter.drawText(QRectF(x(t) - 50, area.bottom() + 4, 100, metrics.height()), Qt::AlignHCenter | Qt::AlignTop,
                         decimal(t, decimals));
    }
}

// Draws on logarithmic axes, where a power law is a straight line; every value passed to x or y
// must therefore be positive.
void RepeatPlot::paintScatter(QPainter& painter, QRectF area) const
{
    if (points_.empty())
        return;
    const QFontMetricsF metrics(font());
    double lowest = points_.front().relative, highest = lowest;
    for (const ScatterPoint& p : points_) {
        lowest = std::min(lowest, p.relative);
        highest = std::max(highest, p.relative);
    }
    // A single relative deviation of 0 has no logarithm, so the plot keeps its axes and titles
    // alone. The negated test also rejects a NaN.
    if (!(lowest > 0))
        return;
    // Plain copies: Clang 14 (the page's compiler) cannot capture structured bindings.
    const std::pair<int, int> yDecades = decadesAround(lowest, highest);
    // The horizontal range comes from the fixed populations, not from the points present, so the
    // axis stays put if some are missing. This relies on kScatterDice being in ascending order.
    const std::pair<int, int> xDecades = decadesAround(kScatterDice.front(), kScatterDice.back());
    const int yFirst = yDecades.first, yLast = yDecades.second;
    const int xFirst = xDecades.first, xLast = xDecades.second;
    // A quarter of a decade beyond the first and the last population, so
    // that their points and labels stand inside the plot.
    const double xLow = xFirst - 0.25, xHigh = xLast + 0.25;
    // With decades 2 to 6 the axis runs from 1.75 to 6.25, so 100 dice fall at 0.25 / 4.5, about 6
    // % of the width.
    const auto x = [&](double n) { return area.left() + (std::log10(n) - xLow) / (xHigh - xLow) * area.width(); };
    // decadesAround returns two different exponents, so the divisor is at least 1.
    const auto y = [&](double r) { return area.bottom() - (std::log10(r) - yFirst) / (yLast - yFirst) * area.height(); };
    painter.setPen(QPen(kRepeatAxes, 1));
    for (int e = xFirst; e <= xLast; ++e) {
        const double n = std::pow(10.0, e);
        painter.drawLine(QPointF(x(n), area.bottom()), QPointF(x(n), area.bottom() + 4));
        painter.drawText(QRectF(x(n) - 60, area.bottom() + 4, 120, metrics.height()), Qt::AlignHCenter | Qt::AlignTop,
                         QString::fromStdString(groupedCount(std::llround(n))));
    }
    // One tick per power of ten, with just the decimals it needs: exponent -3 is written with
    // three, exponents of 0 and above with none.
    for (int e = yFirst; e <= yLast; ++e) {
        const double r = std::pow(10.0, e);
        painter.drawLine(QPointF(area.left() - 4, y(r)), QPointF(area.left(), y(r)));
        painter.drawText(QRectF(0, y(r) - metrics.height() / 2, area.left() - 6, metrics.height()),
                         Qt::AlignRight | Qt::AlignVCenter, decimal(r, std::max(0, -e)));
    }
    // A line may leave the range of the points, so it is clipped to the area. restore() lifts the
    // clip before the points are drawn, which keeps those on the edge whole.
    painter.save();
    painter.setClipRect(area);
    // Two end points are enough, since the line is straight on these axes. Its coefficients are in
    // natural logarithms: exp() turns the result back into a deviation, and y then takes its
    // decimal logarithm.
    const auto drawLine = [&](const LogLogLine& line, QPen pen) {
        painter.setPen(pen);
        const double from = kScatterDice.front(), to = kScatterDice.back();
        painter.drawLine(QPointF(x(from), y(std::exp(line.intercept + line.slope * std::log(from)))),
                         QPointF(x(to), y(std::exp(line.intercept + line.slope * std::log(to)))));
    };
    // The prediction goes first and the dashed fit over it, so both can be seen where they nearly
    // coincide.
    if (const auto predicted = inverseSquareRootLine(points_))
        drawLine(*predicted, QPen(kRepeatPrediction, 2));
    if (const auto fit = fitLogLog(points_))
        drawLine(*fit, QPen(kRepeatFit, 1.5, Qt::DashLine));
    painter.restore();
    painter.setPen(QPen(kRepeatPoints, 1));
    painter.setBrush(kRepeatPoints);
    // Drawn last, so that the lines do not cross over the points.
    for (const ScatterPoint& p : points_)
        painter.drawEllipse(QPointF(x(p.dice), y(p.relative)), 4, 4);
}

RepeatProgress::RepeatProgress(const QString& name, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(name);
    setAccessibleName(QStringLiteral("Progression"));
}

// Values outside 0 to 1000 are clamped. An unchanged value returns early, which spares a repaint
// when a short step moves the run by less than a thousandth. The spoken percentage is rounded
// down: 456 is announced as 45 %.
void RepeatProgress::setValue(int thousandths)
{
    const int value = std::clamp(thousandths, 0, 1000);
    if (value == value_)
        return;
    value_ = value;
    setAccessibleDescription(QStringLiteral("%1 %").arg(value_ / 10));
    update();
}

void RepeatProgress::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The half-pixel inset puts the one-pixel border on pixel centres, so it is sharp and lies
    // wholly inside the widget.
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.fillRect(frame, kRepeatPlotBackground);
    painter.fillRect(QRectF(frame.left(), frame.top(), frame.width() * value_ / 1000.0, frame.height()), kRepeatProgress);
    // The border comes after the filling, which would otherwise cover its edge.
    painter.setPen(QPen(kRepeatAxes, 1));
    painter.drawRect(frame);
}

} // namespace kubalia
