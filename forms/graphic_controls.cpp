// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphic_controls.h"

#include "design_canvas.h"

namespace kubalia {

// Lines and rectangles kept as plain QObjects rather than widgets: they hold only their state, and
// the canvas, their parent, draws them. Setters store the new value, then call changed(), which
// schedules a repaint of the canvas; several changes in a row can end in one paint.
LineControl::LineControl(const QString& name, QLineF twips, QColor color, double widthPixels, bool visible,
                         DesignCanvas* canvas)
    : QObject(canvas)
    , line_(twips)
    , color_(color)
    , width_(widthPixels)
    , visible_(visible)
{
    setObjectName(name);
}

void LineControl::setLine(QLineF twips)
{
    // QLineF compares its end points approximately, so a minute move is dropped along with an
    // equal line.
    if (twips == line_)
        return;
    line_ = twips;
    changed();
}

void LineControl::setColor(QColor color)
{
    color_ = color;
    changed();
}

void LineControl::setVisible(bool visible)
{
    if (visible == visible_)
        return;
    visible_ = visible;
    changed();
}

void LineControl::changed()
{
    // Without a DesignCanvas as parent the cast gives null and nothing is repainted.
    if (auto* canvas = qobject_cast<DesignCanvas*>(parent()))
        canvas->update();
}

ShapeControl::ShapeControl(const QString& name, QRectF twips, QColor fill, QColor border, bool visible,
                           DesignCanvas* canvas)
    : QObject(canvas)
    , rect_(twips)
    , fill_(fill)
    , border_(border)
    , visible_(visible)
{
    setObjectName(name);
}

void ShapeControl::setRect(QRectF twips)
{
    if (twips == rect_)
        return;
    rect_ = twips;
    changed();
}

void ShapeControl::setVisible(bool visible)
{
    if (visible == visible_)
        return;
    visible_ = visible;
    changed();
}

void ShapeControl::changed()
{
    if (auto* canvas = qobject_cast<DesignCanvas*>(parent()))
        canvas->update();
}

} // namespace kubalia
