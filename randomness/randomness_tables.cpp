// SPDX-License-Identifier: GPL-3.0-or-later
#include "randomness_tables.h"

#include "hundred_dice.h"
#include "one_die_game.h"
#include "sixes_chart.h"

namespace kubalia {
namespace {

// Builds the tab-separated tables for the one-die game, the hundred dice and the sixes chart. Each
// builder starts from a header, reads its source without changing it, and appends two-cell rows
// through addRow, which supplies the tab and the line end.
void addRow(std::string& text, const std::string& first, const std::string& second)
{
    text += first + '\t' + second + '\n';
}

} // namespace

std::string oneDieTable(const OneDieGame& game)
{
    std::string text = "Face\tEffectif\n";
    int total = 0;
    for (int face = 1; face <= 6; ++face) {
        addRow(text, std::to_string(face), std::to_string(game.effectif(face)));
        // Summed from the rows themselves and not read from the shared throw counter, so the total
        // agrees with the counts listed above it.
        total += game.effectif(face);
    }
    addRow(text, "Total", std::to_string(total));
    return text;
}

std::string hundredDiceTable(const HundredDice& dice)
{
    std::string text = "Dé\tFace\n";
    for (int die = 1; die <= HundredDice::kDice; ++die) {
        const int face = dice.face(die);
        // Face 0 means not thrown yet; the empty text still leaves the tab, so the row keeps two
        // columns.
        addRow(text, std::to_string(die), face == 0 ? std::string() : std::to_string(face));
    }
    text += "\nFace\tEffectif\n";
    for (int face = 1; face <= 6; ++face)
        addRow(text, std::to_string(face), std::to_string(dice.nbObtenu(face)));
    return text;
}

std::string sixesTable(const SixesChart& chart, const std::array<std::string, 3>& shownStatistics)
{
    // A throw with more sixes is tallied in the last class: no class above holds any.
    std::string text = "Nombre de 6\tEffectif\n";
    for (int sixes = 0; sixes <= SixesChart::kMaxSixes; ++sixes)
        addRow(text, std::to_string(sixes), std::to_string(chart.tally(sixes)));
    text += '\n';
    // Only the position in the array ties a text to its row.
    addRow(text, "Moyenne", shownStatistics[0]);
    addRow(text, "Variance", shownStatistics[1]);
    addRow(text, "Ecart type", shownStatistics[2]);
    return text;
}

} // namespace kubalia
