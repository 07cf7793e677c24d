// SPDX-License-Identifier: GPL-3.0-or-later
#include "design_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace kubalia {

DesignButton::DesignButton(const QString& text, QWidget* parent)
    : QPushButton(text, parent)
{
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
}

} // namespace kubalia
