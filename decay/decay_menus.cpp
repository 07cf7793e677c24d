// SPDX-License-Identifier: GPL-3.0-or-later
#include "decay_menus.h"

namespace kubalia {

// Returns a fixed description of three menus in which only two parts vary: targets.next goes into
// "&Suite", and targets.others becomes the whole entry list of the second menu, in the caller's
// order. An empty list leaves that menu without entries.
std::vector<MenuSpec> decayMenus(const DecayMenuTargets& targets)
{
    return {
        {QStringLiteral("mnuFichier"), QStringLiteral("&Fichier"),
         {{QStringLiteral("mnuSuite"), QStringLiteral("&Suite"), targets.next, false, QKeySequence(QStringLiteral("Ctrl+S"))},
          {QStringLiteral("mnuFichierQuitter"), QStringLiteral("&Quitter"), QStringLiteral("frmDepart")}}},
        {QStringLiteral("mnuNombreDes"), QStringLiteral("&Nombre de dés"), targets.others},
        {QStringLiteral("mnuAide"), QStringLiteral("&?"),
         {{QStringLiteral("mnuAideAide"), QStringLiteral("&Aide"), QStringLiteral("frmAide"), true},
          {QStringLiteral("mnuAideApropos"), QStringLiteral("&A Propos"), QStringLiteral("frmApropos"), true}}},
    };
}

} // namespace kubalia
