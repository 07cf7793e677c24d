// SPDX-License-Identifier: GPL-3.0-or-later
#include "decay_history.h"

#include <algorithm>

namespace kubalia {

void DecayHistory::restart(int dice)
{
    left_.clear();
    left_.push_back(dice);
}

std::string decayTable(const DecayHistory& history, int faces)
{
    // Whole numbers only: no separator of any locale can make them ambiguous.
    std::string text = "Lancer\tDés restants\tNombre de " + std::to_string(faces) + " à ce lancer\n";
    for (int n = 0; n <= history.lastThrow(); ++n)
        text += std::to_string(n) + '\t' + std::to_string(history.diceLeft(n)) + '\t'
            + std::to_string(history.removedAt(n)) + '\n';
    return text;
}

std::string comparisonTable(const DecayHistory& sixFace, const DecayHistory& tenFace)
{
    std::string text = "Lancer\tDés à 6 faces restants\tDés à 10 faces restants\n";
    // Both populations are thrown at every throw; the shorter history only
    // shows up mid-throw, and then the table stops at the throw both finished.
    const int last = std::min(sixFace.lastThrow(), tenFace.lastThrow());
    for (int n = 0; n <= last; ++n)
        text += std::to_string(n) + '\t' + std::to_string(sixFace.diceLeft(n)) + '\t'
            + std::to_string(tenFace.diceLeft(n)) + '\n';
    return text;
}

} // namespace kubalia
