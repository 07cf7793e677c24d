// SPDX-License-Identifier: GPL-3.0-or-later
#include "kept_games.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace kubalia;

namespace {

// A game of 8 dice that stays whole for `throws` − 1 throws, then falls to
// `last`: it crosses 4 dice between its last two throws, in ln N at
// (throws − 1) + ln(8/4)/ln(8/2) = throws − 0,5 when `last` is 2.
std::vector<std::int32_t> game(int throws, std::int32_t last = 2)
{
    // Entries for throws 0 to `throws` − 1, so a history has `throws` + 1 numbers: game(3) is 8,
    // 8, 8, 2.
    std::vector<std::int32_t> left(static_cast<std::size_t>(throws), 8);
    left.push_back(last);
    return left;
}

} // namespace

// A game that never falls below half its dice has no half-life, yet it is kept and takes a number
// like the others.
TEST(KeptGames, KeepsPlayedGamesWithTheirHalfLives)
{
    KeptGames kept;
    // One entry is throw 0 alone. The refused game uses up no number: the first game kept below is
    // still number 1.
    EXPECT_FALSE(kept.keep(std::vector<std::int32_t>{8})) << "a game without a throw is not kept";
    EXPECT_TRUE(kept.empty());
    EXPECT_FALSE(kept.spread());

    ASSERT_TRUE(kept.keep(game(2)));    // 1,5
    ASSERT_TRUE(kept.keep({{8, 6, 5}})); // never below 4 dice
    ASSERT_TRUE(kept.keep(game(3)));    // 2,5
    ASSERT_TRUE(kept.keep(game(4)));    // 3,5
    ASSERT_TRUE(kept.keep(game(2, 0))); // the last die gone: 1 + (8 − 4)/8, in N
    ASSERT_EQ(kept.games().size(), 5u);
    const std::vector<std::optional<double>> halfLives{1.5, std::nullopt, 2.5, 3.5, 1.5};
    for (std::size_t i = 0; i < halfLives.size(); ++i) {
        EXPECT_EQ(kept.games()[i].number, static_cast<int>(i) + 1);
        EXPECT_EQ(kept.games()[i].halfLife.has_value(), halfLives[i].has_value()) << i;
        if (halfLives[i]) {
            EXPECT_DOUBLE_EQ(*kept.games()[i].halfLife, *halfLives[i]) << i;
        }
    }
    EXPECT_EQ(kept.games()[3].left, game(4));
    EXPECT_EQ(kept.longestGame(), 4);
    // 1,5 2,5 3,5 1,5: mean 2,25; squares 0,5625 0,0625 1,5625 0,5625 = 2,75 over 3.
    const std::optional<Spread> spread = kept.spread();
    ASSERT_TRUE(spread);
    // Four of the five games: 8, 6, 5 has no half-life, so it enters neither the mean nor the
    // divisor.
    EXPECT_EQ(spread->count, 4);
    EXPECT_DOUBLE_EQ(spread->mean, 2.25);
    EXPECT_NEAR(spread->standardDeviation, std::sqrt(2.75 / 3), 1e-15);

    kept.clear();
    EXPECT_TRUE(kept.empty());
    ASSERT_TRUE(kept.keep(game(2)));
    EXPECT_EQ(kept.games()[0].number, 1) << "cleared, the numbering starts again";
}

// One game more than the list holds drops the first. The others keep the numbers they were given,
// so the list runs from 2 to 11.
TEST(KeptGames, TheOldestLeavesFirst)
{
    KeptGames kept;
    for (int k = 1; k <= 11; ++k)
        ASSERT_TRUE(kept.keep(game(k))); // half-life k − 0,5
    ASSERT_EQ(static_cast<int>(kept.games().size()), KeptGames::kCapacity);
    for (int i = 0; i < KeptGames::kCapacity; ++i) {
        // Index i holds game i + 2, whose half-life is (i + 2) − 0,5 = i + 1,5.
        EXPECT_EQ(kept.games()[static_cast<std::size_t>(i)].number, i + 2);
        EXPECT_DOUBLE_EQ(*kept.games()[static_cast<std::size_t>(i)].halfLife, i + 1.5);
    }
    EXPECT_EQ(kept.longestGame(), 11);
    // 1,5 to 10,5: mean 6; squares 2·(0,25 + 2,25 + 6,25 + 12,25 + 20,25) = 82,5 over 9.
    const std::optional<Spread> spread = kept.spread();
    ASSERT_TRUE(spread);
    EXPECT_DOUBLE_EQ(spread->mean, 6.0);
    EXPECT_NEAR(spread->standardDeviation, std::sqrt(82.5 / 9), 1e-14);
}

