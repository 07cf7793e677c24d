// SPDX-License-Identifier: GPL-3.0-or-later
#include "screen_fit.h"

#include "design_canvas.h"
#include "dialog_form.h"
#include "twip_mapper.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScopedValueRollback>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace kubalia {
namespace {

constexpr char kScaledFont[] = "kubaliaScaledFont";

// Before the window manager has framed a window, its frame is unknown: a
// title bar and thin borders, as generous as the usual ones.
constexpr QMargins kAssumedFrame(4, 30, 4, 4);

// The platform's font for this kind of widget, `factor` times as large; at 1
// the widget goes back to the platform's font untouched.
void scaleFont(QWidget* widget, double factor)
{
    if (factor == 1.0) {
        if (widget->property(kScaledFont).toBool()) {
            widget->setFont(QFont());
            widget->setProperty(kScaledFont, false);
        }
        return;
    }
    QFont font = QApplication::font(widget);
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * factor);
    else
        font.setPixelSize(static_cast<int>(std::lround(font.pixelSize() * factor)));
    widget->setFont(font);
    widget->setProperty(kScaledFont, true);
}

QSize extent(QMargins margins)
{
    return {margins.left() + margins.right(), margins.top() + margins.bottom()};
}

} // namespace

void ScreenFit::keep(QWidget* window, Sizing sizing)
{
    if (window->findChild<ScreenFit*>(QString(), Qt::FindDirectChildrenOnly))
        return;
    auto* fit = new ScreenFit(window, sizing);
    fit->fit(Place::Keep);
}

void ScreenFit::centre(QWidget* window)
{
    if (auto* fit = window->findChild<ScreenFit*>(QString(), Qt::FindDirectChildrenOnly))
        fit->placeInside(Place::Centre);
}

ScreenFit::ScreenFit(QWidget* window, Sizing sizing)
    : QObject(window)
    , window_(window)
    , sizing_(sizing)
{
    window->installEventFilter(this);
}

QMargins ScreenFit::frameMargins() const
{
    if (window_->windowFlags() & Qt::FramelessWindowHint)
        return {};
    if (const QWindow* handle = window_->windowHandle(); handle && handle->isVisible()) {
        const QMargins known = handle->frameMargins();
        if (!known.isNull())
            return known;
    }
    return kAssumedFrame;
}

void ScreenFit::follow(QScreen* screen)
{
    if (screen == screen_)
        return;
    if (screen_)
        disconnect(screen_, nullptr, this, nullptr);
    screen_ = screen;
    if (!screen)
        return;
    // A dialog is centred again on a screen that changed (a phone turned, a
    // page resized): where it stood on the old one means nothing there.
    const auto again = [this] { fit(qobject_cast<QDialog*>(window_) ? Place::Centre : Place::Keep); };
    connect(screen, &QScreen::geometryChanged, this, again);
    connect(screen, &QScreen::availableGeometryChanged, this, again);
}

void ScreenFit::fit(Place place)
{
    if (fitting_)
        return;
    const QScopedValueRollback guard(fitting_, true);
    QScreen* screen = window_->windowHandle() ? window_->windowHandle()->screen()
                      : window_->parentWidget()   ? window_->parentWidget()->window()->screen()
                                                  : window_->screen();
    if (!screen)
        return;
    follow(screen);
    const double grown = TwipMapper::screenScale(screen->geometry().size());
    scaleTexts(grown);
    if (sizing_ == Sizing::Filling || window_->isMaximized() || window_->isFullScreen())
        return;

    const QSize room = screen->availableGeometry().size();
    assumedFrame_ = frameMargins();
    const QSize frame = extent(assumedFrame_);
    const QSize free = (room - frame).expandedTo(QSize(1, 1));
    const auto* canvas = window_->findChild<DesignCanvas*>();
    if (!canvas) {
        // A dialog Qt lays out itself (a message box): its texts follow the
        // screen, and it stays within it.
        window_->setMaximumSize(free);
        placeInside(place);
        return;
    }
    const QSize design = TwipMapper::designPixels(canvas->designSize());
    const double scale = TwipMapper::fittedScale(design, frame, screen->geometry().size(), room);
    const QSize drawn(static_cast<int>(std::lround(design.width() * scale)),
                      static_cast<int>(std::lround(design.height() * scale)));
    const QPoint centre = window_->frameGeometry().center();
    if (auto* dialog = qobject_cast<DialogForm*>(window_)) {
        dialog->showCanvasAt(drawn, drawn.boundedTo(free));
    } else {
        // A main window at its own size: its menu bar, if any, above the canvas.
        const auto* main = qobject_cast<QMainWindow*>(window_);
        const int bar = main && main->menuWidget() ? main->menuWidget()->sizeHint().height() : 0;
        window_->resize(drawn.boundedTo(free - QSize(0, bar)) + QSize(0, bar));
    }
    given_ = window_->size();
    if (window_->isVisible() && place == Place::Keep) {
        QRect moved = window_->frameGeometry();
        moved.moveCenter(centre);
        window_->move(moved.topLeft());
    }
    placeInside(place);
}

void ScreenFit::placeInside(Place place)
{
    // The first place is the system's: a dialog over its window, the window
    // manager's choice for the start window, each within the screen.
    if (!window_->isVisible() || !screen_)
        return;
    const QRect room = screen_->availableGeometry();
    QRect frame = window_->frameGeometry();
    if (place == Place::Centre)
        frame.moveCenter(room.center());
    frame.moveLeft(std::max(room.left(), std::min(frame.left(), room.right() + 1 - frame.width())));
    frame.moveTop(std::max(room.top(), std::min(frame.top(), room.bottom() + 1 - frame.height())));
    if (frame.topLeft() != window_->frameGeometry().topLeft())
        window_->move(frame.topLeft());
}

void ScreenFit::scaleTexts(double screenScale)
{
    if (auto* main = qobject_cast<QMainWindow*>(window_); main && main->menuWidget())
        scaleFont(main->menuWidget(), screenScale);
    for (QMenu* menu : window_->findChildren<QMenu*>())
        scaleFont(menu, screenScale);
    if (qobject_cast<QDialog*>(window_) && !window_->findChild<DesignCanvas*>())
        scaleFont(window_, screenScale);
}

bool ScreenFit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window_ && event->type() == QEvent::Show) {
        if (QWindow* handle = window_->windowHandle(); handle && !watchingHandle_) {
            watchingHandle_ = true;
            handle->installEventFilter(this);
            connect(handle, &QWindow::screenChanged, this,
                    [this] { fit(qobject_cast<QDialog*>(window_) ? Place::Centre : Place::Keep); });
        }
        // A dialog Qt lays out itself takes its size as it shows.
        if (!window_->findChild<DesignCanvas*>())
            QTimer::singleShot(0, this, [this] { placeInside(Place::Keep); });
    } else if (watched == window_->windowHandle() && event->type() == QEvent::Expose) {
        // The window manager's frame is known once it has framed the window;
        // a window the user has resized meanwhile keeps the size given.
        if (window_->isVisible() && frameMargins() != assumedFrame_)
            QTimer::singleShot(0, this, [this] {
                if (window_->size() == given_)
                    fit(Place::Keep);
            });
    }
    return QObject::eventFilter(watched, event);
}

} // namespace kubalia
