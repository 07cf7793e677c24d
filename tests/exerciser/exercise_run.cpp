// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise_run.h"

#include "all_windows.h"
#include "application_setup.h"
#include "driver.h"
#include "navigator.h"
#include "random.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace kubalia::exerciser {
namespace {

void say(const QString& line)
{
    std::fputs(qPrintable(line + u'\n'), stdout);
    std::fflush(stdout);
}

} // namespace

int runExercise(int& argc, char** argv, std::uint64_t seed, int actions,
                const std::optional<QList<UserAction>>& replay)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    setUpApplication(app);
    QApplication::setQuitOnLastWindowClosed(false);

    // Dice and re-seeds follow the seed, so that a replay throws the same
    // dice: the clock a re-seed reads moves on at every reading.
    sharedRandom().seed(seed);
    sharedRandom().setClock([reading = seed] () mutable { return reading += 1000003; });

    Navigator& navigator = Navigator::instance();
    navigator.setQuitOnEnd(false);
    registerAllWindows(navigator);

    Driver::Report report{
        [](const UserAction& action) { say(QStringLiteral("ACTION ") + action.toText()); },
        [](const Failure& failure) {
            say(QStringLiteral("FAIL %1 %2").arg(failure.kind, failure.detail));
            // The state is broken: stop here rather than unwind through it.
            std::_Exit(3);
        },
        [](int performed) { say(QStringLiteral("DONE %1").arg(performed)); },
    };
    auto driver = replay ? std::make_unique<Driver>(*replay, report) : std::make_unique<Driver>(seed, actions, report);
    driver->start();
    return QApplication::exec();
}

} // namespace kubalia::exerciser
