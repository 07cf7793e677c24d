// SPDX-License-Identifier: GPL-3.0-or-later
#include "system_colors.h"

#include <QGuiApplication>
#include <QPalette>

namespace kubalia {

// Each function asks for the application palette again on every call, so a palette changed at run
// time shows in the next colour read.
QColor buttonFace() { return QGuiApplication::palette().color(QPalette::Button); }
QColor buttonText() { return QGuiApplication::palette().color(QPalette::ButtonText); }
QColor windowText() { return QGuiApplication::palette().color(QPalette::WindowText); }
QColor windowBackground() { return QGuiApplication::palette().color(QPalette::Base); }

} // namespace kubalia
