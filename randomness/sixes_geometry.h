// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace kubalia {

// Chart coordinates of the sixes bar chart, in twips, y growing downwards.

// A line control's end points.
struct SixesSegment {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    friend bool operator==(const SixesSegment&, const SixesSegment&) = default;
};

// A control's top-left corner.
struct SixesPoint {
    double x = 0, y = 0;
    friend bool operator==(const SixesPoint&, const SixesPoint&) = default;
};

// A rectangle: left, top, width, height.
struct SixesBox {
    double left = 0, top = 0, width = 0, height = 0;
    friend bool operator==(const SixesBox&, const SixesBox&) = default;
};

} // namespace kubalia
