// SPDX-License-Identifier: GPL-3.0-or-later
#include "marker_array.h"

#include "design_canvas.h"
#include "twip_geometry_qt.h"

#include <algorithm>

namespace kubalia {

// Creates a fixed row of hidden lines on a canvas and shows them in pairs as throws are played. It
// keeps plain pointers to lines made by the canvas and never deletes them.
MarkerArray::MarkerArray(DesignCanvas& canvas, const QString& name, int members, QColor color, double widthPixels)
{
    members_.reserve(static_cast<std::size_t>(members));
    for (int i = 0; i < members; ++i)
        members_.push_back(canvas.addLine(QStringLiteral("%1(%2)").arg(name).arg(i), {}, color, widthPixels, false));
}

void MarkerArray::place(int throwNumber, const std::array<TwipSegment, 2>& strokes)
{
    const int first = 2 * throwNumber;
    // Both strokes must fit: with 120 members the last throw is 59 (members 118 and 119), and
    // throw 60 is ignored.
    if (first < 0 || first + 1 >= size())
        return;
    for (int k = 0; k < 2; ++k) {
        const TwipSegment& s = strokes[static_cast<std::size_t>(k)];
        member(first + k)->setLine(toQt(s));
    }
    member(first)->setVisible(true);
    member(first + 1)->setVisible(true);
}

void MarkerArray::hide(int first, int last)
{
    // For an empty array size() - 1 is -1, so the loop does not run.
    for (int i = std::max(first, 0); i <= std::min(last, size() - 1); ++i)
        member(i)->setVisible(false);
}

int MarkerArray::visibleCount() const
{
    return static_cast<int>(std::count_if(members_.begin(), members_.end(),
                                          [](const LineControl* line) { return line->isVisible(); }));
}

} // namespace kubalia
