// SPDX-License-Identifier: GPL-3.0-or-later
#include "whole_program.h"

#include "all_windows.h"
#include "application_setup.h"
#include "dice_board.h"
#include "form.h"
#include "graphic_controls.h"
#include "navigator.h"
#include "random.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace kubalia {

// Needs a live QApplication, since qApp is dereferenced at once. The windows are registered last,
// when the quit settings and the seed are already in place.
void setUpWholeProgram()
{
    setUpApplication(*qApp);
    QApplication::setQuitOnLastWindowClosed(false);
    // With a fixed seed the shared generator gives the same sequence on each run, so a failing
    // throw can be repeated.
    sharedRandom().seed(2026);
    Navigator& navigator = Navigator::instance();
    navigator.setQuitOnEnd(false);
    registerAllWindows(navigator);
}

// Null means either that the navigator gave no window or that the window did not become active
// within Qt's default waiting time, so callers check the result before using it.
Form* openWindow(const QString& name)
{
    Form* form = Navigator::instance().switchTo(windowNamed(name).value());
    if (!form)
        return nullptr;
    form->activateWindow();
    if (!QTest::qWaitForWindowActive(form))
        return nullptr;
    return form;
}

QStringList visibleState(const QWidget* window)
{
    QStringList state;
    // isVisibleTo asks whether the control would show if the window did, so a window that is
    // itself hidden does not turn its controls to "hidden".
    const auto shown = [window](const QWidget* w) { return w->isVisibleTo(window) ? "shown" : "hidden"; };
    for (const QLabel* label : window->findChildren<QLabel*>())
        state << QStringLiteral("label %1 %2 %3").arg(label->objectName(), shown(label), label->text());
    for (const QPushButton* button : window->findChildren<QPushButton*>())
        state << QStringLiteral("button %1 %2 %3 %4")
                     .arg(button->objectName(), shown(button),
                          button->isEnabled() ? QStringLiteral("enabled") : QStringLiteral("disabled"), button->text());
    for (const QLineEdit* box : window->findChildren<QLineEdit*>())
        state << QStringLiteral("text box %1 %2 %3").arg(box->objectName(), shown(box), box->text());
    for (const LineControl* line : window->findChildren<LineControl*>())
        state << QStringLiteral("line %1 %2").arg(line->objectName(), line->isVisible() ? "shown" : "hidden");
    for (const ShapeControl* shape : window->findChildren<ShapeControl*>())
        state << QStringLiteral("shape %1 %2").arg(shape->objectName(), shape->isVisible() ? "shown" : "hidden");
    for (const DiceBoard* board : window->findChildren<DiceBoard*>()) {
        QStringList faces;
        for (int i = 0; i < board->cellCount(); ++i)
            faces << board->cellText(i);
        // A board whose cells read 3 and 5 ends in "3,5"; one without cells ends after its name.
        state << QStringLiteral("board %1 %2").arg(board->objectName(), faces.join(u','));
    }
    return state;
}

// An empty result means no fault was seen, but also covers a run cut short because a press left
// the window. The buttons are listed once, so one created by a later press is not tried, while
// visibility and enabled state are read when its turn comes. The window must not be null.
FaultsAfterPress pressEveryButton(Form* window, const std::function<QStringList()>& faultsNow,
                                  int settleMilliseconds)
{
    // Turns null if a press destroys the window, which stillShown tests before anything else.
    const QPointer<Form> form = window;
    const auto stillShown = [&form] { return form && Navigator::instance().current() == form; };
    const QList<QPushButton*> buttons = form->findChildren<QPushButton*>();
    for (QPushButton* button : buttons) {
        // The list holds plain pointers that die with the form, so this test must come before the
        // button is touched.
        if (!stillShown())
            break;
        if (!button->isVisible() || !button->isEnabled())
            continue;
        // Copied before the click, because the click may destroy the button.
        const QString name = button->objectName();
        QTest::mouseClick(button, Qt::LeftButton);
        if (settleMilliseconds > 0)
            QTest::qWait(settleMilliseconds);
        // Asked again after the wait: faultsNow may read the form, which must still exist and be
        // current.
        if (!stillShown())
            break;
        if (QStringList faults = faultsNow(); !faults.isEmpty())
            return {name, faults};
    }
    return {};
}

void addDialogRows()
{
    QTest::addColumn<QString>("dialog");
    // The name goes through "%s" so that a percent sign in it is not read as a format.
    for (const QString& name : Navigator::instance().dialogNames())
        QTest::addRow("%s", qPrintable(name)) << name;
}

ModalCloser::ModalCloser(std::function<void(QDialog&)> inspect)
    : inspect_(std::move(inspect))
{
    // Runs once the event loop has shown the dialog.
    timer_.setInterval(0);
    // A zero interval fires whenever the event loop has handled its pending events, also in the
    // nested loop of a running dialog. The timer repeats, so later dialogs are closed too, for as
    // long as this object lives.
    connect(&timer_, &QTimer::timeout, this, &ModalCloser::closeActiveDialog);
    timer_.start();
}

void ModalCloser::closeActiveDialog()
{
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    // Nothing is lost by returning here, as the next timeout looks again.
    if (!dialog || !dialog->isVisible())
        return;
    closed_ << dialog->objectName();
    // The inspector must run before reject, which hides the dialog and would change the visibility
    // it reads.
    if (inspect_)
        inspect_(*dialog);
    dialog->reject();
}

} // namespace kubalia
