// SPDX-License-Identifier: GPL-3.0-or-later
#include "choice_settings.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kubalia;

using Parameters = std::map<std::string, std::string>;

// Keys absent from the map keep their defaults, so each case names just the settings it changes.
TEST(ChoiceSettingsLink, GoodParametersGiveTheirSettings)
{
    const auto twelve = choiceFromParameters({{"n0", "5000"}, {"faces", "12"}, {"duree", "1"}, {"unite", "h"}});
    ASSERT_TRUE(twelve);
    EXPECT_EQ(*twelve, (ChoiceSettings{.dice = 5000, .faces = 12, .throwDuration = 1, .unit = TimeUnit::hour, .nucleus = {}}));

    // The die comes from the inverse of p: 1/0.02 = 50 faces. The decimal separator in a link is
    // the point.
    const auto byP = choiceFromParameters({{"p", "0.02"}});
    ASSERT_TRUE(byP);
    EXPECT_EQ(byP->faces, 50);
    EXPECT_EQ(byP->dice, 1000); // the window's default

    // The nucleus alone fixes die, unit and duration: ten faces, and 5730 × ln(10/9) / ln 2 =
    // 870.98 years a throw.
    const auto carbon = choiceFromParameters({{"n0", "200"}, {"noyau", "c14"}});
    ASSERT_TRUE(carbon);
    EXPECT_EQ(carbon->nucleus, Nucleus::carbon14);
    EXPECT_EQ(carbon->faces, 10);
    EXPECT_EQ(carbon->unit, TimeUnit::year);
    EXPECT_NEAR(carbon->throwDuration, 870.98, 0.01);

    // An empty map is accepted and gives the defaults; a refusal would be an empty optional and
    // fail here.
    EXPECT_EQ(choiceFromParameters({}), ChoiceSettings{});
}

TEST(ChoiceSettingsLink, EverySettingComesBackFromItsPairs)
{
    // 1000 and 150 faces exceed the 100 that "faces" accepts, so these dice must come back through
    // p, whose inverse has to round to the same whole number.
    const ChoiceSettings cases[] = {
        {.dice = 5000, .faces = 12, .throwDuration = 1, .unit = TimeUnit::hour, .nucleus = {}},
        {.dice = 10'000'000, .faces = 6, .throwDuration = 1, .unit = TimeUnit::none, .nucleus = {}},
        {.dice = 1, .faces = 1000, .throwDuration = 1, .unit = TimeUnit::none, .nucleus = {}}, // from a typed p = 0,001
        {.dice = 77, .faces = 150, .throwDuration = 1, .unit = TimeUnit::none, .nucleus = {}},
        {.dice = 3000, .faces = 2, .throwDuration = 0.25, .unit = TimeUnit::second, .nucleus = {}},
    };
    for (const ChoiceSettings& s : cases) {
        const auto pairs = parametersOf(s);
        // Building the map drops the order of the pairs and would keep just the first of a
        // repeated key.
        const auto back = choiceFromParameters(Parameters(pairs.begin(), pairs.end()));
        ASSERT_TRUE(back) << s.dice << " " << s.faces;
        EXPECT_EQ(*back, s);
    }
    // A nucleus travels as its key alone.
    const auto pairs = parametersOf(*choiceFromParameters({{"n0", "400"}, {"noyau", "u238"}}));
    // Comparing vectors checks the order too. Faces, duration and unit must stay out, since a
    // nucleus sent with "faces" is refused.
    EXPECT_EQ(pairs, (std::vector<std::pair<std::string, std::string>>{{"n0", "400"}, {"noyau", "u238"}}));
}

TEST(ChoiceSettingsLink, HostileOrWrongValuesAreRefusedWhole)
{
    // The bad durations carry a valid unit, so the number itself causes the refusal; 1e400
    // overflows a double.
    const Parameters refused[] = {
        {{"n0", "99999999999999999999999"}}, // huge
        {{"n0", "10000001"}},
        {{"n0", "-5"}},
        {{"n0", "0"}},
        {{"faces", "nan"}},
        {{"p", "nan"}},
        {{"p", "inf"}},
        {{"p", "0.3"}},                      // not 1/k
        {{"faces", "101"}},
        {{"faces", "12"}, {"p", "0.5"}},     // two answers for one die
        {{"duree", "-1"}, {"unite", "s"}},
        {{"duree", "1e400"}, {"unite", "s"}},
        {{"duree", "2"}},                    // a duration of nothing
        {{"unite", "parsec"}},
        {{"n0", "<script>alert(1)</script>"}},
        {{"n0", "%3Cb%3E"}},
        {{"n0", "5000&faces=12"}},
        {{"noyau", "plutonium"}},
        {{"noyau", "c14"}, {"faces", "6"}},  // a nucleus sets its own die
        {{"couleur", "rouge"}},              // nothing the window knows
        {{"n0", std::string(5000, '1')}},
        {{"n0", ""}},
    };
    // The map sorts its keys, so a failing nucleus-and-faces case is reported as "faces=6". The
    // cut at 30 characters keeps the 5000-digit value readable.
    for (const Parameters& p : refused)
        EXPECT_FALSE(choiceFromParameters(p)) << p.begin()->first << "=" << p.begin()->second.substr(0, 30);
}
