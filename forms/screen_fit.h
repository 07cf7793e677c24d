// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QSize>

class QScreen;
class QWidget;

namespace kubalia {

// Keeps a window in proportion to its screen, or to the page, for as long as
// it lives: a dialog or the start window, shown at its own size, takes the
// scale TwipMapper::fittedScale gives (its design size on the screen the
// design was drawn for, larger on a projector, smaller where it would not
// fit, and scrolling below the smallest readable scale); a maximised window
// keeps its size, which its canvas fills. Either way the texts Qt draws
// outside a canvas (the menus, a message box) grow with the screen too. It
// fits the window again when its screen changes size, turns or is another
// screen, and when the window manager's frame turns out other than assumed.
class ScreenFit : public QObject {
    Q_OBJECT
public:
    enum class Sizing { OwnSize, Filling };

    // Fits `window` now, before it is shown, and from then on. Once per window.
    static void keep(QWidget* window, Sizing sizing);
    // Centres a window kept on the room its screen leaves (the page, which
    // has no window manager to place a dialog).
    static void centre(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ScreenFit(QWidget* window, Sizing sizing);

    enum class Place { Keep, Centre };
    void fit(Place place);
    void follow(QScreen* screen);
    QMargins frameMargins() const;
    void scaleTexts(double screenScale);
    void placeInside(Place place);

    QWidget* window_;
    Sizing sizing_;
    QPointer<QScreen> screen_;
    QMargins assumedFrame_;
    QSize given_; // the size fit() gave the window last
    bool watchingHandle_ = false;
    bool fitting_ = false;
};

} // namespace kubalia
