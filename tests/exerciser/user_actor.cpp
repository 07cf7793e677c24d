// SPDX-License-Identifier: GPL-3.0-or-later
#include "user_actor.h"

#include "form.h"
#include "navigator.h"
#include "user_interface.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

namespace kubalia::exerciser {
namespace {

using Kind = UserAction::Kind;

const QString kStartWindow = QStringLiteral("frmDepart");
const QString kEndButton = QStringLiteral("cmdfin");

// The window the action is aimed at, if it is the one the user can reach.
QWidget* reachableWindow(const UserAction& action)
{
    // These two kinds aim at the navigator's window even while a dialog covers it; the others go
    // to the dialog when there is one.
    QWidget* window = action.kind == Kind::CloseUnder || action.kind == Kind::Tick
                          ? static_cast<QWidget*>(Navigator::instance().current())
                          : inputWindow();
    // A widget has no window handle until its native window exists. Checking here lets perform()
    // pass the handle on without testing it again.
    if (!window || window->objectName() != action.window || !window->windowHandle())
        return nullptr;
    // Without a dialog on top this would be an ordinary Close, so it is refused.
    if (action.kind == Kind::CloseUnder && !QApplication::activeModalWidget())
        return nullptr;
    return window;
}

QAbstractButton* buttonIn(QWidget* window, const QString& name)
{
    auto* button = window->findChild<QAbstractButton*>(name);
    // findChild also searches dialogs owned by the window, hence the window() test. A disabled
    // button is accepted: the user can still click on it.
    return button && button->isVisible() && button->window() == window ? button : nullptr;
}

QPoint centreIn(QWidget* window, QWidget* control)
{
    // The result is in the window's coordinates, because the mouse events are sent to the window
    // and not to the control.
    return control->mapTo(window, control->rect().center());
}

// What a click at the control's centre lands on.
QWidget* underPointer(QWidget* window, QWidget* control)
{
    // This can be another control that overlaps the button, or null when the centre lies outside
    // the window.
    return window->childAt(centreIn(window, control));
}

bool isEndButton(const QWidget* window, const QWidget* w)
{
    return w && window->objectName() == kStartWindow && w->objectName() == kEndButton;
}

std::optional<Qt::Key> keyNamed(const QString& name)
{
    static const QHash<QString, Qt::Key> keys = {
        {QStringLiteral("Space"), Qt::Key_Space},   {QStringLiteral("Enter"), Qt::Key_Enter},
        {QStringLiteral("Return"), Qt::Key_Return}, {QStringLiteral("Escape"), Qt::Key_Escape},
        {QStringLiteral("Tab"), Qt::Key_Tab},       {QStringLiteral("Backtab"), Qt::Key_Backtab},
        {QStringLiteral("F11"), Qt::Key_F11},       {QStringLiteral("F5"), Qt::Key_F5},
        {QStringLiteral("PageDown"), Qt::Key_PageDown}, {QStringLiteral("PageUp"), Qt::Key_PageUp},
        {QStringLiteral("Right"), Qt::Key_Right},   {QStringLiteral("Left"), Qt::Key_Left},
        {QStringLiteral("Down"), Qt::Key_Down},     {QStringLiteral("Up"), Qt::Key_Up},
    };
    // Names are matched with their exact case; an unknown one makes perform() return false before
    // a key is sent.
    const auto found = keys.constFind(name);
    if (found == keys.constEnd())
        return std::nullopt;
    return *found;
}

QAction* entryIn(QWidget* window, const QString& name)
{
    // Searching menuEntries() leaves out hidden and disabled entries, so an action aimed at one
    // counts as not there.
    for (QAction* entry : menuEntries(window)) {
        if (entry->objectName() == name)
            return entry;
    }
    return nullptr;
}

// The menu-bar title under which `entry` sits.
QAction* titleOf(QWidget* window, QAction* entry)
{
    // The cast needs a QMainWindow. Callers have that from entryIn, since menuEntries returns
    // entries for no other kind of window.
    for (QAction* title : static_cast<QMainWindow*>(window)->menuBar()->actions()) {
        if (title->menu() && title->menu()->actions().contains(entry))
            return title;
    }
    return nullptr;
}

QChar accessKey(const QString& caption)
{
    // "&&" stands for a literal ampersand, so both are skipped: "Save && &Quit" passes over the
    // pair and returns Q. A lone "&" at the very end is no access key, and the result is then
    // null.
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] == u'&') {
            if (caption[i + 1] != u'&')
                return caption[i + 1];
            ++i;
        }
    }
    return {};
}

