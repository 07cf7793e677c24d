// SPDX-License-Identifier: GPL-3.0-or-later
#include "comparison_game.h"

namespace kubalia {

// Plays two dice populations against one shared set of counters and one random generator. The
// constructor leaves the counters as they are, so reset() has to run before a new game. A throw is
// startThrow(), then the six-face pass, then the ten-face pass; swapping the passes would change
// which random numbers each population gets.
ComparisonGame::ComparisonGame(Module1& shared, Random& rng, int dice)
    : shared_(shared)
    , rng_(rng)
    , dice_(dice)
    , sixFace_(dice, 6)
    , tenFace_(dice, 10)
{
    sixFaceHistory_.restart(dice_);
    tenFaceHistory_.restart(dice_);
}

void ComparisonGame::reset()
{
    shared_.Nb6 = 0;
    shared_.Nb10 = 0;
    shared_.NbLancer = 0;
    sixFace_.reset();
    tenFace_.reset();
    sixFaceHistory_.restart(dice_);
    tenFaceHistory_.restart(dice_);
}

void ComparisonGame::startThrow()
{
    shared_.NbLancer += 1;
    rng_.reseedFromClock();
}

void ComparisonGame::throwSixFace()
{
    shared_.Nb6 += sixFace_.throwAll(rng_);
    // The count is added first because sixFaceInPlay() is computed from Nb6.
    sixFaceHistory_.record(sixFaceInPlay());
}

void ComparisonGame::throwTenFace()
{
    shared_.Nb10 += tenFace_.throwAll(rng_);
    tenFaceHistory_.record(tenFaceInPlay());
}

void ComparisonGame::throwDice()
{
    if (!canThrow())
        return;
    startThrow();
    throwSixFace();
    throwTenFace();
}

std::array<TwipSegment, 2> ComparisonGame::sixFaceMarker(const ChartFrame& frame) const
{
    return uprightCross(frame, shared_.NbLancer, shared_.Nb6, dice_);
}

std::array<TwipSegment, 2> ComparisonGame::tenFaceMarker(const ChartFrame& frame) const
{
    return diagonalCross(frame, shared_.NbLancer, shared_.Nb10, dice_);
}

std::array<TwipSegment, 2> ComparisonGame::tenFaceStartMarker(const ChartFrame& frame) const
{
    // No throws and no dice gone: the origin's x and the full population's y.
    return diagonalCrossAt(frame.xOrigine, frame.yRepere);
}

} // namespace kubalia
