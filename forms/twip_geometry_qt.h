// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "twips.h"

#include <QLineF>
#include <QPointF>
#include <QRectF>

namespace kubalia {

// The one conversion between the logic's twip types and Qt's, still in twips.
inline QPointF toQt(const TwipPoint& p) { return {p.x, p.y}; }
inline QLineF toQt(const TwipSegment& s) { return {s.x1, s.y1, s.x2, s.y2}; }
inline QRectF toQt(const TwipRect& r) { return {r.left, r.top, r.width, r.height}; }

inline TwipPoint toTwips(const QPointF& p) { return {p.x(), p.y()}; }
inline TwipSegment toTwips(const QLineF& l) { return {l.x1(), l.y1(), l.x2(), l.y2()}; }
inline TwipRect toTwips(const QRectF& r) { return {r.left(), r.top(), r.width(), r.height()}; }

} // namespace kubalia
