// SPDX-License-Identifier: GPL-3.0-or-later
#include "user_interface.h"

#include "form.h"
#include "navigator.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#include <algorithm>

namespace kubalia::exerciser {
namespace {

// The sort is stable, so controls with equal names keep the order in which they were found.
template <typename T>
void sortByName(QList<T*>& list)
{
    std::stable_sort(list.begin(), list.end(), [](const T* a, const T* b) { return a->objectName() < b->objectName(); });
}

} // namespace

QWidget* inputWindow()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return Navigator::instance().current();
}

QList<QAbstractButton*> clickableButtons(QWidget* window)
{
    QList<QAbstractButton*> buttons;
    if (!window)
        return buttons;
    // The search also goes into dialogs owned by the window; the window() test keeps only its own
    // buttons. Unnamed ones are left out because an action finds its target by objectName.
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
        // Qt's own buttons ("qt_menubar_ext_button") open their menus with a
        // nested exec(); the menus are reached through their titles instead.
        if (b->isVisible() && b->isEnabled() && !b->objectName().isEmpty() &&
            !b->objectName().startsWith(QLatin1String("qt_")) && b->window() == window)
            buttons << b;
    }
    sortByName(buttons);
    return buttons;
}

QList<QAction*> menuEntries(QWidget* window)
{
    QList<QAction*> entries;
    auto* main = qobject_cast<QMainWindow*>(window);
    // menuWidget() is asked first because menuBar() creates an empty bar in a window that has
    // none, and looking must not change the window.
    if (!main || !main->menuWidget())
        return entries;
    for (QAction* title : main->menuBar()->actions()) {
        QMenu* menu = title->menu();
        if (!menu || !title->isVisible() || !title->isEnabled())
            continue;
        for (QAction* entry : menu->actions()) {
            // Only entries directly under a title are listed, not submenus or their contents;
            // titleOf searches the same single level.
            if (!entry->isSeparator() && !entry->menu() && entry->isVisible() && entry->isEnabled() &&
                !entry->objectName().isEmpty())
                entries << entry;
        }
    }
    sortByName(entries);
    return entries;
}

QList<QTimer*> runningTimers(QWidget* window)
{
    QList<QTimer*> timers;
    if (!window)
        return timers;
    // Unlike the buttons, timers are not filtered by window or name, so those of child widgets
    // count too.
    for (QTimer* t : window->findChildren<QTimer*>()) {
        if (t->isActive())
            timers << t;
    }
    sortByName(timers);
    return timers;
}

void activate(QWidget* window)
{
    QWindow* handle = window ? window->windowHandle() : nullptr;
    // A window that already has the focus gets no second activation event. A null window is
    // accepted and ignored.
    if (!handle || QGuiApplication::focusWindow() == handle)
        return;
    // Synchronous, so the focus has moved before the caller sends its first key.
    QWindowSystemInterface::handleWindowActivated<QWindowSystemInterface::SynchronousDelivery>(handle);
}

} // namespace kubalia::exerciser
