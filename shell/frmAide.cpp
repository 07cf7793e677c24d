// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmAide.h"

#include "dialog_texts.h"
#include "studies.h"

#include <string_view>
#include <vector>

namespace kubalia {
namespace {

// The decay windows, as the table of studies lists them.
QString situations()
{
    // Studies without a help text are skipped: a string_view cannot be made from a null pointer.
    // The others keep the order of the table, which becomes their order in the sentence, and their
    // number gives the count written there.
    std::vector<std::string_view> mentions;
    for (const Study& study : studies())
        if (study.helpMention)
            mentions.push_back(study.helpMention);
    return QString::fromStdString(decaySituationsText(mentions));
}

} // namespace

// Label4 is built from the table of studies each time the dialog is created, so a study added
// there with a help text appears here unaided. Rectangles are left, top, width and height, stacked
// by hand: Label4 starts at 3120 and is 825 high, so it ends at 3945, above the next paragraph at
// 4080. That one ends at 4920, above the OK button at 5160. A longer text needs a taller rectangle
// and everything below it moved down.
frmAide::frmAide(QWidget* parent)
    : HelpDialog({.name = "frmAide",
                  .caption = QStringLiteral("Quelques conseils"),
                  .client = {9480, 5820},
                  .paragraphs = {
                      {"Label1(0)",
                       QStringLiteral("L'objectif de cette partie du logiciel est de visualiser la décroissance d'un "
                                      "nombre d'objets représentés par des dés qui sortent du jeu."),
                       // Three lines at Arial 12: one more than a two-line label holds.
                       {1200, 0, 7095, 840}},
                      {"Label2(0)",
                       QStringLiteral("Pour sortir du jeu, un dé doit \"faire 6\". L'instant auquel on va obtenir un 6 "
                                      "ne peut pas être prévu mais la probabilité d'obtenir un 6 est constante : on a "
                                      "une chance sur 6 pour chaque dé lors de chaque lancer."),
                       {1200, 1080, 7095, 1245}},
                      {"Label3", QStringLiteral("Un dé sorti du jeu change de couleur."), {1200, 2400, 7215, 375}},
                      {"Label4",
                       situations(),
                       {1200, 3120, 7215, 825}},
                      contextMenuParagraph(QStringLiteral("et tracer la courbe théorique."), {1200, 4080, 7215, 840}),
                  },
                  .okTop = 5160},
                 parent)
{
}

} // namespace kubalia
