// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmAideDiversDes.h"

namespace kubalia {

// Everything is handed to HelpDialog, so the body is empty. All the texts are fixed: the 6 and 10
// faces, the million dice of each type and the total of 2 million are prose, not read from the
// study, and must be edited here if the study changes. Label4 holds the longest text and gets a
// wider rectangle than the others, 7935 from a left edge of 720. It ends at 2400 + 1575 = 3975,
// above the next paragraph at 4080, which itself ends at 4920, above the OK button at 5160.
frmAideDiversDes::frmAideDiversDes(QWidget* parent)
    : HelpDialog({.name = "frmAideDiversDes",
                  .caption = QStringLiteral("Quelques précisions sur la comparaison des divers types de dés"),
                  .client = {9480, 5820},
                  .paragraphs = {
                      {"Label1(0)",
                       QStringLiteral("L'objectif de ce logiciel est de visualiser la décroissance d'un nombre "
                                      "d'objets représentés par des dés qui sortent du jeu."),
                       {1200, 0, 7095, 615}},
                      {"Label2(0)", QStringLiteral("- Les dés à 6 faces qui ont une chance sur 6 de quitter le jeu."),
                       {1200, 1080, 7095, 375}},
                      {"Label2(1)", QStringLiteral("- Les dés à 10 faces qui ont une chance sur 10 de quitter le jeu."),
                       {1200, 1440, 7095, 375}},
                      {"Label4",
                       QStringLiteral("L'étude est faite avec un million de dés de chaque type au départ. Il faut "
                                      "traiter les calculs pour 2 millions de dés... Cela peut prendre un certain "
                                      "temps car il s'agit de 2 millions de tirages aléatoire et pas d'une "
                                      "constructions suivant un modéle théorique qui serait elle beaucoup plus "
                                      "rapide."),
                       {720, 2400, 7935, 1575}},
                      contextMenuParagraph(QStringLiteral("et tracer la courbe théorique."), {1200, 4080, 7215, 840}),
                  },
                  .okTop = 5160},
                 parent)
{
}

} // namespace kubalia
