// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineF>
#include <QRectF>
#include <QSizeF>

namespace kubalia {

// Maps design coordinates in twips to pixels. At design size one pixel is 15
// twips; the whole design is scaled uniformly to fill the client area,
// anchored at its top-left corner, so a maximised window on a projector is
// filled. Fonts and pen widths scale with it.
class TwipMapper {
public:
    static constexpr double kTwipsPerPixel = 15.0;

    TwipMapper() = default;
    TwipMapper(QSizeF designTwips, QSizeF clientPixels);

    // Pixels per design pixel: 1 at design size.
    double scale() const { return scale_; }
    double toPixels(double twips) const { return twips / kTwipsPerPixel * scale_; }
    double toTwips(double pixels) const { return pixels * kTwipsPerPixel / scale_; }
    QPointF map(QPointF twips) const { return {toPixels(twips.x()), toPixels(twips.y())}; }
    QLineF map(QLineF twips) const { return {map(twips.p1()), map(twips.p2())}; }
    QRectF map(QRectF twips) const;
    // Whole-pixel rectangle for a widget: edges rounded, so neighbours stay flush.
    QRect pixelRect(QRectF twips) const;
    // A font of `points` (20 twips per point) as a pixel size at this scale.
    int fontPixels(double points) const;
    // A pen given in design pixels, at this scale.
    double penWidth(double designPixels) const;
    // The client size that shows the design at scale 1.
    static QSize designPixels(QSizeF designTwips);

private:
    double scale_ = 1.0;
};

} // namespace kubalia
