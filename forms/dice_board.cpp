// SPDX-License-Identifier: GPL-3.0-or-later
#include "dice_board.h"

#include "system_colors.h"
#include "twip_geometry_qt.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>
#include <QPointer>

#include <cmath>

namespace kubalia {
namespace {

// One die cell as a screen reader sees it: named by its face, described by
// its place on the board.
class CellAccessible : public QAccessibleInterface {
public:
    CellAccessible(DiceBoard* board, int index) : board_(board), index_(index) {}

    // The board pointer clears itself when the board is destroyed, and setCellRects() may leave
    // fewer cells than when this item was created; the methods that read a cell check both here
    // first.
    bool isValid() const override { return board_ && index_ < board_->cellCount(); }
    // A cell is no QObject, so its link to the tree is parent(), which asks Qt for the board's own
    // interface.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return board_ ? board_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(board_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return {};
        if (t == QAccessible::Name)
            return board_->cellText(index_);
        // People count from 1: index 0 is read as "dé 1", while cellName() keeps the index
        // unchanged.
        if (t == QAccessible::Description)
            return QStringLiteral("dé %1").arg(index_ + 1);
        if (t == QAccessible::Value)
            return board_->cellText(index_);
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect local = board_->cellPixelRect(index_);
        // Screen readers expect screen coordinates, whereas cellPixelRect() is relative to the
        // board.
        return QRect(board_->mapToGlobal(local.topLeft()), local.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.readOnly = true;
        s.invisible = !board_ || !board_->isVisible();
        return s;
    }

private:
    QPointer<DiceBoard> board_;
    int index_;
};

// Creates cell items on demand and keeps their ids in ids_, so asking twice for an index gives the
// same item. Qt's registry holds the items until the destructor deletes them by id.
class BoardAccessible : public QAccessibleWidget {
public:
    explicit BoardAccessible(DiceBoard* board) : QAccessibleWidget(board, QAccessible::List) {}
    ~BoardAccessible() override
    {
        for (QAccessible::Id id : ids_)
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return board()->cellCount(); }
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        // The list grows with the board but never shrinks, so ids of cells that have gone are
        // still released at the end. An id of 0 marks an item not yet created.
        if (ids_.size() < static_cast<std::size_t>(childCount()))
            ids_.resize(static_cast<std::size_t>(childCount()), 0);
        QAccessible::Id& id = ids_[static_cast<std::size_t>(index)];
        if (id == 0)
            id = QAccessible::registerAccessibleInterface(new CellAccessible(board(), index));
        return QAccessible::accessibleInterface(id);
    }
    // Searches the items already created, since an item nobody asked for cannot be the one passed
    // in.
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (std::size_t i = 0; i < ids_.size(); ++i)
            if (ids_[i] != 0 && QAccessible::accessibleInterface(ids_[i]) == child)
                return static_cast<int>(i);
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        const QPoint local = board()->mapFromGlobal(QPoint(x, y));
        // Runs backwards because later cells are painted in front: where two overlap, the one seen
        // is found first.
        for (int i = childCount() - 1; i >= 0; --i)
            if (board()->cellPixelRect(i).contains(local))
                return child(i);
        return nullptr;
    }

private:
    DiceBoard* board() const { return static_cast<DiceBoard*>(widget()); }
    mutable std::vector<QAccessible::Id> ids_;
};

QAccessibleInterface* boardFactory(const QString& className, QObject* object)
{
    // The name is the class's full name with its namespace, and must change with it. Null for
    // other classes lets Qt go on to its other factories.
    if (className == QLatin1String("kubalia::DiceBoard") && object && object->isWidgetType())
        return new BoardAccessible(static_cast<DiceBoard*>(object));
    return nullptr;
}

} // namespace

DiceBoard::DiceBoard(const QString& name, const QString& cellPrefix, FontSpec font, DesignCanvas& canvas)
    : QWidget(&canvas)
    , canvas_(canvas)
    , prefix_(cellPrefix)
    , font_(std::move(font))
{
    // A static initialiser runs once, so the factory is installed with the first board and not
    // again for later ones.
    static const bool factoryInstalled = (QAccessible::installFactory(boardFactory), true);
    Q_UNUSED(factoryInstalled);
    setObjectName(name);
    // A screen reader announces the board by what it holds, in the program's
    // language, not by its design name.
    setAccessibleName(QStringLiteral("dés"));
    // Registers the board with an empty rectangle until setCellRects() gives it one. No font is
    // passed, as paintEvent() scales its own.
    canvas_.place(this, {});
    connect(&canvas_, &DesignCanvas::rescaled, this, qOverload<>(&QWidget::update));
}

void DiceBoard::setCellRects(const std::vector<TwipRect>& twips)
{
    // Cells that remain keep their text and background; added ones start with neither.
    cells_.resize(twips.size());
    bounds_ = QRectF();
    for (std::size_t i = 0; i < twips.size(); ++i) {
        cells_[i].twips = toQt(twips[i]);
        // United with a null rectangle gives the other one, so the first cell sets the start.
        // Cells at x 0 to 300 and 400 to 700 give bounds from 0 to 700, gap included.
        bounds_ = bounds_.united(cells_[i].twips);
    }
    canvas_.setTwipRect(this, bounds_);
    update();
}

// The index must lie between 0 and cellCount() - 1; it is not checked here, nor in the cell
// getters.
void DiceBoard::setCell(int index, const QString& text, QColor background)
{
    Cell& cell = cells_[static_cast<std::size_t>(index)];
    cell.text = text;
    cell.background = background;
    update();
}

void DiceBoard::setAllCells(const QString& text, QColor background)
{
    for (Cell& cell : cells_) {
        cell.text = text;
        cell.background = background;
    }
    update();
}

QString DiceBoard::cellName(int index) const
{
    return QStringLiteral("%1(%2)").arg(prefix_).arg(index);
}

QRect DiceBoard::cellPixelRect(int index) const
{
    const TwipMapper& mapper = canvas_.mapper();
    // Cell and bounds are both mapped in canvas pixels, then the board's corner is subtracted: a
    // cell at x 130 on a board at x 100 lands at 30. The canvas positions the board with the same
    // pixelRect(bounds_), so cells fall on the pixels they would have on the canvas itself.
    return mapper.pixelRect(cellRect(index)).translated(-mapper.pixelRect(bounds_).topLeft());
}

void DiceBoard::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const TwipMapper& mapper = canvas_.mapper();
    painter.setFont(makeFont(font_, mapper.fontPixels(font_.points)));
    const QColor border = windowText();
    const QColor text = buttonText();
    // The same shift as in cellPixelRect(), worked out once for the whole board; the two must
    // agree, or screen readers would report cells away from where they are painted.
    const QPoint origin = mapper.pixelRect(bounds_).topLeft();
    for (const Cell& cell : cells_) {
        const QRect r = mapper.pixelRect(cell.twips).translated(-origin);
        painter.fillRect(r, cell.background);
        painter.setPen(border);
        // drawRect() with a one-pixel pen covers one pixel more than the rectangle's size: 20 x 20
        // would reach 21 x 21, so the outline is shrunk to stay inside the cell.
        painter.drawRect(r.adjusted(0, 0, -1, -1));
        if (!cell.text.isEmpty()) {
            painter.setPen(text);
            painter.drawText(r, Qt::AlignHCenter | Qt::AlignTop, cell.text);
        }
    }
}

} // namespace kubalia
