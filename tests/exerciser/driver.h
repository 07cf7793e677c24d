// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "invariants.h"
#include "user_action.h"
#include "user_actor.h"

#include <QList>
#include <QObject>

#include <functional>
#include <optional>
#include <random>

namespace kubalia::exerciser {

// Runs a sequence of user actions on the real windows, one per turn of the
// event loop, checking every invariant before each action and after the last.
// A modal dialog opened by an action takes the next actions, as the user's
// would.
class Driver : public QObject {
    Q_OBJECT
public:
    struct Report {
        std::function<void(const UserAction&)> action;   // just before it is performed
        std::function<void(const Failure&)> failure;     // the run stops after it
        std::function<void(int actions)> done;           // every action performed, every check passed
    };

    // Random actions chosen from `seed`.
    Driver(std::uint64_t seed, int actions, Report report);
    // The given actions, in order.
    Driver(QList<UserAction> replay, Report report);

    void start();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void postStep();
    void step();
    void finish();
    bool failed(const std::optional<Failure>& failure);

    std::mt19937_64 choices_;
    int total_;
    std::optional<QList<UserAction>> replay_;
    Report report_;
    int performed_ = 0;
    bool stepPosted_ = false;
    bool stopped_ = false;
    int baseLoopLevel_ = -1;
    int deferrals_ = 0; // steps put off in a closing dialog's event loop
    ProgramState state_;
    UserAction last_;
    EndExpectation lastEnd_;
};

} // namespace kubalia::exerciser
