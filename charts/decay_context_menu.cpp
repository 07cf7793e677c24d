// SPDX-License-Identifier: GPL-3.0-or-later
#include "decay_context_menu.h"

#include "context_menu.h"
#include "decay_chart_view.h"
#include "decay_lesson_view.h"
#include "form.h"
#include "kept_games_view.h"

#include <QString>

namespace kubalia {

// Wires the entries of a decay window's context menu to the chart, the lesson and the kept-games
// view. The toggles hold these by reference or plain pointer, so they must outlive the menu, while
// both callbacks are moved into the lambdas that call them.
void addDecayContextMenu(Form& window, DecayChartView& chart, DecayLessonView* lesson,
                         std::function<std::string()> table, std::function<std::vector<CurveSeries>()> curves)
{
    ContextMenu& menu =
        window.enableCopying([table = std::move(table)] { return QString::fromStdString(table()); });
    menu.addToggle(QStringLiteral("mnuCourbeTheorique"), QStringLiteral("&Courbe théorique"),
                   [&chart, lesson, curves = std::move(curves)](bool on) {
                       // Hiding needs only the face count, which identifies a curve; colour and
                       // label places matter only when drawing.
                       for (const CurveSeries& s : curves()) {
                           if (on)
                               chart.showTheoreticalCurve(s.faces, s.total, s.colour, s.labelAt, s.lnLabelAt);
                           else
                               chart.hideTheoreticalCurve(s.faces);
                       }
                       // The measured half-life shows beside the law's.
                       if (lesson)
                           lesson->refresh();
                   });
    if (lesson)
        menu.addToggle(QStringLiteral("mnuEchelleLog"), QStringLiteral("Échelle &logarithmique (ln N)"),
                       [&chart](bool on) { chart.setLogScale(on); });
}

void addKeptGamesToggle(Form& window, KeptGamesView& kept)
{
    // The window must already have its context menu here, because the pointer is dereferenced
    // directly.
    window.contextMenu()->addToggle(QStringLiteral("mnuGarderParties"), QStringLiteral("&Garder les parties"),
                                    [&kept](bool on) { kept.setKeeping(on); });
}

} // namespace kubalia
