// SPDX-License-Identifier: GPL-3.0-or-later
// kubalia-exerciser: a seeded random user clicks, types and closes its way
// through every window while every invariant is checked after each action.
// A failure is replayed from fresh starts and shrunk to the fewest actions
// that still break the same invariant; those are printed, with the command
// that replays them.
#include "exercise_run.h"
#include "shrink.h"
#include "supervisor.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>

#include <cstdio>
#include <cstring>
#include <string>

using namespace kubalia::exerciser;

namespace {

// One executable plays two parts, chosen in main once the options are parsed. With --child it runs
// the actions in its own process; otherwise supervise hands its own path to the child runner, so a
// run that breaks off on a failure leaves the supervisor alive to shrink it. supervise keeps the
// kind and action list of the first failure, tries shorter lists in new children through
// shrinkFailure, and leaves the result in a file that --replay reads back. The supervisor exits
// with 0 when the invariants held, 1 after a failure and 2 for bad options or an unreadable replay
// file.
struct Options {
    std::uint64_t seed = 1;
    int actions = 2000;
    QString replayFile;
    bool child = false;
    bool shrink = true;
    int shrinkBudget = 250;
    int shrinkSeconds = 600;
    int stallSeconds = 120;
};

const char* const kUsage =
    "Usage: kubalia-exerciser [--seed N] [--actions N] [--replay FILE] [--no-shrink]\n"
    "                         [--shrink-budget N] [--shrink-seconds N] [--stall-seconds N]\n"
    "  --seed N           the seed of the actions and of the dice (1)\n"
    "  --actions N        how many random actions (2000)\n"
    "  --replay FILE      the actions listed in FILE instead, one per line\n"
    "  --no-shrink        report a failure without shrinking it\n"
    "  --shrink-budget N  at most N replays to shrink a failure (250)\n"
    "  --shrink-seconds N and at most N seconds (600)\n"
    "  --stall-seconds N  an action that runs this long is a freeze (120)\n";

// Stops at the first unknown option or bad value and returns false, leaving `o` partly filled, so
// the caller must not use it then. A --replay with nothing after it also ends in the last branch.
bool parse(int argc, char** argv, Options& o)
{
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        // Takes the next argument as the value and moves `i` past it, so the loop does not read it
        // again as an option.
        auto number = [&](auto& field) {
            if (!hasValue)
                return false;
            try {
                std::size_t used = 0;
                const std::string text = argv[++i];
                const unsigned long long value = std::stoull(text, &used);
                field = static_cast<std::remove_reference_t<decltype(field)>>(value);
                // stoull stops at the first non-digit and wraps a negative number instead of
                // throwing, hence both tests: "12x" uses 2 of 3 characters and is refused, and so
                // is "-3". An empty value throws before this line.
                return used == text.size() && text[0] != '-';
            } catch (const std::exception&) {
                return false;
            }
        };
        if (arg == "--child")
            o.child = true;
        else if (arg == "--no-shrink")
            o.shrink = false;
        else if (arg == "--seed") {
            if (!number(o.seed))
                return false;
        } else if (arg == "--actions") {
            // A leading minus is refused already; the sign test catches numbers that turn negative
            // in the int, such as 3000000000, which becomes -1294967296 where int has 32 bits.
            if (!number(o.actions) || o.actions < 0)
                return false;
        } else if (arg == "--shrink-budget") {
            if (!number(o.shrinkBudget))
                return false;
        } else if (arg == "--shrink-seconds") {
            if (!number(o.shrinkSeconds))
                return false;
        } else if (arg == "--stall-seconds") {
            if (!number(o.stallSeconds) || o.stallSeconds <= 0)
                return false;
        } else if (arg == "--replay" && hasValue)
            o.replayFile = QString::fromLocal8Bit(argv[++i]);
        else
            return false;
    }
    return true;
}

void print(const QString& text)
{
    std::fputs(qPrintable(text + u'\n'), stdout);
    // Flushed line by line, since a shrink can run for minutes and a piped stdout would hold the
    // text back until then.
    std::fflush(stdout);
}

// The offscreen platform's notes on what it cannot do are left out.
void printTail(const QString& text, int lines)
{
    QStringList all = text.split(u'\n', Qt::SkipEmptyParts);
    // Filtered before the tail is cut, so that these notes do not use up the `lines` allowed.
    all.removeIf([](const QString& line) { return line.startsWith(QLatin1String("This plugin does not support")); });
    if (all.isEmpty())
        return;
    print(QStringLiteral("--- last lines of the program's standard error ---"));
    // With 50 lines left and `lines` at 40 this starts at index 10; with 5 left the difference is
    // -35 and the signed max starts it at 0.
    for (qsizetype i = std::max<qsizetype>(0, all.size() - lines); i < all.size(); ++i)
        print(all[i]);
    print(QStringLiteral("---"));
}

