// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace kubalia {

// Design coordinates in twips (1/1440 inch), y growing downwards. Every chart,
// board and window layout speaks these three types; the window layer turns
// them into Qt's (twip_geometry_qt.h).

struct TwipPoint {
    double x = 0, y = 0;
    friend bool operator==(const TwipPoint&, const TwipPoint&) = default;
};

// A line control's end points.
struct TwipSegment {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    friend bool operator==(const TwipSegment&, const TwipSegment&) = default;
};

// Left, top, width, height.
struct TwipRect {
    double left = 0, top = 0, width = 0, height = 0;
    friend bool operator==(const TwipRect&, const TwipRect&) = default;
};

} // namespace kubalia
