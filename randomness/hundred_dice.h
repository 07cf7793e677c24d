// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "module1.h"
#include "random.h"

#include <array>
#include <cstdint>
#include <span>

namespace kubalia {

// How a die's cell looks: empty after load, grey for 1 to 5, magenta for a 6.
enum class HundredDiceCell { Empty, Plain, Six };

// A hundred identical dice thrown all at once and counted by face. Each
// throw replaces every face and every count; nothing accumulates.
class HundredDice {
public:
    static constexpr int kDice = 100;

    HundredDice(Module1& shared, Random& rng);

    // The window's load: Nb6 to 0 and the board cleared.
    void load();
    // TabDes back to 0 ("not thrown") and the counts to 0.
    void clear();
    // Re-seeds once, then draws dice 1 to 100 in order and counts them.
    void throwDice();

    // TabDes: die numbered from 1.
    std::int16_t face(int die) const { return tabDes_[static_cast<std::size_t>(die - 1)]; }
    std::span<const std::int16_t> cells() const { return tabDes_; }
    // NbObtenu: dice of the last throw that show face k (1 to 6).
    int nbObtenu(int face) const { return nbObtenu_[static_cast<std::size_t>(face - 1)]; }
    HundredDiceCell cell(int die) const;

private:
    Module1& shared_;
    Random& rng_;
    std::array<std::int16_t, kDice> tabDes_{};
    std::array<int, 6> nbObtenu_{};
};

} // namespace kubalia
