// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace kubalia {

// The entries of a decay window's right-click menu that the lesson adds.
inline const QString kLnEntry = QStringLiteral("mnuEchelleLog");
inline const QString kLawEntry = QStringLiteral("mnuCourbeTheorique");
// Turns one of those entries on or off, as its click would; false when the
// window has no such entry.
bool setEntry(QWidget& window, const QString& entry, bool on);

// Every text the lesson shows in the window (the fit, λ, the measured
// half-life) that covers another control beside it: a counter, a caption, a
// button, the axis's titles and numbers, the board, or another such text.
// One line each.
QStringList textsCoveringControls(const QWidget& window);

} // namespace kubalia
