// SPDX-License-Identifier: GPL-3.0-or-later
#include "design_button.h"

#include "design_style.h"
#include "form.h"

#include <QKeyEvent>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTimer>

namespace kubalia {

DesignButton::DesignButton(const QString& text, QWidget* parent)
    : QPushButton(text, parent)
{
    // Connected before any window's own slot, so it runs before the action.
    connect(this, &QPushButton::clicked, this, &DesignButton::actionStarted);
}

void DesignButton::actionStarted()
{
    focusedAtClick_ = hasFocus();
    takeFocusBack_ = false;
    heir_ = nullptr;
    if (acting_)
        return;
    acting_ = true;
    // The action is over once control is back in the event loop. A button it
    // left disabled notes where the focus went: if the focus is still there
    // when the button comes back, nothing has moved it on purpose.
    QTimer::singleShot(0, this, [this] {
        acting_ = false;
        if (takeFocusBack_)
            heir_ = window()->focusWidget();
    });
}

void DesignButton::focusOutEvent(QFocusEvent* event)
{
    // Qt disables first, then moves the focus on: a focus lost while already
    // disabled is one this button's action took away.
    if (acting_ && focusedAtClick_ && !isEnabled())
        takeFocusBack_ = true;
    QPushButton::focusOutEvent(event);
}

void DesignButton::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange && isEnabled() && takeFocusBack_) {
        takeFocusBack_ = false;
        // A window that placed the focus itself (a focus trap) keeps its choice;
        // a button hidden meanwhile (the game is over) leaves it where it is.
        if (isVisible() && (acting_ || window()->focusWidget() == heir_.data()))
            setFocus(Qt::OtherFocusReason);
    }
    QPushButton::changeEvent(event);
}

void DesignButton::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // A held key presses once, as Space does.
        if (!event->isAutoRepeat() && isEnabled())
            click();
        event->accept();
        return;
    }
    // In a study window the arrows are a presenter remote's "next" and
    // "previous": the window answers them, they do not walk between buttons.
    if (key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down) {
        if (const auto* form = qobject_cast<const Form*>(window()); form && form->hasThrowButtons()) {
            event->ignore();
            return;
        }
    }
    QPushButton::keyPressEvent(event);
}

void DesignButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);

    const QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this).adjusted(1, 0, -1, 0);
    int flags = Qt::AlignCenter | Qt::TextShowMnemonic;
    if (fontMetrics().horizontalAdvance(caption) > area.width())
        flags |= Qt::TextWordWrap;
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(area, flags, caption);

    // Buttons with a face colour draw this border through their style sheet;
    // the others (the dialogs' buttons) get the same one here.
    if (hasFocus() && styleSheet().isEmpty()) {
        painter.setPen(QPen(kFocusBorder, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}

} // namespace kubalia
