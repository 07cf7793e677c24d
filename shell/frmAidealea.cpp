// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmAidealea.h"

#include "controls.h"
#include "dialog_texts.h"

#include <QLabel>

namespace kubalia {

// Label4 is created empty, with its place already reserved: from 1620 it is 3645 high and ends at
// 5265, just above the next paragraph at 5340. The long help text has to fit in that height.
frmAidealea::frmAidealea(QWidget* parent)
    : HelpDialog({.name = "frmAidealea",
                  .caption = QStringLiteral("Caractère aléatoire du lancer de dés."),
                  .client = {9480, 6855},
                  .paragraphs = {
                      {"Label1(0)",
                       QStringLiteral("L'objectif de cette partie est de montrer le caractère aléatoire du résultat "
                                      "d'un dé ou d'un grand nombre de dés identiques."),
                       {1200, 0, 7095, 615}},
                      {"Label2(0)", QStringLiteral(" Les dés ont 6 faces qui ont une chance sur 6 de \"sortir\"."),
                       {1200, 720, 7095, 375}},
                      {"Label4", QString(), {720, 1620, 7935, 3645}},
                      contextMenuParagraph(QStringLiteral("de la fenêtre."), {720, 5340, 7935, 615}),
                  },
                  .okTop = 6060},
                 parent)
{
    // This can only run once the base constructor has created the labels. The lookup goes by
    // object name, so the name here must stay the same as in the list above.
    setLabelText(findChild<QLabel*>(QStringLiteral("Label4")), QString::fromStdString(randomnessHelpText()));
}

} // namespace kubalia
