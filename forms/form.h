// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "design_canvas.h"

#include <QKeySequence>
#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

class QLabel;
class QMenu;
class QPushButton;


namespace kubalia {

class ContextMenu;

// A main window: caption, background, icon, menu bar and a design canvas as
// its client area. Windows are switched by the Navigator, never shown twice.
class Form : public QMainWindow {
    Q_OBJECT
public:
    Form(const QString& name, const QString& caption, QSizeF designTwips, QColor background,
         QWidget* parent = nullptr);

    DesignCanvas& canvas() { return *canvas_; }
    const DesignCanvas& canvas() const { return *canvas_; }

    QMenu* addMenu(const QString& name, const QString& caption);
    QAction* addEntry(QMenu* menu, const QString& name, const QString& caption, std::function<void()> action,
                      const QKeySequence& shortcut = {});

    // Gives a study window its context menu; `data` builds the table that
    // "Copier les données" copies and "Enregistrer les données…" saves,
    // under the name of the window's row in the table of studies. Without
    // it, the window has none.
    ContextMenu& enableCopying(std::function<QString()> data);
    ContextMenu* contextMenu() const { return contextMenu_; }

    // A throw button: the "next" keys of a presenter remote (PageDown, Right,
    // Down) press the throw button used last, at first the first one added.
    // A window with throw buttons is a study window: its "previous" keys
    // (PageUp, Left, Up) do nothing, rather than move the focus towards R.A.Z.
    void addThrowButton(QPushButton* button);
    bool hasThrowButtons() const { return !throwButtons_.empty(); }
    // The throw button the remote presses now.
    QPushButton* remoteButton() const;
    // The window as at its opening (its load, R.A.Z., "oui"): the remote goes
    // back to the first throw button, which takes the focus if it can, else
    // the window keeps it, on no button.
    void startAfresh();
    // The focus on the remote's button if it can take it, else on the window.
    void focusRemoteButton();
    // Shows the window full screen at its opening, as the lesson is; leaving
    // full screen then shows it maximised.
    void openFullScreen();
    // Shows the window filling the screen, or the page: maximised on a
    // desktop. In the page it is Qt's full screen, as Qt 6.4 draws, at every
    // frame, a frame image the size of any other window (even one without a
    // frame) and uploads it to the browser, a third of each frame's cost.
    void showFilling();
    // Whether the lesson is full screen in this window (F5): on a desktop the
    // window's own full screen, in the page the browser's.
    bool inFullScreen() const;

    // One throw, from its first step to its last. The handler disables its
    // throw buttons meanwhile, but the focus stays where it is: Qt would hand
    // it to the window and back within one click, and a screen reader would
    // announce both hops at every throw. At the end the focus settles (on
    // the window if the game left no button to press) and the counters of
    // tellAfterEachThrow() are told.
    class Throw {
    public:
        explicit Throw(Form& form);
        ~Throw();
        Throw(const Throw&) = delete;
        Throw& operator=(const Throw&) = delete;

    private:
        Form& form_;
    };
    // What a screen reader hears after each throw, in this order: each value
    // while it shows, after its caption (or its group's name) if it has one.
    // A notice (the end of the game) is also announced as it appears. The
    // news is the description of the throw buttons and of the window's
    // client area, so that it is read with whichever has the focus.
    struct Told {
        QLabel* caption = nullptr;
        QLabel* value = nullptr;
        QString group = {}; // said before the caption, as a column's title
        bool notice = false;
    };
    void tellAfterEachThrow(std::vector<Told> counters);
    // Those counters as they show now, in one French sentence.
    QString counterNews() const;

    // A link to this window carries these settings, in this order (a
    // window with settings of its own overrides both): none by default.
    // Their keys are the window's row's `link.keys`.
    virtual std::vector<std::pair<std::string, std::string>> addressParameters() const;
    // Takes a link's settings, just after the window has opened; false when
    // they do not suit it, and then it changes nothing. By default a window
    // takes no setting: true for none, false otherwise.
    virtual bool applyAddressParameters(const std::map<std::string, std::string>& parameters);

signals:
    // Emitted when the user closes the window through its title bar.
    void closedByUser();
    // Emitted at the end of each throw and at each fresh start, when the
    // counters and the buttons shown may have changed.
    void countersChanged();

protected:
    // Tells the counters now: the end of a throw that is not one handler
    // (a die that rolls on a timer).
    void tellCounters();

    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Alt and a menu's access key, however the keyboard makes the character
    // (with or without Shift): opens that menu. False where no menu has it.
    bool openMenuByAccessKey(QKeyEvent* event);
    bool focusNextPrevChild(bool next) override;

private:
    // Every menu of the window, of the bar or the right click: when one
    // closes, the window is active again and the keys go where they went.
    void watchMenu(QMenu* menu);
    void afterMenu();
    void toggleFullScreen();
    void enterFullScreen();
    void leaveFullScreen();
    void pressRemoteButton();
    bool isThrowButton(const QWidget* widget) const;
    // The news read with whichever has the focus: a throw button or the client area.
    void describe(const QString& news);

    DesignCanvas* canvas_;
    ContextMenu* contextMenu_ = nullptr;
    bool wasMaximised_ = false;
#ifdef Q_OS_WASM
    bool pageFullScreen_ = false;
#endif
    std::vector<QPushButton*> throwButtons_; // children of the canvas: they live as long as the window
    QPushButton* lastThrow_ = nullptr;
    bool menuByKeyboard_ = false;
    QPointer<QWidget> focusBeforeMenu_;
    bool throwing_ = false;
    std::vector<Told> told_;
};

} // namespace kubalia
