// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

namespace kubalia {

// The platform's system colours, read from the application palette.
QColor buttonFace();
QColor buttonText();
QColor windowText();
QColor windowBackground();

} // namespace kubalia