TEST(KeptGames, DecimalsInTheUsersWay)
{
    struct Case {
        double value;
        int decimals;
        const char* separator;
        const char* text;
    };
    // 3,8449 and 3,8451 stand on either side of the tie, as 3,845 has no exact binary value. 0,999
    // carries into the whole part, 0 decimals drops the separator, and the Arabic separator takes
    // more than one byte in UTF-8.
    const Case cases[] = {
        {3.8449, 2, ",", "3,84"}, {3.8451, 2, ",", "3,85"}, {0.0053, 3, ",", "0,005"},
        {0.0004, 3, ",", "0,000"}, {10.5, 2, ".", "10.50"},  {2.0, 0, ",", "2"},
        {12.3456, 3, "٫", "12٫346"}, {0.999, 2, ",", "1,00"}, {-0.26, 1, ",", "-0,3"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(decimalText(c.value, c.decimals, c.separator), c.text) << c.value;

    // The scatter between games, 5,3/√N throws, to two significant digits
    // and no finer than a thousandth.
    const std::pair<int, int> decimals[] = {{20, 1}, {200, 2}, {1000, 2}, {10000, 3}, {1000000, 3}};
    // 5,3/√200 = 0,37 needs two places and 5,3/√10000 = 0,053 needs three; a million dice give
    // 0,0053, which would take four but stops at three.
    for (const auto& [dice, places] : decimals)
        EXPECT_EQ(halfLifeDecimals(dice), places) << dice;
}

TEST(KeptGames, TheWindowsLines)
{
    KeptGames kept;
    // No kept game gives an empty text; a kept game without a half-life gives dashes.
    EXPECT_EQ(keptGamesSpreadText(kept, 2, ","), "");
    kept.keep({{8, 6, 5}});
    EXPECT_EQ(keptGameText(kept.games()[0], 2, ","), "Partie 1 : —");
    EXPECT_EQ(keptGamesSpreadText(kept, 2, ","), "Moyenne : — ; écart type : —");
    kept.keep(game(3));
    EXPECT_EQ(keptGameText(kept.games()[1], 2, ","), "Partie 2 : 2,50");
    // The note in brackets tells how many games the mean rests on when some kept game has no
    // half-life: here one of two.
    EXPECT_EQ(keptGamesSpreadText(kept, 2, ","), "Moyenne : 2,50 lancers ; écart type : — (sur 1 partie)")
        << "one half-life has no deviation";
    kept.keep(game(2));
    kept.keep(game(4));
    // Three of the four kept games count: 2,5, 1,5 and 3,5 deviate by 0, −1 and 1, so √(2/2) = 1.
    EXPECT_EQ(keptGamesSpreadText(kept, 3, "."), "Moyenne : 2.500 lancers ; écart type : 1.000 (sur 3 parties)");
    kept.clear();
    kept.keep(game(2));
    kept.keep(game(3));
    // 1,5 and 2,5: deviation √(0,5) = 0,707.
    EXPECT_EQ(keptGamesSpreadText(kept, 2, ","), "Moyenne : 2,00 lancers ; écart type : 0,71");
}

TEST(KeptGames, TheCopiedTable)
{
    const std::string shown = "Lancer\tDés restants\tNombre de 6 à ce lancer\n0\t8\t0\n1\t4\t4\n";
    KeptGames kept;
    EXPECT_EQ(withKeptGames(shown, kept, 2, ","), shown) << "no game kept, the table as it was";

    kept.keep(game(2));        // 8 8 2: half-life 1,5
    kept.keep(game(3));        // 8 8 8 2: 2,5
    // Rows 2 and 3 go beyond the shown game. Its cells stay empty but their tabs are written,
    // which keeps the kept games' numbers under their own titles.
    EXPECT_EQ(withKeptGames(shown, kept, 2, ","),
              "Lancer\tDés restants\tNombre de 6 à ce lancer\tPartie 1 : dés restants\tPartie 2 : dés restants\n"
              "0\t8\t0\t8\t8\n"
              "1\t4\t4\t8\t8\n"
              "2\t\t\t2\t8\n"
              "3\t\t\t\t2\n"
              "\n"
              "Partie\tDemi-vie mesurée (lancers)\n"
              "Partie 1\t1,50\n"
              "Partie 2\t2,50\n"
              "Moyenne\t2,00\n"
              "Écart type\t0,71\n");

    // A block of its own after the rows per throw stays after them; a game
    // that never reached half its dice says so.
    KeptGames one;
    one.keep({{8, 6}});
    // The reverse case: the kept game is the shorter one and leaves an empty cell at throw 2. The
    // blank line ends the rows per throw, so "Pente" gains no column.
    EXPECT_EQ(withKeptGames("Lancer\tDés restants\n0\t8\n1\t3\n2\t1\n\nPente\t-0,5\n", one, 2, ","),
              "Lancer\tDés restants\tPartie 1 : dés restants\n"
              "0\t8\t8\n"
              "1\t3\t6\n"
              "2\t1\t\n"
              "\n"
              "Pente\t-0,5\n"
              "\n"
              "Partie\tDemi-vie mesurée (lancers)\n"
              "Partie 1\t—\n"
              "Moyenne\t—\n"
              "Écart type\t—\n");
}