Qt::Key keyOfLetter(QChar letter)
{
    // For A to Z the Qt key codes equal the upper-case Unicode values, so "s" gives Qt::Key_S.
    return static_cast<Qt::Key>(letter.toUpper().unicode());
}

// A menu left open by a missed choice is closed as a user would: Escape.
void closeOpenMenus()
{
    // Escape closes one menu level at a time. The bound ends the loop even if a popup ignores the
    // key.
    for (int guard = 0; guard < 4; ++guard) {
        QWidget* popup = QApplication::activePopupWidget();
        if (!popup || !popup->windowHandle())
            return;
        QTest::keyClick(popup->windowHandle(), Qt::Key_Escape);
    }
}

void clickMenuEntry(QWidget* window, QAction* entry)
{
    QMenuBar* bar = static_cast<QMainWindow*>(window)->menuBar();
    QAction* title = titleOf(window, entry);
    const QRect titleRect = title ? bar->actionGeometry(title) : QRect();
    if (titleRect.isEmpty()) // the menu bar is too narrow to show this title
        return;
    // Only the click on the title opens the menu, and the entry's position is asked for after
    // that, while the menu is visible.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, bar->mapTo(window, titleRect.center()));
    QMenu* menu = title->menu();
    const QRect entryRect = menu->isVisible() ? menu->actionGeometry(entry) : QRect();
    if (!entryRect.isEmpty() && menu->windowHandle())
        QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {}, entryRect.center());
    closeOpenMenus();
}

void accelMenuEntry(QWidget* window, QAction* entry)
{
    QAction* title = titleOf(window, entry);
    const QChar menuKey = title ? accessKey(title->text()) : QChar();
    const QChar entryKey = accessKey(entry->text());
    // Both keys are needed before anything is pressed; otherwise the menu could be opened with no
    // way to choose the entry.
    if (menuKey.isNull() || entryKey.isNull())
        return;
    activate(window);
    QTest::keyClick(window->windowHandle(), keyOfLetter(menuKey), Qt::AltModifier);
    QMenu* menu = title->menu();
    // The letter is sent to the menu's own window and only if the menu has opened, so it cannot
    // land in the focused control instead.
    if (menu->isVisible() && menu->windowHandle())
        QTest::keyClick(menu->windowHandle(), keyOfLetter(entryKey));
    closeOpenMenus();
}

// Clicks queued faster than the program handles them: all reach the window
// system before the first is delivered.
void burstOfClicks(QWidget* window, QAbstractButton* button, int clicks)
{
    const QPointF local = centreIn(window, button);
    const QPointF global = window->mapToGlobal(local);
    for (int i = 0; i < clicks; ++i) {
        // The first button argument is the state after the event: left held down after the press,
        // none after the release. The second is the button that changed.
        QWindowSystemInterface::handleMouseEvent(window->windowHandle(), local, global, Qt::LeftButton,
                                                 Qt::LeftButton, QEvent::MouseButtonPress);
        QWindowSystemInterface::handleMouseEvent(window->windowHandle(), local, global, Qt::NoButton,
                                                 Qt::LeftButton, QEvent::MouseButtonRelease);
    }
    // Delivers the whole queue now, so the burst has been handled when perform() returns. With 3
    // clicks, six events wait here.
    QWindowSystemInterface::flushWindowSystemEvents();
}

void tickTimers(QWidget* window, int ticks)
{
    for (int i = 0; i < ticks; ++i) {
        // The list is read afresh each round, since a timeout handler may start or stop timers;
        // with none left the remaining ticks are dropped.
        const QList<QTimer*> timers = runningTimers(window);
        if (timers.isEmpty())
            return;
        for (QTimer* timer : timers) {
            // A timer handled earlier in this round may have stopped this one.
            if (!timer->isActive())
                continue;
            // An event carrying the timer's own id makes QTimer emit timeout at once, without its
            // interval having to pass.
            QTimerEvent tick(timer->timerId());
            QCoreApplication::sendEvent(timer, &tick);
        }
    }
}

