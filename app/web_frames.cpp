// SPDX-License-Identifier: GPL-3.0-or-later
#include "web_frames.h"

#include <QCoreApplication>
#include <QEvent>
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
        // the press paints anything, so that both reach the same frame.
        // Only for the window itself, once per press.
        const auto type = event->type();
        if ((type == QEvent::MouseButtonPress || type == QEvent::TouchBegin) && watched->isWindowType())
            QWindowSystemInterface::flushWindowSystemEvents();
        return false;
    }
};

} // namespace

void startWebFrames(QObject* owner)
{
    new PressInOneFrame(owner);
}

} // namespace kubalia
