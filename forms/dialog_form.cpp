// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialog_form.h"

#include "navigator.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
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

void DialogForm::showCanvasAt(QSize canvas, QSize client)
{
    const bool scrolling = client.width() < canvas.width() || client.height() < canvas.height();
    if (scrolling && !scroller_) {
        // Made only where it is needed: a dialog that fits has nothing
        // between itself and its canvas, for the eye or a screen reader.
        scroller_ = new QScrollArea(this);
        scroller_->setFrameShape(QFrame::NoFrame);
        scroller_->setPalette(canvas_->palette());
        scroller_->setAutoFillBackground(true);
        // The layout hands back the canvas's old item, which is ours to delete.
        delete layout()->replaceWidget(canvas_, scroller_);
        scroller_->setWidget(canvas_);
    }
    if (scroller_) {
        scroller_->setWidgetResizable(!scrolling);
        if (scrolling)
            canvas_->resize(canvas);
    }
    if (minimumSize() == maximumSize())
        setFixedSize(client);
    else
        resize(client);
}

bool DialogForm::scrolls() const
{
    return scroller_ && !scroller_->widgetResizable();
}

} // namespace kubalia
