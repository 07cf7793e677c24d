// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "kept_games.h"

#include <QPointF>
#include <QString>

#include <array>
#include <cstdint>
#include <span>
#include <string>

class QLabel;

namespace kubalia {

class DecayChartView;
class DesignCanvas;

// "Garder les parties" on a decay window: while it is on, each reset keeps
// the game just played, drawn as a pale curve beneath the game in play, and
// a small table lists the kept games' measured half-lives, their mean and
// standard deviation. Switching it off forgets them; so does closing the
// window, which owns this.
class KeptGamesView {
public:
    // `tableAt`: the table's top-left corner (twips), where no control and
    // no cross of a game can be.
    KeptGamesView(DesignCanvas& canvas, DecayChartView& chart, int dice, QPointF tableAt);

    bool keeping() const { return keeping_; }
    // Off forgets every kept game and hides what showed them.
    void setKeeping(bool on);
    // The reset's first step: keeps the game about to be wiped (its dice
    // left, throw 0 first), while keeping.
    void keepPlayed(std::span<const std::int32_t> left);

    // Games of another N from now on: the kept ones, of other dice, are
    // forgotten (while keeping goes on).
    void restart(int dice);

    const KeptGames& games() const { return games_; }
    // The window's copied table with the kept games' columns and half-lives.
    std::string table(const std::string& shown) const;

    // The pale curve of the game in that slot of the list (0 the oldest).
    static QString curveName(int slot);

private:
    void showGames();
    void drawCurves();
    QLabel* tableLabel(QPointF at, const QString& name);

    DesignCanvas& canvas_;
    DecayChartView& chart_;
    int decimals_;
    QPointF tableAt_;
    bool keeping_ = false;
    KeptGames games_;
    // The table is four texts: its title, the first five games, the next
    // five beside them, and the mean and deviation under both.
    QLabel* title_ = nullptr;
    std::array<QLabel*, 2> columns_{};
    QLabel* spread_ = nullptr;
};

} // namespace kubalia
