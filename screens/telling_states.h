// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <vector>

namespace kubalia {

// One user action on the way to a window's telling state: a click on a
// button, `times` times over, each once the button is offered again (the
// one-die window rolls for a moment before it offers its buttons again).
struct ClickStep {
    QString button;
    int times = 1;
};

// What a window shows in the pictures: the state a teacher would stop at to
// explain it. A decay or comparison window of the table of studies that is
// not listed is thrown as the 1000-dice window is; any other window that is
// not listed is shown as it opens (and a study so is refused by the
// renderer: its picture would show nothing of it).
std::vector<ClickStep> tellingState(const QString& window);

} // namespace kubalia
