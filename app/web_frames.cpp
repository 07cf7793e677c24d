// SPDX-License-Identifier: GPL-3.0-or-later
#include "web_frames.h"

#include "form.h"
#include "navigator.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <qpa/qwindowsysteminterface.h>

namespace kubalia {
namespace {

class PressInOneFrame : public QObject {
public:
    explicit PressInOneFrame(QObject* owner)
        : QObject(owner)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The press comes to the window at once; the window's "show yourself"
        // waits in the queue of the page's events, and is handled now, before
        // the press paints anything, so that both reach the same frame. Only
        // in the window that has the keys already, as at every throw: a press
        // that moves them (into a menu, a dialog, the window under a dialog)
        // keeps Qt's own order, which the keys that follow depend on.
        const auto type = event->type();
        if ((type == QEvent::MouseButtonPress || type == QEvent::TouchBegin) && watched->isWindowType()
            && watched == QGuiApplication::focusWindow())
            QWindowSystemInterface::flushWindowSystemEvents();
        return false;
    }
};

} // namespace

void startWebFrames(QObject* owner)
{
    new PressInOneFrame(owner);
    // The same at the end of a throw: what the page queued meanwhile is
    // handled with the new counters.
    QObject::connect(&Navigator::instance(), &Navigator::switched, owner, [](Form* form) {
        if (form)
            QObject::connect(form, &Form::countersChanged, form, [] { QWindowSystemInterface::flushWindowSystemEvents(); });
    });
}

} // namespace kubalia
