// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "form.h"
#include "hundred_dice.h"

#include <array>

class QLabel;
class QPushButton;

namespace kubalia {

class DiceBoard;

// The hundred-dice window: each "lancer" throws 100 dice onto a board of
// 5 rows of 20, counts them by face and singles out the sixes in magenta.
class frmalea100des : public Form {
    Q_OBJECT
public:
    frmalea100des(Module1& shared, Random& rng);

    const HundredDice& dice() const { return dice_; }
    const DiceBoard& board() const { return *board_; }

    // "lancer": the 100 dice at once.
    void throwDice();

private:
    void buildControls();

    HundredDice dice_;
    DiceBoard* board_ = nullptr;
    QPushButton* throwButton_ = nullptr;
    std::array<QLabel*, 6> counts_{};
    QLabel* total_ = nullptr;
};

} // namespace kubalia