int supervise(const Options& o, const std::optional<QList<UserAction>>& replay)
{
    ChildSettings settings{QCoreApplication::applicationFilePath(), o.seed, o.stallSeconds};
    QElapsedTimer clock;
    clock.start();
    // An empty list that is present still counts as a replay; only an absent one asks for random
    // actions.
    const ChildResult run = replay ? replayInChild(settings, *replay) : runChild(settings, o.actions);
    const double seconds = static_cast<double>(clock.elapsed()) / 1000.0;
    print(QStringLiteral("kubalia-exerciser: seed %1, %2 actions in %3 s")
              .arg(o.seed)
              .arg(run.actions.size())
              .arg(seconds, 0, 'f', 1));
    if (!run.failure) {
        print(QStringLiteral("every invariant held"));
        return 0;
    }
    const Failure failure = *run.failure;
    // The last three texts go in through one arg call, so a percent sign in an action or detail is
    // not taken for a placeholder. The list is empty when a check fails before the first action.
    print(QStringLiteral("FAILED after action %1 (%2): %3 %4")
              .arg(run.actions.size())
              .arg(run.actions.isEmpty() ? QStringLiteral("start") : run.actions.back().toText(), failure.kind,
                   failure.detail));
    printTail(run.errorOutput, 40);

    // The whole list is kept first, in case shrinking is cut short.
    const QString file = QDir::current().absoluteFilePath(QStringLiteral("exerciser-failure-seed-%1.txt").arg(o.seed));
    writeActions(file, run.actions);
    QList<UserAction> shortest = run.actions;
    int replays = 0;
    QElapsedTimer shrinking;
    shrinking.start();
    // True when these steps break the same invariant in a fresh child. Once the time is up it
    // answers false without starting one, so shrinkFailure keeps its current list and soon runs
    // through its remaining budget; a replay already under way is not interrupted.
    const auto sameFailure = [&](const std::vector<UserAction>& steps) {
        if (shrinking.elapsed() > qint64{o.shrinkSeconds} * 1000)
            return false;
        ++replays;
        const ChildResult again = replayInChild(settings, QList<UserAction>(steps.begin(), steps.end()));
        // Only the kind is compared, as the detail can hold counts and names that change with a
        // shorter list.
        return again.failure && again.failure->kind == failure.kind;
    };
    if (o.shrink && !shortest.isEmpty()) {
        const std::vector<UserAction> all(shortest.begin(), shortest.end());
        // shrinkFailure never tries the full list itself and takes for granted that it fails, so
        // that is established here. This replay is outside the budget but is counted: a budget of
        // 250 can report 251 replays.
        if (sameFailure(all)) {
            const auto shrunk = shrinkFailure<UserAction>(all, sameFailure, o.shrinkBudget);
            shortest = QList<UserAction>(shrunk.begin(), shrunk.end());
            print(QStringLiteral("shrunk from %1 to %2 actions in %3 replays")
                      .arg(run.actions.size())
                      .arg(shortest.size())
                      .arg(replays));
        } else {
            print(QStringLiteral("the failure did not come back on a replay from a fresh start: it depends on "
                                 "timing; the whole list follows"));
        }
    }
    // Writes over the whole list saved above under the same name, so a finished run leaves only
    // the shortest one found.
    const bool saved = writeActions(file, shortest);
    print(QStringLiteral("actions that reproduce it (%1):").arg(shortest.size()));
    for (const UserAction& action : shortest)
        print(QStringLiteral("  ") + action.toText());
    // The seed belongs to the command because the dice follow it even when the actions come from a
    // file.
    if (saved)
        print(QStringLiteral("replay: %1 --seed %2 --replay %3")
                  .arg(QCoreApplication::applicationFilePath())
                  .arg(o.seed)
                  .arg(file));
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    Options o;
    if (!parse(argc, argv, o)) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    std::optional<QList<UserAction>> replay;
    if (!o.replayFile.isEmpty()) {
        QString error;
        replay = readActions(o.replayFile, error);
        if (!replay) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(o.replayFile), qPrintable(error));
            return 2;
        }
    }
    // Must come before the QCoreApplication below: runExercise creates its own QApplication, and a
    // process can hold only one application object.
    if (o.child)
        return runExercise(argc, argv, o.seed, o.actions, replay);
    // Has to exist before supervise, which asks it for the path of the executable.
    QCoreApplication app(argc, argv);
    return supervise(o, replay);
}
