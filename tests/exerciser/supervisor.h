// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "failure.h"
#include "user_action.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

namespace kubalia::exerciser {

// Runs the exercise in a child process, so that a crash, a sanitizer report
// or a freeze is caught like a broken invariant, and every replay starts from
// a freshly started program.
struct ChildResult {
    QList<UserAction> actions;      // as far as the child got
    std::optional<Failure> failure; // none: every action done, every check passed
    QString errorOutput;            // the child's standard error
};

struct ChildSettings {
    QString program;
    std::uint64_t seed = 1;
    int stallSeconds = 120; // no action for this long: the program froze
};

ChildResult runChild(const ChildSettings& settings, int actions);
ChildResult replayInChild(const ChildSettings& settings, const QList<UserAction>& actions);

// Writes an action list so that `--replay` reads it back.
bool writeActions(const QString& path, const QList<UserAction>& actions);
std::optional<QList<UserAction>> readActions(const QString& path, QString& error);

} // namespace kubalia::exerciser
