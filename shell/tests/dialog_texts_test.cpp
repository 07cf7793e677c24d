// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialog_texts.h"

#include <gtest/gtest.h>

using namespace kubalia;

// The paragraphs must be joined by carriage returns alone, in the order and
// with the empty lines that the windows show.
TEST(DialogTexts, InformationParagraphs)
{
    const IntroductionTexts t = introductionTexts();
    EXPECT_EQ(t.label1,
              "Ce logiciel est destiné à illustrer une partie du programme de sciences physiques de terminale S."
              "\r\r"
              "Dans une premiére partie, on peut étudier l'équiprobabilité du résultat du lancer d'un dé."
              "\r"
              "Dans les parties suivantes, on visualise l'évolution d'une population de dés au cours de lancers "
              "successifs. Lors de chaque lancer, un dé qui \"fait 6\" est sorti du jeu.");
    EXPECT_EQ(t.label2,
              "Ce logiciel a été concu pour fonctionner sous Windows 95-98 avec une résolution d'écran de 800x600 en "
              "65536 couleurs (16 bits)."
              "\r\r"
              "Si la résolution de votre écran est inférieure à ces valeurs, modifiez vos réglages en cliquant sur "
              "l'image ci-contre pour ouvrir la boite de dialogue de Windows."
              "\r\r"
              "Dans certains cas on peut utiliser d'autres réglages, notament passer à une résolution de 1024x768.");
}

TEST(DialogTexts, AboutParagraphsAroundTheAddress)
{
    const AboutTexts t = aboutTexts("https://exemple.fr/dl");
    EXPECT_EQ(t.label5_0,
              "Ce logiciel est destiné à visualiser l'évolution d'une population dont la probabilité de disparition "
              "est constante."
              "\r\r"
              "Ce logiciel a été créé pour illustrer une partie du programme de sciences physiques de la classe de "
              "terminale S"
              "\r\r"
              "\r\r"
              "Pour obtenir les mises à jour de Kubalia, consultez la page de téléchargement du site de diffusion du "
              "logiciel :");
    EXPECT_EQ(t.label5_1, "Sélectionner l'adresse ci-dessous, puis faire un copier-coller vers votre navigateur "
                          "Internet");
    EXPECT_EQ(t.text1, "https://exemple.fr/dl");

    EXPECT_EQ(aboutContactText("BP 7, 12345 Ville"),
              "Pour toute information, ou pour proposer une modification du logiciel, vous pouvez contacter l'auteur."
              "\rAdresse postale : BP 7, 12345 Ville\r"
              "Tout contact, par courrier ou par courriel, passe par le site Internet indiqué ci-dessus.");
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
    EXPECT_EQ(aboutVersionLine("1.8.1"), "version 1-8-1     octobre 2006");
    EXPECT_EQ(aboutVersionLine("2.10.12"), "version 2-10-12     octobre 2006");
}

TEST(DialogTexts, RandomnessHelpOneLinePerWindow)
{
    EXPECT_EQ(randomnessHelpText(),
              "On peut successivement étudier le lancer d'un seul dé pour montrer l'équiprobabilité des divers "
              "résultats puis faire de même avec 100 dés."
              "\r\r"
              "- Lors du lancer d'un seul dé, la représentation graphique qui est tracée représente le nombre "
              "(effectif) de chaque résultat possible (valeur du caractére) : 1 ; 2 ; 3 ; 4 ; 5 ou 6."
              "\r"
              "- Lors du lancer de 100 dés, on s'interresse aux nombre de dés qui affichent le même résultat. "
              "Statistiquement, la probabilité d'obtenir l'un des six résultats possibles est 1/6 soit environ 16,67%."
              "\r"
              "- Lors du tracé du \"diagramme en batons\", on trace la fréquence d'obtention d'un certain nombre de "
              "\"6\" en fonction du nombre de \"6\" obtenus lors de lancers, successifs et indépendants, de 100 dés.");
}

// The decay help counts and lists what the decay windows study; with the
// program's three windows it is the design's sentence, as written there.
TEST(DialogTexts, DecaySituationsCountedAndListed)
{
    EXPECT_EQ(decaySituationsText({"avec 200 dés", "avec 1000 dés", "avec 1 millions de dés"}),
              "On peut étudier trois situations : avec 200 dés, avec 1000 dés et avec 1 millions de dés lancés "
              "simultanement.");
    EXPECT_EQ(decaySituationsText({"avec 200 dés", "avec 500 dés", "avec 1000 dés", "avec 1 millions de dés"}),
              "On peut étudier quatre situations : avec 200 dés, avec 500 dés, avec 1000 dés et avec 1 millions de "
              "dés lancés simultanement.");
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
