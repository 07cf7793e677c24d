// SPDX-License-Identifier: GPL-3.0-or-later
#include "form.h"

#include "context_menu.h"
#include "navigator.h"

#include <QAction>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QMenuBar>
#include <QShortcut>

namespace kubalia {

Form::Form(const QString& name, const QString& caption, QSizeF designTwips, QColor background, QWidget* parent)
    : QMainWindow(parent)
    , canvas_(new DesignCanvas(designTwips, background, this))
{
    setObjectName(name);
    setWindowTitle(caption);
    setAttribute(Qt::WA_DeleteOnClose);
    setCentralWidget(canvas_);
    setWindowIcon(Navigator::windowIcon());
    auto* fullScreen = new QShortcut(QKeySequence(Qt::Key_F11), this);
    connect(fullScreen, &QShortcut::activated, this, &Form::toggleFullScreen);
    resize(TwipMapper::designPixels(designTwips));
}

QMenu* Form::addMenu(const QString& name, const QString& caption)
{
    QMenu* menu = menuBar()->addMenu(caption);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    return menu;
}

QAction* Form::addEntry(QMenu* menu, const QString& name, const QString& caption, std::function<void()> action,
                        const QKeySequence& shortcut)
{
    QAction* entry = menu->addAction(caption);
    entry->setObjectName(name);
    if (!shortcut.isEmpty())
        entry->setShortcut(shortcut);
    connect(entry, &QAction::triggered, this, [action = std::move(action)] { action(); });
    return entry;
}

QSize Form::designWindowSize() const
{
    QSize size = TwipMapper::designPixels(canvas_->designSize());
    if (menuWidget())
        size.rheight() += menuWidget()->sizeHint().height();
    return size;
}

ContextMenu& Form::enableCopying(std::function<QString()> data)
{
    contextMenu_ = new ContextMenu(*this, *canvas_, std::move(data));
    return *contextMenu_;
}

void Form::contextMenuEvent(QContextMenuEvent* event)
{
    if (!contextMenu_) {
        QMainWindow::contextMenuEvent(event);
        return;
    }
    // From the keyboard the event's position is the focus widget's; from the
    // mouse it is where the click was.
    if (event->reason() == QContextMenuEvent::Keyboard) {
        contextMenu_->popup();
    } else {
        const QPoint at = event->globalPos();
        contextMenu_->popup(&at);
    }
    event->accept();
}

void Form::closeEvent(QCloseEvent* event)
{
    QMainWindow::closeEvent(event);
    if (event->isAccepted() && !Navigator::instance().isSwitching())
        emit closedByUser();
}

void Form::toggleFullScreen()
{
    if (isFullScreen()) {
        if (wasMaximised_)
            showMaximized();
        else
            showNormal();
    } else {
        wasMaximised_ = isMaximized();
        showFullScreen();
    }
}

} // namespace kubalia
