// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>

#include <functional>

class QDialog;
class QWidget;

namespace kubalia {

class Form;

// Sets the application up as the program does, with every window registered,
// a seeded generator and no quitting when a test closes the last window.
void setUpWholeProgram();

// Opens a registered main window by name and waits until it is shown and active.
Form* openWindow(const QString& name);

// What a person sees of a window: the text, visibility and enabled state of
// every label, button and text box, the visibility of every line and shape,
// and the face of every die cell, one line per control.
QStringList visibleState(const QWidget* window);

// The first faults seen after pressing each shown and enabled button of a
// window in turn (until one leaves the window), and the button pressed.
struct FaultsAfterPress {
    QString button;
    QStringList faults;
};
// `faultsNow` is asked after each press, once `settleMilliseconds` have run
// (a rolling die settles, a series ends).
FaultsAfterPress pressEveryButton(Form* window, const std::function<QStringList()>& faultsNow,
                                  int settleMilliseconds = 0);

// One data row per registered dialog, in a column "dialog".
void addDialogRows();

// Closes every modal dialog as soon as it runs, after handing it to an
// optional inspector; remembers the names of the dialogs it closed.
class ModalCloser : public QObject {
    Q_OBJECT
public:
    explicit ModalCloser(std::function<void(QDialog&)> inspect = {});
    QStringList closed() const { return closed_; }

private:
    void closeActiveDialog();

    std::function<void(QDialog&)> inspect_;
    QTimer timer_;
    QStringList closed_;
};

} // namespace kubalia
