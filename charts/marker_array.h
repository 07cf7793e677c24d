// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "decay_chart.h"

#include <QColor>
#include <QString>

#include <array>
#include <vector>

namespace kubalia {

class DesignCanvas;
class LineControl;

// A control array of marker strokes ("Line2(0)" ...): the marker of throw n
// is the pair of members 2n and 2n+1. All hidden at design time.
class MarkerArray {
public:
    MarkerArray(DesignCanvas& canvas, const QString& name, int members, QColor color, double widthPixels);

    int size() const { return static_cast<int>(members_.size()); }
    LineControl* member(int index) const { return members_[static_cast<std::size_t>(index)]; }
    // Places the two strokes of throw n, then shows them in order.
    void place(int throwNumber, const std::array<TwipSegment, 2>& strokes);
    // Hides members first..last (inclusive, clamped to the array).
    void hide(int first, int last);
    // How many members are visible (for tests and checks).
    int visibleCount() const;

private:
    std::vector<LineControl*> members_;
};

} // namespace kubalia
