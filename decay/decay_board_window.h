// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "board_grid.h"
#include "decay_game.h"
#include "decay_window.h"
#include "fonts.h"
#include "menu_spec.h"

class QLabel;

namespace kubalia {

class DiceBoard;

// How one board window of the decay game was designed (the 200- and the
// 1000-dice windows differ only in these values).
struct DecayBoardDesign {
    QString name;
    QString caption;
    QSizeF client;
    DecayRules rules;
    BoardGrid grid;
    FontSpec cellFont;
    QColor cellColour; // of a die in play and after reset; invalid: the system's button face
    QRectF throwButton;     // Command1
    QRectF resetButton;     // cmdRAZ
    QRectF throwsCaption;   // lbl4(1)
    QRectF throwsCount;     // lblNbLancer
    QRectF sixesCaption;    // lbl4(0)
    QRectF sixesCount;      // lblNb6
    QRectF leftCaption;     // Label3
    QRectF leftBox;         // Label2
    QRectF leftCount;       // lblNbRest
    QRectF lastCaption;     // lbl1(0)
    QRectF lastCount;       // lbl1(1)
    QRectF endMessage;      // Label5
    DecayChartDesign chart;
    QPointF keptGamesTable; // where "Garder les parties" lists the kept games (top-left)
    std::vector<MenuSpec> menus;
};

// A decay window with a board: each "lancer" throws the dice in play, a "6"
// turns its cell magenta for good; counters, last-throw line, markers up to
// the window's limit, and the end message once no die is left.
class DecayBoardWindow : public DecayWindow {
    Q_OBJECT
public:
    DecayBoardWindow(const DecayBoardDesign& design, Module1& shared, Random& rng);
    ~DecayBoardWindow() override;

    const DecayGame& game() const { return game_; }
    const DiceBoard& board() const { return *board_; }

    // "R.A.Z.": back to the fresh state, without confirmation.
    void reset() override;

private:
    bool canThrow() const override { return game_.canThrow(); }
    // One throw of every die in play.
    void throwOnce() override;

    void showCounters();
    QColor inPlayColour() const;

    DecayBoardDesign design_;
    Module1& shared_;
    DecayGame game_;
    DiceBoard* board_ = nullptr;
    QLabel* throwsCount_ = nullptr;
    QLabel* sixesCount_ = nullptr;
    QLabel* leftCount_ = nullptr;
    QLabel* lastCaption_ = nullptr;
    QLabel* lastCount_ = nullptr;
    QLabel* endMessage_ = nullptr;
};

} // namespace kubalia
