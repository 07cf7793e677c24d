// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "window_ids.h"

#include <QKeySequence>
#include <QString>

#include <optional>
#include <variant>
#include <vector>

namespace kubalia {

class Form;

// One menu entry: a window switch to `target`, or a modal dialog when it
// names a dialog.
struct MenuEntrySpec {
    QString name;
    QString caption;
    std::variant<WindowId, DialogId> target;
    QKeySequence shortcut = {};
};

struct MenuSpec {
    QString name;
    QString caption;
    std::vector<MenuEntrySpec> entries;
};

// Builds a window's menu bar from its table.
void addMenus(Form& form, const std::vector<MenuSpec>& menus);

// What differs between the study windows' menu bars. Every study window has
// "&Fichier" with "&Suite" (Ctrl+S, only when the study has a next window)
// and "&Quitter" back to the start window, "&Nombre de dés" with the study's
// other windows, and "&?" with the study's own help and the About window.
struct StudyMenus {
    std::optional<WindowId> next; // "&Suite" leads here; no such entry when none
    // The randomness windows of a hundred dice name this menu "mnuAléas".
    QString numberOfDiceName = QStringLiteral("mnuNombreDes");
    std::vector<MenuEntrySpec> numberOfDice;
    DialogId help; // the study's help dialog
};

std::vector<MenuSpec> studyMenus(const StudyMenus& study);

} // namespace kubalia
