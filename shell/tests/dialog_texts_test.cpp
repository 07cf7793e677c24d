// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialog_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

using namespace kubalia;

namespace {

// A text as its label lays it out: one entry per line (a carriage return
// ends a line; two in a row leave an empty one).
std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> out(1);
    for (const char c : text)
        if (c == kLineBreak)
            out.emplace_back();
        else
            out.back() += c;
    return out;
}

bool startsWith(const std::string& line, std::string_view opening)
{
    return line.compare(0, opening.size(), opening) == 0;
}

bool holds(const std::string& text, std::string_view part)
{
    return text.find(part) != std::string::npos;
}

} // namespace

// The information window: what a teacher reads first (what the program is
// for, its two parts; the screen it was made for, the picture to click),
// each paragraph on its own line with an empty line where the design has one.
TEST(DialogTexts, InformationParagraphs)
{
    const IntroductionTexts t = introductionTexts();
    const std::vector<std::string> first = linesOf(t.label1);
    ASSERT_EQ(first.size(), 4u) << t.label1;
    EXPECT_TRUE(startsWith(first[0], "Ce logiciel est destiné à illustrer")) << first[0];
    EXPECT_TRUE(holds(first[0], "terminale S.")) << first[0];
    EXPECT_EQ(first[1], "");
    EXPECT_TRUE(startsWith(first[2], "Dans une premiére partie")) << first[2];
    EXPECT_TRUE(holds(first[2], "l'équiprobabilité du résultat du lancer d'un dé.")) << first[2];
    EXPECT_TRUE(startsWith(first[3], "Dans les parties suivantes")) << first[3];
    EXPECT_TRUE(holds(first[3], "un dé qui \"fait 6\" est sorti du jeu.")) << first[3];

    const std::vector<std::string> second = linesOf(t.label2);
    ASSERT_EQ(second.size(), 5u) << t.label2;
    EXPECT_TRUE(holds(second[0], "800x600 en 65536 couleurs (16 bits).")) << second[0];
    EXPECT_EQ(second[1], "");
    EXPECT_TRUE(holds(second[2], "en cliquant sur l'image ci-contre")) << second[2];
    EXPECT_EQ(second[3], "");
    EXPECT_TRUE(holds(second[4], "une résolution de 1024x768.")) << second[4];
}

// The About window: the address given goes into its box alone, announced by
// the paragraph that ends the text above it; the contact sentence puts the
// postal address on a line of its own.
TEST(DialogTexts, AboutParagraphsAroundTheAddress)
{
    const AboutTexts t = aboutTexts("https://exemple.fr/dl");
    EXPECT_EQ(t.text1, "https://exemple.fr/dl");
    EXPECT_FALSE(holds(t.label5_0, "exemple.fr"));
    EXPECT_FALSE(holds(t.label5_1, "exemple.fr"));
    const std::vector<std::string> lines = linesOf(t.label5_0);
    // Three paragraphs, and the empty one of the terms of distribution between
    // the last two.
    ASSERT_EQ(lines.size(), 7u) << t.label5_0;
    EXPECT_TRUE(startsWith(lines[0], "Ce logiciel est destiné à visualiser")) << lines[0];
    EXPECT_TRUE(holds(lines[2], "de la classe de terminale S")) << lines[2];
    for (const std::size_t empty : {1u, 3u, 4u, 5u})
        EXPECT_EQ(lines[empty], "") << "line " << empty;
    EXPECT_TRUE(startsWith(lines[6], "Pour obtenir les mises à jour de Kubalia")) << lines[6];
    EXPECT_TRUE(lines[6].ends_with("du logiciel :")) << lines[6];
    EXPECT_TRUE(holds(t.label5_1, "copier-coller vers votre navigateur")) << t.label5_1;

    const std::vector<std::string> contact = linesOf(aboutContactText("BP 7, 12345 Ville"));
    ASSERT_EQ(contact.size(), 3u);
    EXPECT_TRUE(holds(contact[0], "vous pouvez contacter l'auteur.")) << contact[0];
    EXPECT_EQ(contact[1], "Adresse postale : BP 7, 12345 Ville");
    EXPECT_TRUE(startsWith(contact[2], "Tout contact")) << contact[2];
}

// A release names its contact for what it is; a developer's build (no
// contact) says so instead of sending anyone to the example addresses.
TEST(DialogTexts, AboutContactSaysWhichKindOfBuild)
{
    EXPECT_EQ(aboutContactText("kubalia@exemple.test"),
              "Pour toute information, ou pour proposer une modification du logiciel, vous pouvez contacter l'auteur."
              "\rCourriel : kubalia@exemple.test\r"
              "Tout contact, par courrier ou par courriel, passe par le site Internet indiqué ci-dessus.");
    const std::string developer = aboutContactText("");
    EXPECT_NE(developer.find("Version de développement"), std::string::npos) << developer;
    EXPECT_EQ(developer.find("Adresse postale"), std::string::npos) << developer;
    EXPECT_EQ(developer.find("passe par le site"), std::string::npos) << developer;
}

