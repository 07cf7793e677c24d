// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "design_canvas.h"
#include "twips.h"

#include <QColor>
#include <QWidget>

#include <vector>

namespace kubalia {

// A board of many die cells painted by one widget: one QLabel per cell costs
// tens of milliseconds per throw, one painter a fraction of that. Each cell
// has a design rectangle, a text and a background; cells are single-bordered
// with centred text, later cells painted in front of earlier ones. Screen
// readers see a list named "dés" with one item per cell, named by its face.
class DiceBoard : public QWidget {
    Q_OBJECT
public:
    // Cells are named "<prefix>(i)", like the control array they stand for.
    DiceBoard(const QString& name, const QString& cellPrefix, FontSpec font, DesignCanvas& canvas);

    // Lays out the cells at design rectangles; the board covers their union.
    void setCellRects(const std::vector<TwipRect>& twips);
    int cellCount() const { return static_cast<int>(cells_.size()); }
    void setCell(int index, const QString& text, QColor background);
    void setAllCells(const QString& text, QColor background);
    QString cellText(int index) const { return cells_[static_cast<std::size_t>(index)].text; }
    QColor cellColor(int index) const { return cells_[static_cast<std::size_t>(index)].background; }
    QRectF cellRect(int index) const { return cells_[static_cast<std::size_t>(index)].twips; }
    QString cellName(int index) const;
    // The cell's rectangle in this widget's pixels.
    QRect cellPixelRect(int index) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Cell {
        QRectF twips;
        QString text;
        QColor background;
    };

    DesignCanvas& canvas_;
    QString prefix_;
    FontSpec font_;
    QRectF bounds_;
    std::vector<Cell> cells_;
};

} // namespace kubalia
