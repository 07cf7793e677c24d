// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "form.h"
#include "face_frequencies.h"
#include "hundred_dice.h"

#include <array>

class QAction;
class QLabel;
class QPushButton;

namespace kubalia {

class DiceBoard;

// The hundred-dice window: each "lancer" throws 100 dice onto a board of
// 5 rows of 20, counts them by face and singles out the sixes in magenta.
// Its context menu's "Fréquences" shows each face's frequency over every
// throw since the opening beside 1/6; off at every opening.
class frmalea100des : public Form {
    Q_OBJECT
public:
    frmalea100des(Module1& shared, Random& rng);

    const HundredDice& dice() const { return dice_; }
    const DiceBoard& board() const { return *board_; }
    const FaceFrequencies& frequencies() const { return frequencies_; }

    // "lancer": the 100 dice at once.
    void throwDice();

private:
    void buildControls();
    void addFrequencyTexts(std::vector<Told>& told);
    void showFrequencies();

    HundredDice dice_;
    DiceBoard* board_ = nullptr;
    QPushButton* throwButton_ = nullptr;
    std::array<QLabel*, 6> counts_{};
    QLabel* total_ = nullptr;
    FaceFrequencies frequencies_;
    QAction* frequencyEntry_ = nullptr; // "Fréquences"
    std::array<QLabel*, 6> frequencyTexts_{};
    QLabel* frequencyCaption_ = nullptr;
};

} // namespace kubalia
