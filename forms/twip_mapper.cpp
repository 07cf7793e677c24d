// SPDX-License-Identifier: GPL-3.0-or-later
#include "twip_mapper.h"

#include <QRect>
#include <QSize>

#include <algorithm>
#include <cmath>

namespace kubalia {

// An empty or negative size on either side leaves the scale at 1, which also avoids a division by
// zero.
TwipMapper::TwipMapper(QSizeF designTwips, QSizeF clientPixels)
{
    const QSize design = designPixels(designTwips);
    if (design.width() > 0 && design.height() > 0 && clientPixels.width() > 0 && clientPixels.height() > 0) {
        scale_ = std::min(clientPixels.width() / design.width(), clientPixels.height() / design.height());
        // A window shrunk to nothing must not collapse every control to zero.
        scale_ = std::max(scale_, 0.05);
    }
}

QRectF TwipMapper::map(QRectF twips) const
{
    return {map(twips.topLeft()), map(twips.bottomRight())};
}

// Width and height come from the rounded edges, so equal cells may differ by a pixel. The minimum
// of 1 keeps a thin control visible, even if it then overlaps its neighbour.
QRect TwipMapper::pixelRect(QRectF twips) const
{
    const QRectF r = map(twips);
    const int left = static_cast<int>(std::lround(r.left()));
    const int top = static_cast<int>(std::lround(r.top()));
    const int right = static_cast<int>(std::lround(r.right()));
    const int bottom = static_cast<int>(std::lround(r.bottom()));
    return QRect(left, top, std::max(1, right - left), std::max(1, bottom - top));
}

int TwipMapper::fontPixels(double points) const
{
    // 12 points are 240 twips, or 16 pixels at scale 1. Never 0, as Qt rejects a pixel size that
    // is not positive.
    return std::max(1, static_cast<int>(std::lround(points * 20.0 / kTwipsPerPixel * scale_)));
}

double TwipMapper::penWidth(double designPixels) const
{
    return std::max(1.0, designPixels * scale_);
}

// 11400 x 8280 twips give 760 x 552. A side under 7.5 twips rounds to 0, which the constructor
// checks for.
QSize TwipMapper::designPixels(QSizeF designTwips)
{
    return {static_cast<int>(std::lround(designTwips.width() / kTwipsPerPixel)),
            static_cast<int>(std::lround(designTwips.height() / kTwipsPerPixel))};
}

double TwipMapper::screenScale(QSizeF screen)
{
    if (screen.width() <= 0 || screen.height() <= 0)
        return 1.0;
    // Full HD gives min(1.5, 1.35) = 1.35.
    return std::max(1.0, std::min(screen.width() / kDesignScreenWidth, screen.height() / kDesignScreenHeight));
}

double TwipMapper::fittedScale(QSizeF designPixels, QSizeF frame, QSizeF screen, QSizeF room)
{
    double scale = screenScale(screen);
    if (designPixels.width() > 0 && designPixels.height() > 0 && room.width() > 0 && room.height() > 0)
        scale = std::min({scale, (room.width() - frame.width()) / designPixels.width(),
                          (room.height() - frame.height()) / designPixels.height()});
    // Applied last, so it wins over the room: a frame larger than the room makes the ratio
    // negative, and the result is still 0.5.
    return std::max(scale, kSmallestScale);
}

} // namespace kubalia