// The update address is the site's downloads page, the one the site writes
// (telechargements.html); without a site, the example that says so.
TEST(DialogTexts, DownloadAddressIsTheSitesDownloadsPage)
{
    EXPECT_EQ(downloadAddress({"https://exemple.test/kubalia", "kubalia@exemple.test"}),
              "https://exemple.test/kubalia/telechargements.html");
    EXPECT_EQ(downloadAddress({"http://intranet.lycee", ""}), "http://intranet.lycee/telechargements.html");
    EXPECT_EQ(downloadAddress({"", ""}), kExampleDownloadAddress);
    const Distribution built = builtDistribution();
    EXPECT_EQ(downloadAddress(), downloadAddress(built));
    EXPECT_EQ(contactAddress(), built.contact);
}

// In the page, the address it was opened from, down to its folder; from a
// disk, the build's own.
TEST(DialogTexts, PageDownloadAddressIsThePagesFolder)
{
    const struct {
        std::string_view page, expected;
    } cases[] = {
        {"https://exemple.test/kubalia/app/index.html", "https://exemple.test/kubalia/app/"},
        {"https://exemple.test/kubalia/app/", "https://exemple.test/kubalia/app/"},
        {"https://exemple.test/kubalia/app/?essai#haut", "https://exemple.test/kubalia/app/"},
        {"https://exemple.test/a/b?x=/c/d", "https://exemple.test/a/"},
        {"http://127.0.0.1:8080", "http://127.0.0.1:8080/"},
        {"http://127.0.0.1:8080/", "http://127.0.0.1:8080/"},
        {"file:///media/cle/kubalia-1.8.1.html", "https://site.test/telechargements.html"},
        {"", "https://site.test/telechargements.html"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pageDownloadAddress(c.page, "https://site.test/telechargements.html"), c.expected) << c.page;
}

// The version is written with dashes: every dot, however many digits.
TEST(DialogTexts, AboutVersionLineDashesTheVersion)
{
    // Only the dots change; the five spaces and the month after the version are the same in both
    // results.
    EXPECT_EQ(aboutVersionLine("1.8.1"), "version 1-8-1     octobre 2006");
    EXPECT_EQ(aboutVersionLine("2.10.12"), "version 2-10-12     octobre 2006");
}

// The randomness help: its opening, then one line per window of the study,
// each a dash, with the one-in-six a teacher quotes.
TEST(DialogTexts, RandomnessHelpOneLinePerWindow)
{
    const std::vector<std::string> lines = linesOf(randomnessHelpText());
    ASSERT_EQ(lines.size(), 5u) << randomnessHelpText();
    EXPECT_TRUE(startsWith(lines[0], "On peut successivement étudier le lancer d'un seul dé")) << lines[0];
    EXPECT_EQ(lines[1], "");
    EXPECT_TRUE(startsWith(lines[2], "- Lors du lancer d'un seul dé,")) << lines[2];
    EXPECT_TRUE(holds(lines[2], ": 1 ; 2 ; 3 ; 4 ; 5 ou 6.")) << lines[2];
    EXPECT_TRUE(startsWith(lines[3], "- Lors du lancer de 100 dés,")) << lines[3];
    EXPECT_TRUE(holds(lines[3], "est 1/6 soit environ 16,67%.")) << lines[3];
    EXPECT_TRUE(startsWith(lines[4], "- Lors du tracé du \"diagramme en batons\"")) << lines[4];
}

// The decay help counts and lists what the decay windows study; with the
// program's three windows it is the design's sentence, as written there.
TEST(DialogTexts, DecaySituationsCountedAndListed)
{
    // Three entries give the count as a word, a comma after the first and "et" before the last.
    EXPECT_EQ(decaySituationsText({"avec 200 dés", "avec 1000 dés", "avec 1 millions de dés"}),
              "On peut étudier trois situations : avec 200 dés, avec 1000 dés et avec 1 millions de dés lancés "
              "simultanement.");
    // A fourth entry adds one more comma and changes the count to "quatre"; "et" still stands
    // before the last entry alone.
    EXPECT_EQ(decaySituationsText({"avec 200 dés", "avec 500 dés", "avec 1000 dés", "avec 1 millions de dés"}),
              "On peut étudier quatre situations : avec 200 dés, avec 500 dés, avec 1000 dés et avec 1 millions de "
              "dés lancés simultanement.");
    // One entry takes the singular "une situation", with neither comma nor "et".
    EXPECT_EQ(decaySituationsText({"avec 200 dés"}), "On peut étudier une situation : avec 200 dés lancés simultanement.");
}

TEST(DialogTexts, NoLineFeedAnywhere)
{
    const AboutTexts about = aboutTexts(downloadAddress());
    const IntroductionTexts intro = introductionTexts();
    for (const std::string& text : {intro.label1, intro.label2, about.label5_0, about.label5_1,
                                    aboutContactText(contactAddress()), randomnessHelpText()})
        EXPECT_EQ(text.find('\n'), std::string::npos) << text;
}
