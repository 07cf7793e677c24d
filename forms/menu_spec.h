// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "window_ids.h"

#include <QKeySequence>
#include <QString>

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

} // namespace kubalia
