// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "decay_chart_view.h"
#include "decay_context_menu.h"
#include "decay_lesson_view.h"
#include "fonts.h"
#include "kept_games_view.h"
#include "form.h"
#include "menu_spec.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

class QPushButton;

namespace kubalia {

// What every decay window shares: a decay chart, a "lancer" and an "R.A.Z."
// button, the study menus, the chart's context menu, and one load sequence
// (controls, then finishLoad(), which ends with a reset; each reset ends with
// restartChart() and startAfresh()). Each window keeps its game, its counters
// and what its throw and its reset show.
class DecayWindow : public Form {
public:
    ~DecayWindow() override;

    DecayChartView& chart() { return *chart_; }
    // "Garder les parties", on the windows that offer it (null elsewhere).
    KeptGamesView* keptGames() const { return keptGames_.get(); }
    // What the lesson shows; null in a window without one.
    DecayLessonView* lesson() { return lesson_.get(); }

    // The window's load and its fresh start: everything back to the start.
    virtual void reset() = 0;
    // "lancer": one throw. A click queued before the button was disabled or
    // hidden must not throw a finished game or pass its limit, so nothing
    // happens when the game allows no throw; "lancer" is disabled meanwhile.
    void throwDice();

protected:
    DecayWindow(const QString& name, const QString& caption, QSizeF client, const DecayChartDesign& chart);

    // The two buttons, in the window's own place in its creation order (which
    // sets the focus order).
    QPushButton* addLancerButton(QRectF rect);
    QPushButton* addResetButton(QRectF rect, FontSpec font);

    // The end of the load: "lancer" throws, "R.A.Z." does `onReset`, the menus
    // and the chart's context menu, what the lesson shows of `populations`
    // (the first one's dice are the chart's), then the window resets.
    void finishLoad(std::function<void()> onReset, const std::vector<MenuSpec>& menus,
                    std::function<std::string()> table, std::vector<CurveSeries> curves,
                    std::vector<LessonPopulation> populations);
    // The same for a window whose populations change at a reset (its
    // curves are asked for each time): no lesson, so no ln N view yet.
    void finishLoad(std::function<void()> onReset, const std::vector<MenuSpec>& menus,
                    std::function<std::string()> table, std::function<std::vector<CurveSeries>()> curves);
    // Offers "Garder les parties" for games of `dice` dice, its table at
    // `tableAt` (twips); before finishLoad().
    void offerKeptGames(int dice, QPointF tableAt);
    // A reset's first step: the game about to be wiped is kept if the
    // teacher asked for it.
    void keepPlayedGame(std::span<const std::int32_t> left);
    // Games of other dice from now on: those kept are forgotten.
    void restartKeptGames(int dice);
    // What both loads share once the lesson is made, or not.
    void finishLoadWith(std::function<void()> onReset, const std::vector<MenuSpec>& menus,
                        std::function<std::string()> table, std::function<std::vector<CurveSeries>()> curves);
    // Part of every reset: the markers from `lastMarker` down to 2 hidden,
    // "lancer" enabled again and the chart drawn afresh.
    void restartChart(int lastMarker);

    virtual bool canThrow() const = 0;
    // The throw and what it shows; it enables "lancer" again as the game allows.
    virtual void throwOnce() = 0;

    std::unique_ptr<DecayChartView> chart_;
    std::unique_ptr<KeptGamesView> keptGames_;
    std::unique_ptr<DecayLessonView> lesson_;
    QPushButton* throwButton_ = nullptr;
    QPushButton* resetButton_ = nullptr;
};

} // namespace kubalia