std::optional<QSize> sizeNamed(const QString& text)
{
    const QStringList parts = text.split(u'x');
    bool okW = false, okH = false;
    if (parts.size() != 2)
        return std::nullopt;
    // "640x480" gives 640 by 480. "640x" also splits in two, but its empty second part fails toInt
    // and is refused.
    const QSize size(parts[0].toInt(&okW), parts[1].toInt(&okH));
    if (!okW || !okH || size.width() < 0 || size.height() < 0)
        return std::nullopt;
    return size;
}

} // namespace

// Ask this before perform(): the answer depends on the focus, the button and the dialog of that
// moment, which the action may change.
EndExpectation expectedEnd(const UserAction& action)
{
    QWidget* window = reachableWindow(action);
    if (!window)
        return {};
    switch (action.kind) {
    case Kind::Click:
    case Kind::Burst: {
        QAbstractButton* button = buttonIn(window, action.target);
        // What counts is the widget under the button's centre, as it receives the click. A
        // disabled end button gives may without must.
        QWidget* hit = button ? underPointer(window, button) : nullptr;
        const bool fin = isEndButton(window, hit);
        return {fin, fin && hit->isEnabled()};
    }
    case Kind::Key: {
        // A key goes to the focused widget, whatever else the window holds, so only the focus is
        // looked at.
        QWidget* focus = window->focusWidget();
        const bool fin = isEndButton(window, focus) && focus->isEnabled();
        const bool presses = action.target == QLatin1String("Space") || action.target == QLatin1String("Enter") ||
                             action.target == QLatin1String("Return");
        // Space always presses a focused button; Enter only a default one.
        return {fin && presses, fin && action.target == QLatin1String("Space")};
    }
    case Kind::Close: {
        // Only a Form ends the program when closed; a dialog just goes away. CloseUnder falls to
        // the default, since the dialog blocks that close.
        const bool main = qobject_cast<Form*>(window) != nullptr;
        return {main, main};
    }
    default:
        return {};
    }
}

bool perform(const UserAction& action)
{
    // Wait names no window, so it is done before the lookup, which would refuse it.
    if (action.kind == Kind::Wait) {
        QTest::qWait(action.count);
        return true;
    }
    QWidget* window = reachableWindow(action);
    if (!window)
        return false;
    switch (action.kind) {
    case Kind::Click: {
        QAbstractButton* button = buttonIn(window, action.target);
        if (!button)
            return false;
        activate(window);
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, centreIn(window, button));
        return true;
    }
    case Kind::Burst: {
        QAbstractButton* button = buttonIn(window, action.target);
        if (!button)
            return false;
        activate(window);
        burstOfClicks(window, button, action.count);
        return true;
    }
    // True means the entry was there, not that it was triggered: the helpers give up quietly when
    // the title does not fit or an access key is missing.
    case Kind::Menu:
    case Kind::Accel: {
        QAction* entry = entryIn(window, action.target);
        if (!entry)
            return false;
        if (action.kind == Kind::Menu)
            clickMenuEntry(window, entry);
        else
            accelMenuEntry(window, entry);
        return true;
    }
    case Kind::Shortcut: {
        const QKeySequence sequence(action.target);
        if (sequence.isEmpty())
            return false;
        // Keys follow the focus, so the window has to be active before they are sent.
        activate(window);
        QTest::keySequence(window->windowHandle(), sequence);
        return true;
    }
    case Kind::Key: {
        const auto key = keyNamed(action.target);
        if (!key)
            return false;
        activate(window);
        QTest::keyClick(window->windowHandle(), *key);
        return true;
    }
    case Kind::Close:
    case Kind::CloseUnder:
        // Delivered synchronously, so the window has answered the close request when this returns.
        // Which window it is was settled in reachableWindow.
        QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(window->windowHandle());
        return true;
    case Kind::Tick:
        tickTimers(window, action.count);
        return true;
    case Kind::Resize: {
        const auto size = sizeNamed(action.target);
        if (!size)
            return false;
        window->resize(*size);
        return true;
    }
    case Kind::Maximise:
        window->showMaximized();
        return true;
    case Kind::Restore:
        window->showNormal();
        return true;
    case Kind::Wait:
        break;
    }
    return false;
}

} // namespace kubalia::exerciser
