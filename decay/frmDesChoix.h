// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "choice_lesson.h"
#include "decay_game.h"
#include "decay_window.h"

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;

namespace kubalia {

// "Dés au choix": the decay of N0 dice of k faces, N0, k (or p) and the
// duration of a throw chosen in the window, or a nucleus's preset, and the
// age of a sample read on the curve. It plays as the million-dice window
// does; what the teacher types is checked at once but reaches the game only
// at the next "R.A.Z.", so no game is lost by typing.
class frmDesChoix : public DecayWindow {
    Q_OBJECT
public:
    frmDesChoix(Module1& shared, Random& rng);
    ~frmDesChoix() override;

    static DecayChartDesign chartDesign();

    const DecayGame& game() const { return *game_; }
    // What the game on the screen plays, and what the next reset will.
    const ChoiceSettings& settings() const { return applied_; }
    const ChoiceSettings& pending() const { return pending_; }
    const ChoiceAxes& axes() const { return axes_; }
    // Settings from elsewhere (a link): shown in the fields and played at once.
    void play(const ChoiceSettings& settings);

    // "R.A.Z.": the settings typed since take effect, and the game starts afresh.
    void reset() override;

private:
    bool canThrow() const override { return game_->canThrow(); }
    void throwOnce() override;

    char decimal() const;
    void showSettings(const ChoiceSettings& settings);
    void diceEdited();
    void facesEdited();
    void probabilityEdited();
    void durationEdited();
    void nucleusChosen(int index);
    void pendingChanged();
    void showAxes();
    void placeMarker(int throwNumber);
    void ageEdited();
    void showAge();
    void redrawCurve();

    Module1& shared_;
    Random& rng_;
    ChoiceSettings applied_;
    ChoiceSettings pending_;
    ChoiceAxes axes_;
    std::unique_ptr<DecayGame> game_;
    std::optional<double> ageFraction_;

    QLabel* throwsCaption_ = nullptr;
    QLabel* throwsCount_ = nullptr;
    QLabel* beforeCount_ = nullptr;
    QLabel* lastCaption_ = nullptr;
    QLabel* lastCount_ = nullptr;
    QLabel* leftCaption_ = nullptr;
    QLabel* leftCount_ = nullptr;
    QLabel* endMessage_ = nullptr;

    QLineEdit* diceField_ = nullptr;
    QLineEdit* facesField_ = nullptr;
    QLineEdit* probabilityField_ = nullptr;
    QLineEdit* durationField_ = nullptr;
    QComboBox* unitList_ = nullptr;
    QComboBox* nucleusList_ = nullptr;
    QLabel* diceMessage_ = nullptr;
    QLabel* dieMessage_ = nullptr;
    QLabel* durationMessage_ = nullptr;
    QLabel* pendingNotice_ = nullptr;
    QLabel* ageCaption_ = nullptr;
    QLineEdit* ageField_ = nullptr;
    QLabel* ageResult_ = nullptr;
    QLabel* ageMessage_ = nullptr;
};

} // namespace kubalia
