// SPDX-License-Identifier: GPL-3.0-or-later
#include "menu_spec.h"

#include "form.h"
#include "navigator.h"

#include <QPointer>

namespace kubalia {

// Builds a window's menus from a table, in its order: a triggered entry has the Navigator either
// show a dialog for this window or switch to another one.
void addMenus(Form& form, const std::vector<MenuSpec>& menus)
{
    QPointer<Form> window(&form);
    for (const MenuSpec& menu : menus) {
        QMenu* created = form.addMenu(menu.name, menu.caption);
        for (const MenuEntrySpec& entry : menu.entries) {
            // Both lambdas copy the id out of the entry, so the table need not outlive this call.
            if (const auto* dialog = std::get_if<DialogId>(&entry.target))
                form.addEntry(created, entry.name, entry.caption,
                              [window, target = *dialog] { Navigator::instance().showDialog(target, window.data()); },
                              entry.shortcut);
            else
                form.addEntry(created, entry.name, entry.caption,
                              [target = std::get<WindowId>(entry.target)] { Navigator::instance().switchTo(target); },
                              entry.shortcut);
        }
    }
}

} // namespace kubalia
