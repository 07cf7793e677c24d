// SPDX-License-Identifier: GPL-3.0-or-later
#include "kept_games.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace kubalia {
namespace {

const std::string kNone = "—";

std::string halfLifeText(const std::optional<double>& halfLife, int decimals, std::string_view separator)
{
    return halfLife ? decimalText(*halfLife, decimals, separator) : kNone;
}

// The lines of a table, each without its '\n'.
std::vector<std::string_view> linesOf(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

} // namespace

bool KeptGames::keep(std::span<const std::int32_t> left)
{
    if (left.size() < 2)
        return false;
    if (static_cast<int>(games_.size()) == kCapacity)
        games_.erase(games_.begin());
    games_.push_back({++kept_, {left.begin(), left.end()}, measuredHalfLife(left)});
    return true;
}

void KeptGames::clear()
{
    games_.clear();
    kept_ = 0;
}

int KeptGames::longestGame() const
{
    std::size_t longest = 1;
    for (const Game& game : games_)
        longest = std::max(longest, game.left.size());
    return static_cast<int>(longest) - 1;
}

std::optional<Spread> KeptGames::spread() const
{
    std::vector<double> halfLives;
    for (const Game& game : games_)
        if (game.halfLife)
            halfLives.push_back(*game.halfLife);
    return spreadOf(halfLives);
}

std::string decimalText(double value, int decimals, std::string_view separator)
{
    // In whole units of the last decimal, so that no locale of the C library
    // (Qt sets the user's) changes the text, and rounding is done once.
    const double unit = std::pow(10.0, decimals);
    const long long units = std::llround(value * unit);
    const long long whole = std::llabs(units) / static_cast<long long>(unit);
    std::string text = units < 0 ? "-" : "";
    text += std::to_string(whole);
    if (decimals > 0) {
        std::string fraction = std::to_string(std::llabs(units) % static_cast<long long>(unit));
        text += separator;
        text += std::string(static_cast<std::size_t>(decimals) - fraction.size(), '0') + fraction;
    }
    return text;
}

int halfLifeDecimals(int dice)
{
    const double scatter = 5.3 / std::sqrt(static_cast<double>(std::max(dice, 1)));
    const int firstDigit = static_cast<int>(std::floor(-std::log10(scatter)));
    return std::clamp(firstDigit + 2, 1, 3);
}

std::string keptGameText(const KeptGames::Game& game, int decimals, std::string_view separator)
{
    return "Partie " + std::to_string(game.number) + " : " + halfLifeText(game.halfLife, decimals, separator);
}

std::string keptGamesSpreadText(const KeptGames& games, int decimals, std::string_view separator)
{
    if (games.empty())
        return {};
    const std::optional<Spread> spread = games.spread();
    if (!spread)
        return "Moyenne : — ; écart type : —";
    std::string text = "Moyenne : " + decimalText(spread->mean, decimals, separator) + " lancers ; écart type : "
        + (spread->count > 1 ? decimalText(spread->standardDeviation, decimals, separator) : kNone);
    if (spread->count < static_cast<int>(games.games().size()))
        text += " (sur " + std::to_string(spread->count) + (spread->count > 1 ? " parties)" : " partie)");
    return text;
}

std::string withKeptGames(std::string_view table, const KeptGames& games, int decimals,
                          std::string_view separator)
{
    if (games.empty())
        return std::string(table);
    std::vector<std::string_view> lines = linesOf(table);
    // The rows per throw end at the first empty line; what follows it (a
    // block of its own) stays as it is, after them.
    const auto blockEnd = std::find(lines.begin(), lines.end(), std::string_view());
    const std::vector<std::string_view> after(blockEnd, lines.end());
    lines.erase(blockEnd, lines.end());
    const std::size_t columns = lines.empty() ? 1 : 1 + std::count(lines[0].begin(), lines[0].end(), '\t');
    // A kept game may have gone on longer than the game shown: its rows start
    // with the throw number and leave the shown game's cells empty.
    const std::size_t rows = std::max(lines.size(), static_cast<std::size_t>(games.longestGame()) + 2);

    std::string text;
    for (std::size_t row = 0; row < rows; ++row) {
        if (row < lines.size())
            text += lines[row];
        else
            text += std::to_string(row - 1) + std::string(columns - 1, '\t');
        for (const KeptGames::Game& game : games.games()) {
            text += '\t';
            if (row == 0)
                text += "Partie " + std::to_string(game.number) + " : dés restants";
            else if (row - 1 < game.left.size())
                text += std::to_string(game.left[row - 1]);
        }
        text += '\n';
    }

    for (const std::string_view line : after)
        (text += line) += '\n';
    text += "\nPartie\tDemi-vie mesurée (lancers)\n";
    for (const KeptGames::Game& game : games.games())
        text += "Partie " + std::to_string(game.number) + '\t' + halfLifeText(game.halfLife, decimals, separator)
            + '\n';
    const std::optional<Spread> spread = games.spread();
    text += "Moyenne\t" + (spread ? decimalText(spread->mean, decimals, separator) : kNone) + '\n';
    text += "Écart type\t"
        + (spread && spread->count > 1 ? decimalText(spread->standardDeviation, decimals, separator) : kNone) + '\n';
    return text;
}

} // namespace kubalia
