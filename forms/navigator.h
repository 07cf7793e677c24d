// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "window_ids.h"

#include <QHash>
#include <QIcon>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>

class QDialog;
class QWidget;

namespace kubalia {

class Form;

// Opens windows by their identifier, so windows of one subsystem can lead to another's
// without linking to it. Exactly one main window is open at a time: a window
// switch closes the current one, loads the target and shows it; dialogs are
// modal over the current window and never block the caller: a web page has
// no nested event loop to wait in, so every platform takes the one path of
// open() and a callback. The program ends when the user closes the last
// window.
class Navigator : public QObject {
    Q_OBJECT
public:
    using WindowFactory = std::function<Form*()>;
    using DialogFactory = std::function<QDialog*(QWidget* parent)>;

    static Navigator& instance();
    // The die face every window carries.
    static QIcon windowIcon();

    void registerWindow(WindowId window, WindowFactory factory, bool maximised);
    void registerDialog(DialogId dialog, DialogFactory factory);
    bool hasWindow(WindowId window) const { return windows_.contains(window); }
    bool hasDialog(DialogId dialog) const { return dialogs_.contains(dialog); }
    // The design names of every registered window and dialog, sorted (for
    // whole-program tests and renders).
    QStringList windowNames() const;
    QStringList dialogNames() const;

    // Window switch: close the current window, load the target, show it.
    // Returns null while a modal dialog is up. A window nobody registered is
    // a fault of the program's wiring, thrown with its name (std::logic_error)
    // before anything closes; nothing catches it, so the program stops.
    Form* switchTo(WindowId window);
    // Opens a modal dialog over `over` (the current window when null) and
    // returns at once with it, or with null when a dialog is already up; an
    // unregistered dialog stops the program as above. `finished` gets the
    // dialog's result once it has closed; the dialog deletes itself afterwards.
    QDialog* showDialog(DialogId dialog, QWidget* over = nullptr, std::function<void(int result)> finished = {});
    // Shows a dialog modal and returns at once, as showDialog does with the
    // dialogs it makes (a message box opened by a dialog, for instance); once
    // it closes, the window it was over is active again with the focus where
    // it was, so the keyboard and a presenter remote go on at once.
    static void openModal(QDialog* dialog);
    // Makes `window` the active window again, its focus where it was, after
    // a dialog or a menu that was over it has gone.
    static void activateAgain(QWidget* window);

    Form* current() const;
    bool isSwitching() const { return switching_; }
    // Full screen belongs to the lesson, not to one window: once the teacher
    // has entered it (F5, F11), every study window opened next opens full
    // screen, until the teacher leaves it. The start window keeps its size.
    bool lessonFullScreen() const { return lessonFullScreen_; }
    void setLessonFullScreen(bool on) { lessonFullScreen_ = on; }
    // Whether the end of the program quits the application (tests turn it off).
    void setQuitOnEnd(bool quit) { quitOnEnd_ = quit; }
    // Closes the current window without ending the program (test set-up).
    void closeCurrent();

signals:
    void switched(kubalia::Form* window);
    void programEnded();

private:
    struct WindowEntry {
        WindowFactory factory;
        bool maximised = false;
    };

    void onClosedByUser(Form* window);
    static void watchActivation();

    QHash<WindowId, WindowEntry> windows_;
    QHash<DialogId, DialogFactory> dialogs_;
    QPointer<Form> current_;
    bool switching_ = false;
    bool lessonFullScreen_ = false;
    bool quitOnEnd_ = true;
};

} // namespace kubalia
