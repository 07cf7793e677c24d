// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "menu_spec.h"

namespace kubalia {

// The menu bar every decay window shares: "&Fichier" with "&Suite" and
// "&Quitter", "&Nombre de dés" with the moves to the other decay windows,
// "&?" with the decay help and the About window.
struct DecayMenuTargets {
    QString next; // "&Suite"
    std::vector<MenuEntrySpec> others;
};

std::vector<MenuSpec> decayMenus(const DecayMenuTargets& targets);

} // namespace kubalia
