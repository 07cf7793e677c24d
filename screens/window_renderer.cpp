// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_renderer.h"

#include "form.h"
#include "navigator.h"
#include "studies.h"
#include "telling_states.h"
#include "text_fit.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace kubalia {
namespace {

// Long enough for the one-die window's roll (ten ticks of 30 ms) on a busy machine.
constexpr int kWaitMilliseconds = 10000;

void complain(const QString& message)
{
    std::fprintf(stderr, "kubalia-screens: %s\n", qPrintable(message));
}

// A null button counts as not offered, so the result of a failed lookup can be passed straight in.
bool offered(const QPushButton* button)
{
    return button && button->isVisible() && button->isEnabled();
}

} // namespace

WindowRenderer::WindowRenderer(QDir output)
    : output_(std::move(output))
{
}

// Plays the telling state click by click and saves the window only once every step has gone
// through; the first step that fails ends it with no picture written.
bool WindowRenderer::renderWindow(const QString& name)
{
    // Every row of the table of studies is pictured thrown: a new randomness
    // window with no telling state would be pictured empty, which is no
    // picture of it.
    const std::vector<ClickStep> steps = tellingState(name);
    const std::vector<Study>& table = studies();
    const bool study
        = std::any_of(table.begin(), table.end(), [&](const Study& row) { return nameOf(row.id) == name; });
    if (steps.empty() && study) {
        complain(name + QStringLiteral(" is a study with no telling state (screens/telling_states.cpp)"));
        return false;
    }
    // Held by a QPointer because a click may lead to the form's deletion: the pointer then reads
    // null instead of dangling.
    QPointer<Form> form = Navigator::instance().switchTo(windowNamed(name).value());
    if (!form || !QTest::qWaitForWindowExposed(form)) {
        complain(name + QStringLiteral(" cannot be shown"));
        return false;
    }
    for (const ClickStep& step : steps) {
        for (int i = 0; i < step.times; ++i) {
            QPointer<QPushButton> button = form->findChild<QPushButton*>(step.button);
            // qWaitFor keeps handling events while it waits, so timers behind a roll go on
            // running, and it returns as soon as the button is offered. The button is looked up
            // afresh for each click.
            if (!QTest::qWaitFor([&] { return offered(button); }, kWaitMilliseconds)) {
                complain(QStringLiteral("%1: %2 is not offered for click %3").arg(name, step.button).arg(i + 1));
                return false;
            }
            button->click();
            // Tested right after the click, before the form is used again for the next lookup.
            if (!form || Navigator::instance().current() != form) {
                complain(QStringLiteral("%1: %2 left the window").arg(name, step.button));
                return false;
            }
        }
        // The last click may start a roll: wait until its button is offered again.
        QPointer<QPushButton> last = form->findChild<QPushButton*>(step.button);
        // Unlike before a click, a button that no longer exists passes here: there is nothing left
        // to wait for. A step of 3 clicks thus waits before each one and once more after the
        // third.
        if (!QTest::qWaitFor([&] { return !last || offered(last); }, kWaitMilliseconds)) {
            complain(QStringLiteral("%1: %2 is not offered again").arg(name, step.button));
            return false;
        }
    }
    return save(*form, name);
}

// Works from two sides: a timer watches for the modal dialog, saves it and rejects it, while a
// local event loop keeps events flowing until the dialog's finished signal ends it.
bool WindowRenderer::renderDialog(const QString& name)
{
    Navigator& navigator = Navigator::instance();
    // A window that is already open stays behind the dialog; the start window is opened only when
    // there is none.
    if (!navigator.current())
        navigator.switchTo(WindowId::frmDepart);
    bool saved = false;
    QElapsedTimer waiting;
    waiting.start();
    QTimer grabber;
    grabber.setInterval(0);
    QObject::connect(&grabber, &QTimer::timeout, &grabber, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        const bool exposed = dialog->windowHandle() && dialog->windowHandle()->isExposed();
        // Not on screen yet: a later tick tries again. After the time limit the dialog is closed
        // unsaved, so that the loop below can end.
        if (!exposed && waiting.elapsed() < kWaitMilliseconds)
            return;
        // Stopped first, so that no further tick takes the same dialog twice.
        grabber.stop();
        saved = exposed && save(*dialog, name);
        dialog->reject();
    });
    grabber.start();
    // The renderer waits for what a user would look at; the program never does.
    if (QPointer<QDialog> dialog = navigator.showDialog(dialogNamed(name).value())) {
        QEventLoop shownAndClosed;
        QObject::connect(dialog, &QDialog::finished, &shownAndClosed, &QEventLoop::quit);
        shownAndClosed.exec();
    }
    if (!saved)
        complain(name + QStringLiteral(" was not shown"));
    return saved;
}

// Clipped texts are noted but do not make the save fail; only a PNG that cannot be written does.
// The path goes to standard output and complaints to standard error, which keeps the list of
// pictures apart.
bool WindowRenderer::save(QWidget& widget, const QString& name)
{
    for (const QString& fault : kubalia::clippedTexts(widget))
        clipped_ << name + QStringLiteral(": ") + fault;
    const QString path = output_.filePath(name + QStringLiteral(".png"));
    if (!widget.grab().save(path)) {
        complain(QStringLiteral("cannot write ") + path);
        return false;
    }
    std::printf("%s\n", qPrintable(QDir::current().relativeFilePath(path)));
    return true;
}

} // namespace kubalia
