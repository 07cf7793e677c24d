// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "comparison_game.h"
#include "decay_window.h"
#include "marker_array.h"

#include <memory>

class QLabel;

namespace kubalia {

// The comparison window: a million six-face and a million ten-face dice
// thrown together, the red ten-face column of counters beside the green
// six-face one, and both decay curves on one chart (green + and red x).
class frm1Mdesdivers : public DecayWindow {
    Q_OBJECT
public:
    frm1Mdesdivers(Module1& shared, Random& rng);
    ~frm1Mdesdivers() override;

    const ComparisonGame& game() const { return game_; }
    MarkerArray& sixFaceMarkers();          // Line2
    MarkerArray& tenFaceMarkers() { return *tenFaceMarkers_; } // Line3

    // "R.A.Z." and the load: everything back to the start, without confirmation.
    void reset() override;

private:
    bool canThrow() const override { return game_.canThrow(); }
    // One throw of both populations.
    void throwOnce() override;

    void showSixFaceCounters();
    void showTenFaceCounters();

    Module1& shared_;
    ComparisonGame game_;
    std::unique_ptr<MarkerArray> tenFaceMarkers_;
    QLabel* throwsCount_ = nullptr;
    QLabel* tensCount_ = nullptr;
    QLabel* tensLeft_ = nullptr;
    QLabel* sixesCount_ = nullptr;
    QLabel* sixesLeft_ = nullptr;
};

} // namespace kubalia
