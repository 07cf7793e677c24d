// SPDX-License-Identifier: GPL-3.0-or-later
#include "navigator.h"

#include "form.h"
#include "screen_fit.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <stdexcept>

#ifdef Q_OS_WASM
#include "web_page.h"
#endif

namespace kubalia {

Navigator& Navigator::instance()
{
    static Navigator navigator;
    return navigator;
}

QIcon Navigator::windowIcon()
{
    static const QIcon icon(QStringLiteral(":/resources/window-icon.png"));
    return icon;
}

Form* Navigator::current() const
{
    return current_.data();
}

QStringList Navigator::windowNames() const
{
    QStringList names;
    for (WindowId window : windows_.keys())
        names.append(nameOf(window));
    names.sort();
    return names;
}

QStringList Navigator::dialogNames() const
{
    QStringList names;
    for (DialogId dialog : dialogs_.keys())
        names.append(nameOf(dialog));
    names.sort();
    return names;
}

void Navigator::registerWindow(WindowId window, WindowFactory factory, bool maximised)
{
    windows_.insert(window, {std::move(factory), maximised});
}

void Navigator::registerDialog(DialogId dialog, DialogFactory factory)
{
    dialogs_.insert(dialog, std::move(factory));
}

Form* Navigator::switchTo(WindowId window)
{
    const auto entry = windows_.constFind(window);
    if (entry == windows_.constEnd())
        throw std::logic_error("Navigator: no window " + nameOf(window).toStdString() + " is registered");
    // Nothing may close the window under an open dialog: input that slips
    // past the dialog's modality must not pull its parent away.
    if (QApplication::activeModalWidget())
        return nullptr;
    watchActivation();
    closeCurrent();
    Form* target = entry->factory();
    current_ = target;
    connect(target, &Form::closedByUser, this, [this, target] { onClosedByUser(target); });
#ifdef Q_OS_WASM
    // Every window fills the page, the start window too.
    const bool maximised = true;
#else
    const bool maximised = entry->maximised;
#endif
    // A window at its own size takes it from its screen before it shows, so
    // that the system places it whole.
    ScreenFit::keep(target, maximised ? ScreenFit::Sizing::Filling : ScreenFit::Sizing::OwnSize);
    if (entry->maximised && lessonFullScreen_) {
        target->openFullScreen();
    } else {
#ifdef Q_OS_WASM
        // The start window in a page that was full screen for the lesson.
        if (lessonFullScreen_)
            leavePageFullScreen();
#endif
        if (maximised)
            target->showFilling();
        else
            target->show();
    }
#ifdef Q_OS_WASM
    activateShownWindowNow();
#endif
    emit switched(target);
    return target;
}

QDialog* Navigator::showDialog(DialogId dialogId, QWidget* over, std::function<void(int result)> finished)
{
    const auto factory = dialogs_.constFind(dialogId);
    if (factory == dialogs_.constEnd())
        throw std::logic_error("Navigator: no dialog " + nameOf(dialogId).toStdString() + " is registered");
    // One modal dialog at a time, as a user can only reach one.
    if (QApplication::activeModalWidget())
        return nullptr;
    QDialog* dialog = (*factory)(over ? over : current_.data());
    connect(dialog, &QDialog::finished, dialog, [dialog, finished = std::move(finished)](int result) {
        // Hidden by now; deleted once the handler that closed it has returned.
        dialog->deleteLater();
        if (finished)
            finished(result);
    });
    openModal(dialog);
    return dialog;
}

void Navigator::openModal(QDialog* dialog)
{
    // Application-modal, not the window-modal of QDialog::open(): with one
    // main window at a time both block the same windows, but Qt 6.4 in the
    // browser names a window blocked by a window-modal dialog as its own
    // blocker; a click beside the dialog then activates the blocked window,
    // which raises it, which finds it blocked and activates it again, until
    // the page's stack overflows and the program dies.
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->setResult(0);
#ifdef Q_OS_WASM
    // No title bar in the page: its buttons answered a mouse and never a
    // finger, and it could be dragged out of the page. A dialog closes by its
    // own buttons (and Escape where it takes it); its caption is the page's
    // title meanwhile, as a window's is.
    // Qt's page draws a title bar wherever a window asks for a title.
    constexpr Qt::WindowFlags titleBar = Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                                         | Qt::WindowCloseButtonHint | Qt::WindowContextHelpButtonHint;
    dialog->setWindowFlags((dialog->windowFlags() & ~titleBar) | Qt::CustomizeWindowHint | Qt::FramelessWindowHint);
    showCaptionInPage(dialog->windowTitle());
#endif
    // Sized for its screen before it shows: Qt places a dialog over its
    // window from the size it has then.
    ScreenFit::keep(dialog, ScreenFit::Sizing::OwnSize);
    watchActivation();
    QPointer<QWidget> beneath = dialog->parentWidget() ? dialog->parentWidget()->window() : nullptr;
    connect(dialog, &QDialog::finished, &instance(), [beneath] {
        // After the dialog's own handlers, which may have switched windows.
        QTimer::singleShot(0, &instance(), [beneath] {
            if (QApplication::activePopupWidget())
                return;
            QWidget* modal = QApplication::activeModalWidget();
            QWidget* back = modal ? modal : beneath.data();
            if (!back || !back->isVisible())
                back = instance().current();
            if (back && back->isVisible()) {
#ifdef Q_OS_WASM
                showCaptionInPage(back->windowTitle());
#endif
                activateAgain(back);
            }
        });
    });
    dialog->show();
#ifdef Q_OS_WASM
    ScreenFit::centre(dialog);
    activateShownWindowNow();
#endif
}

void Navigator::watchActivation()
{
    static bool watching = false;
    if (watching || !qApp)
        return;
    watching = true;
    // A desktop's window manager keeps the keys with a window that may take
    // them; a page has none, and Qt there activates whatever window a click
    // lands on: a menu, which keeps the keys once it has gone, or the window
    // under a dialog, which may not take them (the dialog's own Enter and
    // Escape included). The keys go back to the dialog, else the window.
    connect(qApp, &QGuiApplication::focusWindowChanged, &instance(), [](QWindow* window) {
        QWidget* modal = QApplication::activeModalWidget();
        if (!window || QApplication::activePopupWidget())
            return;
        if (window->isVisible() && (!modal || window == modal->windowHandle()))
            return;
        QTimer::singleShot(0, &instance(), [] {
            if (QApplication::activePopupWidget())
                return;
            QWidget* keys = QApplication::activeModalWidget();
            if (!keys)
                keys = instance().current();
            if (keys && keys->isVisible())
                activateAgain(keys);
        });
    });
}

void Navigator::activateAgain(QWidget* window)
{
    if (QApplication::activeWindow() == window)
        return;
    // A desktop's window manager does this by itself; a page has none.
    window->raise();
    window->activateWindow();
    // The page tells Qt of an activation only when its window changes: a menu
    // that was active and has gone can leave the widgets believing it still
    // is, with no control holding the focus, while the page's window is ours.
    if (QGuiApplication::focusWindow() == window->windowHandle() && QApplication::activeWindow() != window)
        QApplication::setActiveWindow(window);
}

void Navigator::closeCurrent()
{
    if (!current_)
        return;
    switching_ = true;
    Form* closing = current_;
    current_ = nullptr;
    closing->close();
    switching_ = false;
}

void Navigator::onClosedByUser(Form* window)
{
    if (window != current_)
        return;
    current_ = nullptr;
    emit programEnded();
    if (quitOnEnd_)
        QApplication::quit();
}

} // namespace kubalia
