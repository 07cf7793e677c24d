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

    // A window that shows at its own size (a dialog, the start window) has
    // its design size on a screen of this many logical pixels or a smaller
    // one, and grows in proportion on a larger one, as a maximised window
    // fills its screen: a dialog keeps its share of a projector's picture.
    static constexpr int kDesignScreenWidth = 1280;
    static constexpr int kDesignScreenHeight = 800;
    // Below this scale the smallest text of a dialog (8.25 points) is under
    // 6 pixels tall: a dialog that fits only smaller scrolls instead.
    static constexpr double kSmallestScale = 0.5;
    // How much larger than its design a window shown at its own size is
    // drawn on a screen of `screen` logical pixels (1 up to the design screen).
    static double screenScale(QSizeF screen);
    // The scale at which a client area of `designPixels`, with a frame of
    // `frame` around it, is drawn on a screen of `screen` with `room` free
    // for windows: screenScale(screen), less where the window would not fit
    // in the room, never below kSmallestScale.
    static double fittedScale(QSizeF designPixels, QSizeF frame, QSizeF screen, QSizeF room);

private:
    double scale_ = 1.0;
};

} // namespace kubalia
