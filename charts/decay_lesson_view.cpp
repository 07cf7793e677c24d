// SPDX-License-Identifier: GPL-3.0-or-later
#include "decay_lesson_view.h"

#include "controls.h"
#include "decay_chart_view.h"
#include "decay_lesson.h"
#include "design_canvas.h"
#include "marker_array.h"
#include "twip_geometry_qt.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace kubalia {
namespace {

QString fitLineName(int faces) { return QStringLiteral("DroiteLn%1").arg(faces); }

constexpr double kLineStep = 270; // one text under the other (8.25 points, 255 twips high)

std::string decimalPoint() { return QLocale().decimalPoint().toStdString(); }

// Placing or writing a label lays its text out again (its font, its size,
// the ink of its accents), which costs a throw of a million dice a third of
// its time: each is done only when it changes (the half-life's text is the
// same from its crossing on), and a text as wide as the one shown, as most
// are when only digits change, takes the label as it stands.
void showText(DesignCanvas& canvas, QLabel* label, QPointF at, const std::string& text)
{
    if (canvas.twipRect(label).topLeft() != at)
        canvas.moveTwips(label, at);
    const QString shown = QString::fromStdString(text);
    if (label->text() != shown) {
        const QFontMetricsF metrics(label->font());
        if (metrics.horizontalAdvance(shown) == metrics.horizontalAdvance(label->text())) {
            label->setText(shown);
            label->setAccessibleName(shown);
        } else {
            setLabelText(label, shown);
        }
    }
    if (label->isHidden())
        label->show();
}

// A hidden label laid out beforehand with a text like the one it will show.
void layOutHidden(DesignCanvas& canvas, QLabel* label, QPointF at, const std::string& text)
{
    if (canvas.twipRect(label).topLeft() != at)
        canvas.moveTwips(label, at);
    if (const QString shown = QString::fromStdString(text); label->text() != shown)
        setLabelText(label, shown);
}

} // namespace

DecayLessonView::DecayLessonView(DesignCanvas& canvas, DecayChartView& chart, std::vector<LessonPopulation> populations)
    : canvas_(canvas)
    , chart_(chart)
    , populations_(std::move(populations))
    , shown_(populations_.size())
{
    // Made at load, hidden, so that the window tells them while they show.
    for (std::size_t i = 0; i < populations_.size(); ++i) {
        const LessonPopulation& p = populations_[i];
        // Where they first show, so that their first throw does not move them.
        shown_[i] = {addText(QStringLiteral("lblLnN%1").arg(p.faces), p.colour, p.lnTextsAt),
                     addText(QStringLiteral("lblLambda%1").arg(p.faces), p.colour, p.lnTextsAt + QPointF(0, kLineStep)),
                     addText(QStringLiteral("lblDemiVieMesuree%1").arg(p.faces), p.colour, p.halfLifeAt)};
    }
    chart_.onViewChanged([this] { refresh(); });
}

void DecayLessonView::placeMarker(const LessonPopulation& p, int n, std::span<const std::int32_t> left)
{
    if (!p.markers || n >= p.markerLimit || static_cast<std::size_t>(n) >= left.size())
        return;
    const ChartFrame& frame = chart_.frame();
    const int total = left[0];
    if (!chart_.logScale()) {
        // Exactly as the windows place them, so that the design's view comes
        // back to the pixel.
        const int removed = total - left[static_cast<std::size_t>(n)];
        if (n == 0)
            p.markers->place(0, p.diagonalMarkers ? diagonalCrossAt(frame.xOrigine, frame.yRepere) : startCross(frame));
        else
            p.markers->place(n, p.diagonalMarkers ? diagonalCross(frame, n, removed, total)
                                                  : uprightCross(frame, n, removed, total));
        return;
    }
    const std::optional<QPointF> at = chart_.place(n, left[static_cast<std::size_t>(n)]);
    if (!at) {
        p.markers->hide(2 * n, 2 * n + 1);
        return;
    }
    const float x = static_cast<float>(at->x()), y = static_cast<float>(at->y());
    p.markers->place(n, p.diagonalMarkers ? diagonalCrossAt(x, y) : uprightCrossAt(x, y));
}

void DecayLessonView::afterThrow()
{
    if (chart_.logScale())
        for (const LessonPopulation& p : populations_) {
            const std::span<const std::int32_t> left = p.left();
            placeMarker(p, static_cast<int>(left.size()) - 1, left);
        }
    showTexts();
}

void DecayLessonView::refresh()
{
    for (const LessonPopulation& p : populations_) {
        const std::span<const std::int32_t> left = p.left();
        for (int n = 0; n < static_cast<int>(left.size()); ++n)
            placeMarker(p, n, left);
    }
    showTexts();
    layOutAhead();
}

