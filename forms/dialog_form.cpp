// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialog_form.h"

#include "navigator.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

namespace kubalia {

// Wraps one DesignCanvas in a dialog whose margin-free layout gives it the whole client area, so
// resizing the dialog rescales the design.
DialogForm::DialogForm(const QString& name, const QString& caption, QSizeF designTwips, QColor background,
                       QWidget* parent)
    : QDialog(parent)
    , canvas_(new DesignCanvas(designTwips, background, this))
{
    setObjectName(name);
    setWindowTitle(caption);
    setWindowIcon(Navigator::windowIcon());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(canvas_);
    resize(TwipMapper::designPixels(designTwips));
}

void DialogForm::setFixedDesignSize()
{
    setFixedSize(TwipMapper::designPixels(canvas_->designSize()));
}

void DialogForm::centreOnScreen()
{
    // Without a parent the primary screen is used; with no screen at all the dialog stays where it
    // is.
    QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The frame is centred, title bar included where known, within the area that taskbars leave
    // free.
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
}

} // namespace kubalia
