// SPDX-License-Identifier: GPL-3.0-or-later
#include "randomness_tables.h"

#include "face_frequencies.h"
#include "hundred_dice.h"
#include "one_die_game.h"
#include "sixes_chart.h"
#include "sixes_law.h"

namespace kubalia {
namespace {

// Builds tab-separated text tables from the dice and chart objects, which it only reads. Each
// table starts from a literal header, and its data rows go through addRow, which ends them with a
// newline, so a blank line between blocks takes just one more '\n'. Rows with more than two
// columns pack the extra cells, tabs included, into the second argument. Optional blocks come
// last, behind an early return.
void addRow(std::string& text, const std::string& first, const std::string& second)
{
    text += first + '\t' + second + '\n';
}

} // namespace

std::string oneDieTable(const OneDieGame& game)
{
    std::string text = "Face\tEffectif\n";
    // Summed from the rows themselves rather than read from the shared NbLancer, so it agrees with
    // the column above it.
    int total = 0;
    for (int face = 1; face <= 6; ++face) {
        addRow(text, std::to_string(face), std::to_string(game.effectif(face)));
        total += game.effectif(face);
    }
    addRow(text, "Total", std::to_string(total));
    return text;
}

std::string hundredDiceTable(const HundredDice& dice, const FaceFrequencies* frequencies, const DecimalText& decimal)
{
    std::string text = "Dé\tFace\n";
    for (int die = 1; die <= HundredDice::kDice; ++die) {
        const int face = dice.face(die);
        // Face 0 stands for no throw yet: the row keeps its die number and leaves the cell empty.
        addRow(text, std::to_string(die), face == 0 ? std::string() : std::to_string(face));
    }
    text += "\nFace\tEffectif\n";
    for (int face = 1; face <= 6; ++face)
        addRow(text, std::to_string(face), std::to_string(dice.nbObtenu(face)));
    // Past this point decimal gets called, so a caller that passes frequencies must pass it too:
    // calling the default empty std::function throws std::bad_function_call.
    if (!frequencies)
        return text;
    text += "\nFace\tDés sur " + std::to_string(frequencies->throws()) +
            (frequencies->throws() > 1 ? " lancers" : " lancer") + "\tFréquence\tProbabilité\n";
    for (int face = 1; face <= 6; ++face)
        addRow(text, std::to_string(face),
               std::to_string(frequencies->count(face)) + '\t' + decimal(frequencies->frequency(face), 3) + '\t' +
                   decimal(FaceFrequencies::kTheory, 3));
    return text;
}

std::string sixesTable(const SixesChart& chart, const std::array<std::string, 3>& shownStatistics, const SixesLawShown& law)
{
    // A throw with more sixes is tallied in the last class: no class above holds any.
    std::string text = law.expectation ? "Nombre de 6\tEffectif\tEffectif attendu (loi binomiale)\n"
                                       : "Nombre de 6\tEffectif\n";
    for (int sixes = 0; sixes <= SixesChart::kMaxSixes; ++sixes) {
        std::string count = std::to_string(chart.tally(sixes));
        // Based on all throws played, those without a six included, since class 0 has its row too.
        if (law.expectation)
            count += '\t' + law.decimal(SixesLaw::expectedThrows(chart.shared().NbLancer, sixes), 3);
        addRow(text, std::to_string(sixes), count);
    }
    text += '\n';
    addRow(text, "Moyenne", shownStatistics[0]);
    addRow(text, "Variance", shownStatistics[1]);
    addRow(text, "Ecart type", shownStatistics[2]);
    if (!law.interval)
        return text;
    const FluctuationInterval& interval = SixesLaw::interval();
    text += '\n';
    addRow(text, "Intervalle de fluctuation à 95 %",
           '[' + std::to_string(interval.low) + " ; " + std::to_string(interval.high) + ']');
    addRow(text, "Probabilité de l'intervalle", law.decimal(interval.probability, 3));
    addRow(text, "Séries dans l'intervalle", std::to_string(SixesLaw::throwsInside(chart)));
    addRow(text, "Séries jouées", std::to_string(chart.shared().NbLancer));
    // shareInside is a fraction: 150 throws inside out of 200 give 0.75, written from 75.
    addRow(text, "Part dans l'intervalle (%)", law.decimal(100 * SixesLaw::shareInside(chart), 1));
    return text;
}

} // namespace kubalia
