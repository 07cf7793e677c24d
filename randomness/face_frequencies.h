// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

namespace kubalia {

class HundredDice;

// How often each face has come up over every throw of the hundred dice since
// the window opened (HundredDice itself keeps the last throw only).
class FaceFrequencies {
public:
    static constexpr double kTheory = 1.0 / 6.0;

    // Adds the faces of the throw just made.
    void add(const HundredDice& dice);
    long long throws() const { return throws_; }
    long long dice() const { return dice_; }
    // Dice that showed face k (1 to 6) over every throw.
    long long count(int face) const { return counts_[static_cast<std::size_t>(face - 1)]; }
    // Their share of every die thrown; 0 before the first throw.
    double frequency(int face) const;

private:
    std::array<long long, 6> counts_{};
    long long throws_ = 0;
    long long dice_ = 0;
};

} // namespace kubalia