void DecayLessonView::layOutAhead()
{
    // The first throw shows the fit's texts: laid out now with the law's
    // figures, as wide as the measured ones mostly are, they show then at
    // the cost of a text written into a label as it stands.
    const std::string decimal = decimalPoint();
    for (std::size_t i = 0; i < populations_.size(); ++i) {
        const LessonPopulation& p = populations_[i];
        const Shown& s = shown_[i];
        const std::span<const std::int32_t> left = p.left();
        if (left.empty() || left[0] <= 0)
            continue;
        const int total = left[0];
        const std::vector<std::int32_t> law = {
            total, static_cast<std::int32_t>(std::lround(total * (1 - 1.0 / p.faces)))};
        const std::optional<LogLine> fit = fitLogDecay(law);
        if (chart_.logScale() && fit && s.fit->isHidden()) {
            layOutHidden(canvas_, s.fit, p.lnTextsAt, fitText(*fit, decimal));
            layOutHidden(canvas_, s.lambda, p.lnTextsAt + QPointF(0, kLineStep), lambdaText(*fit, p.faces, decimal));
        }
        if ((chart_.logScale() || chart_.theoreticalCurveShown()) && s.halfLife->isHidden())
            layOutHidden(canvas_, s.halfLife,
                         chart_.logScale() ? p.lnTextsAt + QPointF(0, 2 * kLineStep) : p.halfLifeAt,
                         measuredHalfLifeText(halfLifeThrows(p.faces), total, p.faces, decimal));
    }
}

QLabel* DecayLessonView::addText(const QString& name, QColor colour, QPointF at)
{
    // The half-life labels' look: small, bold, in the population's colour.
    return addLabel(canvas_, {.name = name, .rect = QRectF(at, QSizeF(2400, 255)), .foreground = colour,
                              .font = {QStringLiteral("MS Sans Serif"), 8.25, true}, .visible = false,
                              .autoSize = true});
}

void DecayLessonView::showTexts()
{
    const bool ln = chart_.logScale();
    const bool halfLifeShown = ln || chart_.theoreticalCurveShown();
    const std::string decimal = decimalPoint();
    for (std::size_t i = 0; i < populations_.size(); ++i) {
        const LessonPopulation& p = populations_[i];
        Shown& s = shown_[i];
        const std::span<const std::int32_t> left = p.left();
        const int total = left.empty() ? 0 : left[0];

        const std::optional<LogLine> fit = ln ? fitLogDecay(left) : std::nullopt;
        if (fit) {
            showText(canvas_, s.fit, p.lnTextsAt, fitText(*fit, decimal));
            showText(canvas_, s.lambda, p.lnTextsAt + QPointF(0, kLineStep), lambdaText(*fit, p.faces, decimal));
            const float lastThrow = throwsAtX(chart_.frame(), static_cast<float>(chart_.lastAxisX()));
            std::vector<QPointF> points;
            for (const TwipPoint& e : lnLine(chart_.frame(), fit->intercept, fit->slope, total, lastThrow))
                points.emplace_back(e.x, e.y);
            // Straight, and redrawn at every throw: crisp, as the axes are.
            canvas_.setCurve(fitLineName(p.faces), std::move(points), p.colour, 2, DesignCanvas::Stroke::Crisp);
            s.lineDrawn = true;
        } else {
            s.fit->hide();
            s.lambda->hide();
            if (s.lineDrawn)
                canvas_.removeCurve(fitLineName(p.faces));
            s.lineDrawn = false;
        }

        const std::optional<double> halfLife = halfLifeShown ? measuredHalfLife(left) : std::nullopt;
        if (halfLife) {
            showText(canvas_, s.halfLife, ln ? p.lnTextsAt + QPointF(0, 2 * kLineStep) : p.halfLifeAt,
                     measuredHalfLifeText(*halfLife, total, p.faces, decimal));
        } else {
            s.halfLife->hide();
        }
    }
}

std::vector<QLabel*> DecayLessonView::texts() const
{
    std::vector<QLabel*> labels;
    for (const Shown& s : shown_)
        for (QLabel* label : {s.fit, s.lambda, s.halfLife})
            labels.push_back(label);
    return labels;
}

std::string DecayLessonView::withLnColumns(const std::string& table) const
{
    if (!chart_.logScale())
        return table;
    std::vector<LessonSeries> series;
    for (const LessonPopulation& p : populations_)
        series.push_back({populations_.size() == 1 ? std::string("ln N")
                                                   : "ln N (" + std::to_string(p.faces) + " faces)",
                          p.left()});
    return kubalia::withLnColumns(table, series, decimalPoint());
}

} // namespace kubalia
