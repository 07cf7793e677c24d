// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QObject;
class QWidget;

namespace kubalia {

// What Qt queued for the window (the press's raise and expose) and its
// pending repaint, handled now, inside the click or key being handled, so
// that they reach the browser in one frame with it.
void paintQueuedNow(QWidget* window);

// In the page, a throw's new counters reach the browser in the same frame
// as what Qt 6.4 queued during the click. Its page raises the window under
// every press and asks it, in a later task, to show itself whole again;
// handled after the counters, that made the browser draw the whole window
// once more at every throw. Started once, with the application as `owner`.
void startWebFrames(QObject* owner);

} // namespace kubalia
