// SPDX-License-Identifier: GPL-3.0-or-later
#include "navigator.h"

#include "form.h"

#include <QApplication>
#include <QDialog>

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
        qFatal("Navigator: no window %s is registered", qPrintable(nameOf(window)));
    // Nothing may close the window under an open dialog: input that slips
    // past the dialog's modality must not pull its parent away.
    if (QApplication::activeModalWidget())
        return nullptr;
    closeCurrent();
    Form* target = entry->factory();
    current_ = target;
    connect(target, &Form::closedByUser, this, [this, target] { onClosedByUser(target); });
    if (entry->maximised)
        target->showMaximized();
    else
        target->show();
    emit switched(target);
    return target;
}

QDialog* Navigator::showDialog(DialogId dialogId, QWidget* over, std::function<void(int result)> finished)
{
    const auto factory = dialogs_.constFind(dialogId);
    if (factory == dialogs_.constEnd())
        qFatal("Navigator: no dialog %s is registered", qPrintable(nameOf(dialogId)));
    // One modal dialog at a time, as a user can only reach one.
    if (QApplication::activeModalWidget())
        return nullptr;
    QDialog* dialog = (*factory)(over ? over : current_.data());
    dialog->setModal(true);
    connect(dialog, &QDialog::finished, dialog, [dialog, finished = std::move(finished)](int result) {
        // Hidden by now; deleted once the handler that closed it has returned.
        dialog->deleteLater();
        if (finished)
            finished(result);
    });
    dialog->open();
    return dialog;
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
