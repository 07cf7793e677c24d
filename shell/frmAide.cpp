// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmAide.h"

namespace kubalia {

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
                       QStringLiteral("On peut étudier trois situations : avec 200 dés, avec 1000 dés et avec 1 "
                                      "millions de dés lancés simultanement."),
                       {1200, 3120, 7215, 825}},
                      contextMenuParagraph(QStringLiteral("et tracer la courbe théorique."), {1200, 4080, 7215, 840}),
                  },
                  .okTop = 5160},
                 parent)
{
}

} // namespace kubalia
