// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

class QWidget;

namespace kubalia {

// Every text of a window that a person cannot read whole: a label's or a
// button's text larger than the control, or running past the window's edge.
// One line per text, naming the control and how many pixels are missing.
QStringList clippedTexts(const QWidget& window);

} // namespace kubalia
