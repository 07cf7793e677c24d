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
};

// The context menu of a window with a decay chart: its table for "Copier les
// données" and the "Courbe théorique" toggle, off when the window opens.
void addDecayContextMenu(Form& window, DecayChartView& chart, std::function<std::string()> table,
                         std::vector<CurveSeries> curves);
// The same for a window whose populations change at a reset: the curves are
// asked for each time they are drawn.
void addDecayContextMenu(Form& window, DecayChartView& chart, std::function<std::string()> table,
                         std::function<std::vector<CurveSeries>()> curves);

// "Garder les parties" in that context menu, off when the window opens.
void addKeptGamesToggle(Form& window, KeptGamesView& kept);

} // namespace kubalia
