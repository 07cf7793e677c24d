// SPDX-License-Identifier: GPL-3.0-or-later
#include "text_fit.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>
#include <vector>

namespace kubalia {
namespace {

// Rounding of glyph metrics is not clipping.
constexpr int kTolerance = 1;
// A few rim pixels under a neighbour are not a stroke lost.
constexpr int kCoveredPixels = 3;

// Where a control lays out its text (its own pixels), with what flags.
struct TextLayout {
    QRect area;
    int flags;
    QString text;
};

QString withoutTrailingBlanks(QString text)
{
    // A wrapped line drops its trailing blanks; they are never drawn.
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

TextLayout labelLayout(const QLabel& label)
{
    QRect area = label.contentsRect();
    const int margin = label.margin();
    area.adjust(margin, margin, -margin, -margin);
    int flags = int(label.alignment());
    if (label.wordWrap())
        flags |= Qt::TextWordWrap;
    return {area, flags, label.wordWrap() ? withoutTrailingBlanks(label.text()) : label.text()};
}

TextLayout buttonLayout(const QPushButton& button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    const QRect area = button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button)
                           .adjusted(1, 0, -1, 0);
    int flags = Qt::AlignCenter | Qt::TextShowMnemonic;
    if (button.fontMetrics().horizontalAdvance(button.text()) > area.width())
        flags |= Qt::TextWordWrap;
    return {area, flags, button.text()};
}

// The pixels the glyphs cover, found by drawing the text as the control lays
// it out, without clipping: font metrics alone miss accents that rise above
// the font's ascent and digits that never reach its descent.
std::vector<QPoint> inkedPixels(const QFont& font, const TextLayout& layout)
{
    const QFontMetrics metrics(font);
    const int pad = metrics.height();
    const QRect area = metrics.boundingRect(layout.area, layout.flags, layout.text)
                           .united(layout.area)
                           .adjusted(-pad, -pad, pad, pad);
    QImage image(area.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.translate(-area.topLeft());
        painter.drawText(layout.area, layout.flags | Qt::TextDontClip, layout.text);
    }
    // Faint antialiasing at a glyph's rim is not a stroke a reader misses.
    constexpr int kVisibleAlpha = 96;
    std::vector<QPoint> ink;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(row[x]) > kVisibleAlpha)
                ink.emplace_back(area.left() + x, area.top() + y);
    }
    return ink;
}

// A sibling stacked above the control that paints its whole rectangle hides
// the strokes beneath it (a title's descenders under the next title's box).
void checkCovering(const QWidget& control, const std::vector<QPoint>& ink, QStringList& faults)
{
    const QWidget* parent = control.parentWidget();
    if (!parent)
        return;
    const QObjectList& stack = parent->children();
    for (qsizetype i = stack.indexOf(const_cast<QWidget*>(&control)) + 1; i < stack.size(); ++i) {
        const auto* above = qobject_cast<const QWidget*>(stack[i]);
        if (!above || !above->isVisibleTo(parent) || above->isWindow()
            || !(above->autoFillBackground() || qobject_cast<const QAbstractButton*>(above)))
            continue;
        const QRect hiding = above->geometry().translated(-control.pos());
        const auto hidden = std::count_if(ink.begin(), ink.end(),
                                          [&hiding](QPoint p) { return hiding.contains(p); });
        if (hidden > kCoveredPixels)
            faults << QStringLiteral("%1: text covered by %2 (%3 px of ink)")
                          .arg(control.objectName(), above->objectName())
                          .arg(hidden);
    }
}

void check(const QWidget& window, const QWidget& control, const TextLayout& layout, QStringList& faults)
{
    const std::vector<QPoint> pixels = inkedPixels(control.font(), layout);
    if (pixels.empty())
        return;
    checkCovering(control, pixels, faults);
    QRect ink;
    for (const QPoint p : pixels)
        ink |= QRect(p, QSize(1, 1));
    // The control paints within its own rectangle, frame included.
    const QRect own = control.rect();
    const int left = own.left() - ink.left();
    const int right = ink.right() - own.right();
    const int top = own.top() - ink.top();
    const int bottom = ink.bottom() - own.bottom();
    if (qMax(qMax(left, right), qMax(top, bottom)) > kTolerance)
        faults << QStringLiteral("%1: text cut by its control (%2 px left, %3 right, %4 top, %5 bottom)")
                      .arg(control.objectName())
                      .arg(qMax(0, left))
                      .arg(qMax(0, right))
                      .arg(qMax(0, top))
                      .arg(qMax(0, bottom));
    // Past the window's edges the text is lost.
    const QRect onWindow(control.mapTo(&window, ink.topLeft()), ink.size());
    const QRect shown = window.rect();
    const int pastLeft = shown.left() - onWindow.left();
    const int pastRight = onWindow.right() - shown.right();
    const int pastTop = shown.top() - onWindow.top();
    const int pastBottom = onWindow.bottom() - shown.bottom();
    if (qMax(qMax(pastLeft, pastRight), qMax(pastTop, pastBottom)) > kTolerance)
        faults << QStringLiteral("%1: text runs past the window's edge (%2 px left, %3 right, %4 top, %5 bottom)")
                      .arg(control.objectName())
                      .arg(qMax(0, pastLeft))
                      .arg(qMax(0, pastRight))
                      .arg(qMax(0, pastTop))
                      .arg(qMax(0, pastBottom));
}

} // namespace

QStringList clippedTexts(const QWidget& window)
{
    QStringList faults;
    for (const QLabel* label : window.findChildren<QLabel*>())
        if (label->isVisibleTo(&window) && !label->text().isEmpty())
            check(window, *label, labelLayout(*label), faults);
    for (const QPushButton* button : window.findChildren<QPushButton*>())
        if (button->isVisibleTo(&window) && !button->text().isEmpty())
            check(window, *button, buttonLayout(*button), faults);
    return faults;
}

} // namespace kubalia
