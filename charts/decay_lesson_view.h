// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPointF>
#include <QString>

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

class QLabel;

namespace kubalia {

class DecayChartView;
class DesignCanvas;
class MarkerArray;

// One population of a decay chart, as the lesson reads and draws it.
struct LessonPopulation {
    int faces = 6;
    QColor colour;
    MarkerArray* markers = nullptr;
    bool diagonalMarkers = false; // x (the ten-face dice) instead of +
    int markerLimit = 0;          // the throws below it have a marker
    std::function<std::span<const std::int32_t>()> left; // dice left after each throw
    // Top-left of its texts (twips): in the ln N view the fit, λ and the
    // measured half-life, one under the other; in the design's view the
    // measured half-life alone. Each where no counter, caption, button or
    // title stands, nor the points of that view.
    QPointF lnTextsAt;
    QPointF halfLifeAt;
};

// What the lesson shows on a decay chart: in the ln N view each throw's
// point at ln N, the weighted least-squares line and its texts; the
// measured half-life once fewer than half the dice are left, while the ln N
// view or "Courbe théorique" shows. Every figure comes from decay_lesson.h;
// the texts are labels whose accessible name is their text.
class DecayLessonView {
public:
    DecayLessonView(DesignCanvas& canvas, DecayChartView& chart, std::vector<LessonPopulation> populations);

    // After a throw: the last throw's points, the fits and the texts.
    void afterThrow();
    // After a reset or a change of view: every point and text afresh.
    void refresh();

    // The texts a screen reader is told after each throw, in order (hidden
    // ones are skipped by the teller).
    std::vector<QLabel*> texts() const;
    // The ln N columns and the fits for "Copier les données" in the ln N view.
    std::string withLnColumns(const std::string& table) const;

private:
    struct Shown {
        QLabel* fit = nullptr;
        QLabel* lambda = nullptr;
        QLabel* halfLife = nullptr;
        bool lineDrawn = false;
    };
    void placeMarker(const LessonPopulation& p, int throwNumber, std::span<const std::int32_t> left);
    void showTexts();
    // The hidden texts laid out before the throw that shows them.
    void layOutAhead();
    QLabel* addText(const QString& name, QColor colour, QPointF at);

    DesignCanvas& canvas_;
    DecayChartView& chart_;
    std::vector<LessonPopulation> populations_;
    std::vector<Shown> shown_;
};

} // namespace kubalia
