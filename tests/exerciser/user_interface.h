// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

class QAbstractButton;
class QAction;
class QTimer;
class QWidget;

namespace kubalia::exerciser {

// Where the user's input goes: the modal dialog on top, else the main window.
QWidget* inputWindow();

// What a user can reach in `window`, sorted by objectName so that a seed
// always picks the same control.
QList<QAbstractButton*> clickableButtons(QWidget* window);
QList<QAction*> menuEntries(QWidget* window);
QList<QTimer*> runningTimers(QWidget* window);

// Makes `window` the active window, as a click on it would.
void activate(QWidget* window);

} // namespace kubalia::exerciser
