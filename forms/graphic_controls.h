// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QLineF>
#include <QObject>
#include <QRectF>

namespace kubalia {

class DesignCanvas;

// A line control: end points in twips, a colour and a width in design pixels.
// Painted by its canvas beneath the widgets; found by its design name.
class LineControl : public QObject {
    Q_OBJECT
public:
    LineControl(const QString& name, QLineF twips, QColor color, double widthPixels, bool visible,
                DesignCanvas* canvas);

    QLineF line() const { return line_; }
    void setLine(QLineF twips);
    qreal x1() const { return line_.x1(); }
    qreal y1() const { return line_.y1(); }
    qreal x2() const { return line_.x2(); }
    qreal y2() const { return line_.y2(); }
    QColor color() const { return color_; }
    void setColor(QColor color);
    double width() const { return width_; }
    bool isVisible() const { return visible_; }
    void setVisible(bool visible);

private:
    void changed();

    QLineF line_;
    QColor color_;
    double width_;
    bool visible_;
};

// A filled rectangle in twips (bars of a chart).
class ShapeControl : public QObject {
    Q_OBJECT
public:
    ShapeControl(const QString& name, QRectF twips, QColor fill, QColor border, bool visible, DesignCanvas* canvas);

    QRectF rect() const { return rect_; }
    void setRect(QRectF twips);
    QColor fill() const { return fill_; }
    QColor border() const { return border_; }
    bool isVisible() const { return visible_; }
    void setVisible(bool visible);

private:
    void changed();

    QRectF rect_;
    QColor fill_;
    QColor border_;
    bool visible_;
};

} // namespace kubalia
