// SPDX-License-Identifier: GPL-3.0-or-later
#include "web_frames.h"

#include "form.h"
#include "navigator.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <qpa/qwindowsysteminterface.h>

namespace kubalia {

void paintQueuedNow(QWidget* window)
{
    QWindowSystemInterface::flushWindowSystemEvents();
    QCoreApplication::sendPostedEvents(window, QEvent::UpdateRequest);
}

void startWebFrames(QObject* owner)
{
    // At the end of a throw, inside the click or key that threw: what Qt
    // queued meanwhile (the press's raise, its whole-window expose) is
    // handled now, and the new counters are painted now rather than from the
    // event loop a task later, so that the button coming up, the expose and
    // the counters reach one frame. Only there: handled at any press, the
    // queue of a window just opened was taken out of Qt's order, and a click
    // on "FIN" right after a window switch was lost.
    QObject::connect(&Navigator::instance(), &Navigator::switched, owner, [](Form* form) {
        if (form)
            QObject::connect(form, &Form::countersChanged, form, [form] { paintQueuedNow(form); });
    });
}

} // namespace kubalia
