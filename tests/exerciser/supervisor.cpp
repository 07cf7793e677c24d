// SPDX-License-Identifier: GPL-3.0-or-later
#include "supervisor.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>

namespace kubalia::exerciser {
namespace {

// A sanitizer report names the kind of fault; a shrunk replay must show the same.
QString sanitizerKind(const QString& errors)
{
    // A line "ERROR: AddressSanitizer: heap-use-after-free" gives
    // "AddressSanitizer:heap-use-after-free"; the rest of the report, which differs from run to
    // run, is left out.
    static const QRegularExpression report(QStringLiteral("ERROR: (\\w+Sanitizer): ([\\w-]+)"));
    if (const auto m = report.match(errors); m.hasMatch())
        return m.captured(1) + u':' + m.captured(2);
    // These reports lack the heading matched above, so they share one fixed name. With both in the
    // text, the headed one names the failure.
    if (errors.contains(QLatin1String("runtime error:")))
        return QStringLiteral("UndefinedBehaviorSanitizer");
    return {};
}

// Starts the program with the seed and modeArgs, gathers its standard output line by line, and
// judges how it ended only once it is no longer running.
ChildResult runWith(const ChildSettings& settings, const QStringList& modeArgs)
{
    ChildResult result;
    // Declared before the process, so the directory is removed only after the QProcess is
    // destroyed.
    QTemporaryDir scratch;
    const QString errorPath = scratch.filePath(QStringLiteral("stderr.txt"));
    QProcess child;
    child.setProgram(settings.program);
    child.setArguments(QStringList{QStringLiteral("--child"), QStringLiteral("--seed"), QString::number(settings.seed)} +
                       modeArgs);
    child.setStandardErrorFile(errorPath);
    child.start();
    if (!child.waitForStarted()) {
        result.failure = Failure{QStringLiteral("not-started"), child.errorString()};
        return result;
    }

    // A read may end in the middle of a line: "ACTION cl" stays here until the rest and its
    // newline arrive. Decoding whole lines also keeps a split UTF-8 character intact.
    QByteArray pending;
    bool done = false;
    const auto readLines = [&] {
        pending += child.readAllStandardOutput();
        qsizetype end;
        while ((end = pending.indexOf('\n')) >= 0) {
            const QString line = QString::fromUtf8(pending.left(end));
            pending.remove(0, end + 1);
            if (line.startsWith(QLatin1String("ACTION "))) {
                if (auto action = UserAction::fromText(line.mid(7)))
                    result.actions << *action;
            } else if (line.startsWith(QLatin1String("FAIL "))) {
                // "FAIL a b c" gives "a" and "b c". Without a space indexOf returns -1, and
                // left(-1) is the whole text.
                const QString rest = line.mid(5);
                const qsizetype space = rest.indexOf(u' ');
                result.failure = Failure{rest.left(space), space < 0 ? QString() : rest.mid(space + 1)};
            } else if (line.startsWith(QLatin1String("DONE "))) {
                done = true;
            }
        }
    };
    while (child.state() != QProcess::NotRunning) {
        // False means a timeout or an ended process, which the state check below tells apart.
        // Output of whatever kind restarts the stall clock.
        if (child.waitForReadyRead(settings.stallSeconds * 1000)) {
            readLines();
            continue;
        }
        if (child.state() == QProcess::NotRunning)
            break;
        child.kill();
        child.waitForFinished();
        // Takes in what arrived before the kill, so the last actions announced are in the list.
        // The freeze is set afterwards and replaces a FAIL read here.
        readLines();
        result.failure = Failure{QStringLiteral("freeze"),
                                 QStringLiteral("no progress for %1 s after the last action").arg(settings.stallSeconds)};
        break;
    }
    // Output can remain after the process has ended; a DONE left unread would turn a good run into
    // "no-end".
    readLines();

    QFile errors(errorPath);
    if (errors.open(QIODevice::ReadOnly))
        result.errorOutput = QString::fromUtf8(errors.readAll());
    if (result.failure)
        return result;
    // The order matters: a sanitizer that aborts or sets its own exit code would otherwise be
    // filed as a plain crash or exit, and exitCode() means something only after a normal exit.
    const QString sanitizer = sanitizerKind(result.errorOutput);
    if (!sanitizer.isEmpty())
        result.failure = Failure{sanitizer, QStringLiteral("reported on standard error")};
    else if (child.exitStatus() == QProcess::CrashExit)
        result.failure = Failure{QStringLiteral("crash"), QStringLiteral("the program crashed")};
    else if (child.exitCode() != 0)
        result.failure = Failure{QStringLiteral("exit-%1").arg(child.exitCode()), QStringLiteral("the program failed")};
    else if (!done)
        result.failure = Failure{QStringLiteral("no-end"), QStringLiteral("the run stopped before its last action")};
    return result;
}

} // namespace

ChildResult runChild(const ChildSettings& settings, int actions)
{
    return runWith(settings, {QStringLiteral("--actions"), QString::number(actions)});
}

ChildResult replayInChild(const ChildSettings& settings, const QList<UserAction>& actions)
{
    QTemporaryDir scratch;
    const QString path = scratch.filePath(QStringLiteral("actions.txt"));
    if (!writeActions(path, actions))
        return {{}, Failure{QStringLiteral("not-started"), QStringLiteral("cannot write %1").arg(path)}, {}};
    return runWith(settings, {QStringLiteral("--replay"), path});
}

bool writeActions(const QString& path, const QList<UserAction>& actions)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return false;
    QTextStream out(&file);
    for (const UserAction& action : actions)
        out << action.toText() << '\n';
    // The stream and the file buffer separately, so both are flushed and checked; a write that
    // fails late still returns false.
    out.flush();
    return out.status() == QTextStream::Ok && file.flush();
}

std::optional<QList<UserAction>> readActions(const QString& path, QString& error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        error = file.errorString();
        return std::nullopt;
    }
    QList<UserAction> actions;
    int lineNumber = 0;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        // Counts blank and # lines too, so the number in the error matches the file.
        ++lineNumber;
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const auto action = UserAction::fromText(line);
        // One unreadable line rejects the whole list, whereas runWith skips such a line. A file
        // with no actions gives an empty list, not nullopt.
        if (!action) {
            error = QStringLiteral("line %1: %2").arg(lineNumber).arg(line);
            return std::nullopt;
        }
        actions << *action;
    }
    return actions;
}

} // namespace kubalia::exerciser
