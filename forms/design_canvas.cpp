// SPDX-License-Identifier: GPL-3.0-or-later
#include "design_canvas.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QResizeEvent>

#include <algorithm>

namespace kubalia {

// Keeps child widgets, lines, shapes, points and curves in twips and converts them to pixels
// through one shared mapper, which starts at the design's own pixel size so that placing works
// before the first resize. Placing or moving a widget records its design rectangle, then applies
// it at once. A resize replaces the mapper, applies every placement again and then signals the new
// scale. Painted items store no pixels: each paint maps them afresh, so changing them only needs a
// repaint request.
DesignCanvas::DesignCanvas(QSizeF designTwips, QColor background, QWidget* parent)
    : QWidget(parent)
    , design_(designTwips)
    , background_(background)
    , mapper_(designTwips, TwipMapper::designPixels(designTwips))
{
    setObjectName(QStringLiteral("canvas"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, background);
    setPalette(pal);
}

DesignCanvas::~DesignCanvas()
{
    // Children outlive this body; their destruction must not reach the placements.
    for (const QWidget* widget : placements_.keys())
        disconnect(widget, &QObject::destroyed, this, nullptr);
}

void DesignCanvas::place(QWidget* widget, QRectF twips, std::optional<FontSpec> font)
{
    if (widget->parentWidget() != this)
        widget->setParent(this);
    // Connected on the first placing only, so that placing a widget again does not pile up
    // connections. The entry must go when the widget dies, or the next relayout would use a
    // dangling pointer.
    if (!placements_.contains(widget))
        connect(widget, &QObject::destroyed, this, [this, widget] { placements_.remove(widget); });
    // An existing entry is reused: its rectangle and font are replaced, but its autoSize setting
    // survives.
    Placement& placement = placements_[widget];
    placement.twips = twips;
    placement.font = font;
    apply(widget, placement);
}

void DesignCanvas::setTwipRect(QWidget* widget, QRectF twips)
{
    auto it = placements_.find(widget);
    // A widget not placed yet is placed here without a design font; one already placed keeps its
    // font and autoSize.
    if (it == placements_.end())
        return place(widget, twips);
    it->twips = twips;
    apply(widget, *it);
}

QRectF DesignCanvas::twipRect(const QWidget* widget) const
{
    // A widget that was never placed gives a null rectangle at the origin.
    return placements_.value(widget).twips;
}

void DesignCanvas::moveTwips(QWidget* widget, QPointF topLeft)
{
    QRectF r = twipRect(widget);
    r.moveTopLeft(topLeft);
    setTwipRect(widget, r);
}

void DesignCanvas::setAutoSize(QWidget* widget, bool autoSize)
{
    auto it = placements_.find(widget);
    // Does nothing before place(), so the order of the two calls matters.
    if (it == placements_.end())
        return;
    it->autoSize = autoSize;
    apply(widget, *it);
}

LineControl* DesignCanvas::addLine(const QString& name, QLineF twips, QColor color, double widthPixels, bool visible)
{
    auto* control = new LineControl(name, twips, color, widthPixels, visible, this);
    // The canvas is the control's parent, and this list is never pruned: a control has to live as
    // long as the canvas. The order of adding is the order of painting, later lines on top.
    lines_.push_back(control);
    update();
    return control;
}

ShapeControl* DesignCanvas::addShape(const QString& name, QRectF twips, QColor fill, QColor border, bool visible)
{
    auto* control = new ShapeControl(name, twips, fill, border, visible, this);
    shapes_.push_back(control);
    update();
    return control;
}

LineControl* DesignCanvas::line(const QString& name) const
{
    // Null when no direct child of that type has the name.
    return findChild<LineControl*>(name, Qt::FindDirectChildrenOnly);
}

ShapeControl* DesignCanvas::shape(const QString& name) const
{
    return findChild<ShapeControl*>(name, Qt::FindDirectChildrenOnly);
}

void DesignCanvas::addPoint(QPointF twips, QColor color)
{
    points_.push_back({twips, color});
    update();
}

void DesignCanvas::clearPoints()
{
    if (points_.empty())
        return;
    points_.clear();
    update();
}

QSize DesignCanvas::sizeHint() const
{
    return TwipMapper::designPixels(design_);
}

void DesignCanvas::apply(QWidget* widget, const Placement& placement)
{
    // The font comes first, since the size hint and the wrapped height below are measured with it.
    if (placement.font)
        widget->setFont(makeFont(*placement.font, mapper_.fontPixels(placement.font->points)));
    // Computed from the design rectangle each time, never from the current geometry, so rounding
    // does not build up over resizes and turning autoSize off brings the design size back.
    QRect r = mapper_.pixelRect(placement.twips);
    if (placement.autoSize) {
        if (auto* label = qobject_cast<QLabel*>(widget); label && label->wordWrap())
            r.setHeight(label->heightForWidth(r.width()));
        else
            r.setSize(widget->sizeHint());
    }
    widget->setGeometry(r);
    if (auto* label = qobject_cast<QLabel*>(widget))
        makeRoomForAccents(*label);
}

// A top-aligned text whose accents rise above the font's ascent moves down
// by that much, where the label has room below the ink of its text.
// A bordered label is left alone: QFrame keeps its border inside the
// contents margins, so changing them would take the border off its sides.
void DesignCanvas::makeRoomForAccents(QLabel& label)
{
    if (label.alignment() & (Qt::AlignVCenter | Qt::AlignBottom) || !label.pixmap().isNull()
        || label.frameWidth() > 0)
        return;
    // Margins left by an earlier call would count in the heights measured below, and would remain
    // where the text no longer has room to move.
    label.setContentsMargins(0, 0, 0, 0);
    const int overshoot = accentOvershoot(label.font());
    if (overshoot == 0)
        return;
    int needed = 0;
    if (label.wordWrap() || label.text().contains(u'\n')) {
        needed = label.wordWrap() ? label.heightForWidth(label.width()) : label.sizeHint().height();
    } else {
        // A single line needs its ascent plus the ink below the baseline; the bottom is an
        // inclusive row, hence the 1. With an ascent of 12 and ink down to row 2, 15 pixels are
        // needed: a label 18 high can take an overshoot of 3, one 17 high cannot.
        const QFontMetrics metrics(label.font());
        const int inkBelowBaseline = std::max(0, metrics.tightBoundingRect(label.text()).bottom());
        needed = metrics.ascent() + inkBelowBaseline + 1;
    }
    if (label.height() - needed >= overshoot)
        label.setContentsMargins(0, overshoot, 0, 0);
}

void DesignCanvas::relayout()
{
    // Applying a placement must not add or remove entries, which would invalidate this iterator.
    // The keys are const only so that const callers can look them up.
    for (auto it = placements_.cbegin(); it != placements_.cend(); ++it)
        apply(const_cast<QWidget*>(it.key()), it.value());
}

void DesignCanvas::resizeEvent(QResizeEvent* event)
{
    // The new mapper must be in place before the relayout, and the signal comes last so that its
    // listeners find both the scale and the widgets up to date.
    mapper_ = TwipMapper(design_, event->size());
    relayout();
    QWidget::resizeEvent(event);
    emit rescaled();
}

void DesignCanvas::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintCurvesBeneath(painter);
    painter.setRenderHint(QPainter::Antialiasing, true);
    if (!points_.empty()) {
        // A point of one design pixel is a single device pixel at 800 x 600,
        // which a projector loses: never under two device pixels, and crisp.
        const double width = std::max(mapper_.penWidth(1.0), 2.0 / devicePixelRatioF());
        // The floor is in logical pixels: 2 at a device ratio of 1, but 1 at a ratio of 2.
        painter.setRenderHint(QPainter::Antialiasing, false);
        for (const Point& point : points_) {
            painter.setPen(QPen(point.color, width, Qt::SolidLine, Qt::SquareCap));
            painter.drawPoint(mapper_.map(point.twips));
        }
        painter.setRenderHint(QPainter::Antialiasing, true);
    }
    for (const ShapeControl* shape : shapes_) {
        if (!shape->isVisible())
            continue;
        painter.setPen(QPen(shape->border(), mapper_.penWidth(1.0)));
        painter.setBrush(shape->fill());
        painter.drawRect(mapper_.map(shape->rect()));
    }
    painter.setBrush(Qt::NoBrush);
    for (const LineControl* line : lines_) {
        if (!line->isVisible())
            continue;
        // Axes and ticks stay crisp on a projector; only slanted strokes are smoothed.
        const QLineF l = line->line();
        // Set for each line, because the painter keeps the previous line's setting. Equal x or
        // equal y in twips is enough to turn smoothing off.
        painter.setRenderHint(QPainter::Antialiasing, l.x1() != l.x2() && l.y1() != l.y2());
        painter.setPen(QPen(line->color(), mapper_.penWidth(line->width()), Qt::SolidLine, Qt::SquareCap));
        painter.drawLine(mapper_.map(l));
    }
    paintCurves(painter);
}

void DesignCanvas::paintCurves(QPainter& painter) const
{
    // The last line painted may have left smoothing off.
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (const Curve& curve : curves_) {
        if (curve.beneath)
            continue;
        QPolygonF polygon;
        polygon.reserve(static_cast<qsizetype>(curve.twips.size()));
        for (const QPointF& p : curve.twips)
            polygon << mapper_.map(p);
        painter.setPen(QPen(curve.color, mapper_.penWidth(curve.width), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(polygon);
    }
}

void DesignCanvas::paintCurvesBeneath(QPainter& painter) const
{
    painter.setRenderHint(QPainter::Antialiasing, true);
    const double devicePixel = 1.0 / devicePixelRatioF();
    for (const Curve& curve : curves_) {
        if (!curve.beneath)
            continue;
        QPolygonF polygon;
        polygon.reserve(static_cast<qsizetype>(curve.twips.size()));
        for (const QPointF& p : curve.twips)
            polygon << mapper_.map(p);
        QPen pen(curve.color, 0); // a cosmetic hairline: one device pixel
        painter.setPen(pen);
        // The thickness is built downwards, one device pixel per stroke: a width of 2 at a ratio
        // of 1.5 gives 3 strokes, each two thirds of a logical pixel below the last. A width that
        // rounds to 0 still gets one stroke.
        for (int stroke = 0; stroke < std::max(1, qRound(curve.width * devicePixelRatioF())); ++stroke) {
            painter.drawPolyline(polygon);
            polygon.translate(0, devicePixel);
        }
    }
}

void DesignCanvas::setCurve(const QString& name, std::vector<QPointF> twips, QColor color, double widthPixels,
                            bool beneath)
{
    // The replaced curve goes to the end of the list, so it is painted over the others of its
    // layer.
    removeCurve(name);
    curves_.push_back({name, std::move(twips), color, widthPixels, beneath});
    update();
}

void DesignCanvas::removeCurve(const QString& name)
{
    std::erase_if(curves_, [&](const Curve& c) { return c.name == name; });
    update();
}

std::vector<QPointF> DesignCanvas::curve(const QString& name) const
{
    // The result is a copy; a curve set with no points reads the same as a missing one.
    for (const Curve& c : curves_)
        if (c.name == name)
            return c.twips;
    return {};
}

} // namespace kubalia
