// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fonts.h"
#include "graphic_controls.h"
#include "twip_mapper.h"

#include <QHash>
#include <QWidget>

#include <optional>
#include <vector>

class QLabel;
class QPainter;

namespace kubalia {

// The client area of a window, laid out in twips. Child widgets keep their
// design rectangle and font and are re-placed whenever the canvas is resized;
// line and shape controls and single points are painted by the canvas itself,
// beneath the widgets (points first, then shapes, then lines).
class DesignCanvas : public QWidget {
    Q_OBJECT
public:
    DesignCanvas(QSizeF designTwips, QColor background, QWidget* parent = nullptr);
    ~DesignCanvas() override;

    QSizeF designSize() const { return design_; }
    const TwipMapper& mapper() const { return mapper_; }
    QColor background() const { return background_; }

    // Places a child widget at a design rectangle, with a design font.
    void place(QWidget* widget, QRectF twips, std::optional<FontSpec> font = std::nullopt);
    void setTwipRect(QWidget* widget, QRectF twips);
    QRectF twipRect(const QWidget* widget) const;
    bool isPlaced(const QWidget* widget) const { return placements_.contains(widget); }
    void moveTwips(QWidget* widget, QPointF topLeft);
    // The label takes the size of its text (width too unless word-wrapped),
    // its top-left corner staying in place.
    void setAutoSize(QWidget* widget, bool autoSize);

    LineControl* addLine(const QString& name, QLineF twips, QColor color, double widthPixels, bool visible = true);
    ShapeControl* addShape(const QString& name, QRectF twips, QColor fill, QColor border, bool visible = true);
    LineControl* line(const QString& name) const;
    ShapeControl* shape(const QString& name) const;

    // Single points on the background (a curve plotted point by point).
    void addPoint(QPointF twips, QColor color);
    void clearPoints();
    int pointCount() const { return static_cast<int>(points_.size()); }

    // A thin continuous curve through points in twips, over the line controls;
    // setting a name again replaces that curve. `beneath`: a faint curve under
    // everything the canvas paints, `widthPixels` pixels thick whatever the
    // window's size (hairlines, one per device pixel, which a repaint strokes
    // at a small part of the cost of a smoothed wide pen).
    void setCurve(const QString& name, std::vector<QPointF> twips, QColor color, double widthPixels,
                  bool beneath = false);
    void removeCurve(const QString& name);
    // The curve's points, empty when there is none by that name.
    std::vector<QPointF> curve(const QString& name) const;

    QSize sizeHint() const override;

signals:
    void rescaled();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct Placement {
        QRectF twips;
        std::optional<FontSpec> font;
        bool autoSize = false;
    };
    struct Point {
        QPointF twips;
        QColor color;
    };
    struct Curve {
        QString name;
        std::vector<QPointF> twips;
        QColor color;
        double width;
        bool beneath;
    };

    void apply(QWidget* widget, const Placement& placement);
    static void makeRoomForAccents(QLabel& label);
    void paintCurves(QPainter& painter) const;
    void paintCurvesBeneath(QPainter& painter) const;
    void relayout();

    QSizeF design_;
    QColor background_;
    TwipMapper mapper_;
    QHash<const QWidget*, Placement> placements_;
    std::vector<LineControl*> lines_;
    std::vector<ShapeControl*> shapes_;
    std::vector<Point> points_;
    std::vector<Curve> curves_;
};

} // namespace kubalia
