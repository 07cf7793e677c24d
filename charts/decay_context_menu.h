// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPointF>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kubalia {

class DecayChartView;
class DecayLessonView;
class Form;
class KeptGamesView;

// One population whose average decay "Courbe théorique" draws.
struct CurveSeries {
    int faces;
    int total;
    QColor colour; // its markers' colour
    // Where the half-life label stands (top-left, twips); by default after
    // the dice axis's title, above every throw's cross.
    std::optional<QPointF> labelAt = std::nullopt;
    // Where it stands in the ln N view, when the points would run through
    // `labelAt` there.
    std::optional<QPointF> lnLabelAt = std::nullopt;
};

// The context menu of a window with a decay chart: its table for "Copier les
// données", the "Courbe théorique" toggle and, with a lesson, "Échelle
// logarithmique (ln N)", off when the window opens. The curves are asked
// for each time they are drawn (a window's populations may change at a
// reset); a window without a lesson (null) has no ln N view.
void addDecayContextMenu(Form& window, DecayChartView& chart, DecayLessonView* lesson,
                         std::function<std::string()> table, std::function<std::vector<CurveSeries>()> curves);

// "Garder les parties" in that context menu, off when the window opens.
void addKeptGamesToggle(Form& window, KeptGamesView& kept);

} // namespace kubalia
