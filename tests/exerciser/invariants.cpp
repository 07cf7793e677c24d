// SPDX-License-Identifier: GPL-3.0-or-later
#include "invariants.h"

#include "form.h"
#include "navigator.h"
#include "window_checks.h"

#include <QApplication>
#include <QDialog>


namespace kubalia::exerciser {
namespace {

// Sorts the visible top-level windows into main windows and dialogs, then holds them against the
// navigator's current window and the state the driver recorded. The checks run in a fixed order
// and the first broken rule is returned, so later ones can rely on earlier ones, and the
// per-window checks come last, on a window known to be the only main one shown. Shrinking compares
// the kind strings, so changing the order can change which failure a run reports.
QString names(const QList<QWidget*>& windows)
{
    QStringList list;
    for (const QWidget* w : windows)
        list << w->objectName();
    return list.join(QLatin1String(", "));
}

// Only these four counters are compared; another field of Module1 has to be added here to be
// watched under a dialog.
bool sameState(const Module1& a, const Module1& b)
{
    return a.NbLancer == b.NbLancer && a.Nb6 == b.Nb6 && a.Nb6DernierLancer == b.Nb6DernierLancer &&
           a.Nb10 == b.Nb10;
}

} // namespace

std::optional<Failure> checkInvariants(const ProgramState& state)
{
    Form* current = Navigator::instance().current();
    QList<QWidget*> mainWindows;
    QList<QWidget*> dialogs;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // A closed window can still be listed until it is deleted, so hidden ones do not count.
        if (!w->isVisible())
            continue;
        if (qobject_cast<Form*>(w))
            mainWindows << w;
        else if (qobject_cast<QDialog*>(w))
            dialogs << w;
    }

    // Returns in either case, because the checks below would report the missing main window of an
    // ended program as a failure.
    if (state.ended) {
        if (current || !mainWindows.isEmpty() || !dialogs.isEmpty())
            return Failure{QStringLiteral("window-after-end"),
                           QStringLiteral("the program ended but windows are still open: %1 %2")
                               .arg(names(mainWindows), names(dialogs))};
        return std::nullopt;
    }
    if (!current)
        return Failure{QStringLiteral("no-main-window"), QStringLiteral("no main window is open")};
    // The size is tested first, so front() is not called on an empty list, as when the current
    // window is hidden.
    if (mainWindows.size() != 1 || mainWindows.front() != current)
        return Failure{QStringLiteral("main-window-count"),
                       QStringLiteral("%1 main windows shown (%2) while %3 is current")
                           .arg(mainWindows.size())
                           .arg(names(mainWindows), current->objectName())};
    for (QWidget* dialog : dialogs) {
        if (!dialog->isModal())
            return Failure{QStringLiteral("modeless-dialog"),
                           QStringLiteral("dialog %1 is not modal").arg(dialog->objectName())};
    }
    if (dialogs.size() > 0 && !QApplication::activeModalWidget())
        return Failure{QStringLiteral("stray-dialog"),
                       QStringLiteral("dialog %1 is shown but takes no input").arg(names(dialogs))};

    // A dialog changes nothing in the window under it.
    if (state.underDialog && QApplication::activeModalWidget() && !sameState(*state.underDialog, module1()))
        return Failure{QStringLiteral("dialog-changed-state"),
                       QStringLiteral("the shared counters changed under a dialog over %1").arg(current->objectName())};

    return checkWindow(current);
}

} // namespace kubalia::exerciser
