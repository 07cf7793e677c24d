// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "decay_chart.h"
#include "decay_history.h"
#include "dice_population.h"
#include "module1.h"
#include "random.h"

#include <array>

namespace kubalia {

// Six-face and ten-face dice decaying side by side: a six-face die leaves
// play on "6", a ten-face die on "10". Both populations are thrown at every
// throw, from one re-seed, the ten-face dice continuing the six-face dice's
// random sequence. Counters live in the shared module (Nb6, Nb10, NbLancer).
class ComparisonGame {
public:
    static constexpr int kDice = 1000000;
    static constexpr int kMarkerLimit = 55; // throws below this get chart markers
    static constexpr int kThrowLimit = 100; // no throw after this one

    // `dice` per population; the window always uses a million, tests fewer.
    ComparisonGame(Module1& shared, Random& rng, int dice = kDice);

    // Nb6, Nb10 and NbLancer to zero, every die of both arrays back to "not thrown".
    void reset();

    // The steps of one throw, in the order a window runs them, showing each
    // population's counters and marker after its pass.
    void startThrow();   // NbLancer + 1, then one re-seed from the clock
    void throwSixFace(); // every six-face die in play, in die order
    void throwTenFace(); // every ten-face die in play, continuing the sequence
    // All three steps; does nothing once the throw limit is reached.
    void throwDice();

    int dice() const { return dice_; }
    const DicePopulation& sixFace() const { return sixFace_; } // TabDes
    const DicePopulation& tenFace() const { return tenFace_; } // TabDes10
    const Module1& shared() const { return shared_; }
    // Dice left after each throw since the last reset, throw 0 included.
    const DecayHistory& sixFaceHistory() const { return sixFaceHistory_; }
    const DecayHistory& tenFaceHistory() const { return tenFaceHistory_; }
    int sixFaceInPlay() const { return dice_ - shared_.Nb6; }
    int tenFaceInPlay() const { return dice_ - shared_.Nb10; }
    bool placesMarker() const { return shared_.NbLancer < kMarkerLimit; }
    bool canThrow() const { return shared_.NbLancer < kThrowLimit; }

    // Markers of throw NbLancer on the chart of `frame`.
    std::array<TwipSegment, 2> sixFaceMarker(const ChartFrame& frame) const; // upright cross, R = Nb6
    std::array<TwipSegment, 2> tenFaceMarker(const ChartFrame& frame) const; // diagonal cross, R = Nb10
    // The ten-face series' throw-0 cross: (0 throws, every die left).
    std::array<TwipSegment, 2> tenFaceStartMarker(const ChartFrame& frame) const;

private:
    Module1& shared_;
    Random& rng_;
    int dice_;
    DicePopulation sixFace_;
    DicePopulation tenFace_;
    DecayHistory sixFaceHistory_;
    DecayHistory tenFaceHistory_;
};

} // namespace kubalia
