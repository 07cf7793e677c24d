// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

namespace kubalia {

// The platform's system colours, read from the application palette.
QColor buttonFace();
QColor buttonText();
QColor windowText();
// The background of a window's contents, as text fields show it (white on a
// default desktop); not the grey of dialogs and buttons.
QColor windowBackground();

} // namespace kubalia
