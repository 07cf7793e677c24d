// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace kubalia {

// Dice left after each throw of one game, throw 0 being the full population:
// one integer per throw, nothing per die, so keeping it costs a throw nothing.
class DecayHistory {
public:
    // A fresh game of `dice` dice: only throw 0.
    void restart(int dice);
    // The dice left after the throw just made.
    void record(int diceLeft) { left_.push_back(diceLeft); }

    int lastThrow() const { return static_cast<int>(left_.size()) - 1; }
    int diceLeft(int throwNumber) const { return left_[static_cast<std::size_t>(throwNumber)]; }
    // Every throw's dice left, throw 0 first: what the lesson's fits read.
    std::span<const std::int32_t> left() const { return left_; }
    // Dice removed at that throw (none at throw 0).
    int removedAt(int throwNumber) const
    {
        return throwNumber == 0 ? 0 : diceLeft(throwNumber - 1) - diceLeft(throwNumber);
    }

private:
    std::vector<std::int32_t> left_;
};

// The decay windows' table, tab-separated with a French header, one row per
// throw from 0 to the last (UTF-8, every line ending in '\n'); the dice
// leave on their face `faces`, which the third column counts.
std::string decayTable(const DecayHistory& history, int faces = 6);

// The comparison's table: throw, six-face dice left, ten-face dice left.
std::string comparisonTable(const DecayHistory& sixFace, const DecayHistory& tenFace);

} // namespace kubalia
