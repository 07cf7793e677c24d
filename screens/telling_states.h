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
// explain it. A window that is not listed is shown as it opens.
std::vector<ClickStep> tellingState(const QString& window);

} // namespace kubalia
