// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "decay_game.h"
#include "decay_window.h"

class QLabel;

namespace kubalia {

// The million-dice decay window: no board, the dice live in the die array
// only. Each "lancer" shows the throw number, the dice before the throw, the
// sixes of the throw and the subtraction "a - b = c"; markers up to throw 54;
// at most 100 throws. "R.A.Z." asks first, and "oui" starts afresh in place.
class frm1Mdes : public DecayWindow {
    Q_OBJECT
public:
    static constexpr int kDice = kMillionDiceRules.dice;

    frm1Mdes(Module1& shared, Random& rng);
    ~frm1Mdes() override;

    static DecayChartDesign chartDesign();

    const DecayGame& game() const { return game_; }

    // The window's load: everything back to the start.
    void reset() override;
    // "R.A.Z.": the confirmation; "oui" resets this window as if just opened.
    void askReset();

private:
    bool canThrow() const override { return game_.canThrow(); }
    // One throw of every die in play.
    void throwOnce() override;

    Module1& shared_;
    DecayGame game_;
    QLabel* throwsCaption_ = nullptr;
    QLabel* throwsCount_ = nullptr;
    QLabel* beforeCount_ = nullptr;
    QLabel* lastCaption_ = nullptr;
    QLabel* lastCount_ = nullptr;
    QLabel* leftCaption_ = nullptr;
    QLabel* leftCount_ = nullptr;
    QLabel* endMessage_ = nullptr;
};

} // namespace kubalia
