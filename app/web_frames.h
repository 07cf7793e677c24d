// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QObject;

namespace kubalia {

// In the page, a throw by mouse draws two frames, the button pressed and
// the button up with the new counters, not four. Qt 6.4's page raises the
// window under every press and asks it, in a later task, to show itself
// whole again; more such requests wait in its queue when a throw ends. They
// came after the browser had drawn, and made it draw the whole window again
// each time. The press, and the end of each throw, now settle them in their
// own task. Started once, with the application as `owner`.
void startWebFrames(QObject* owner);

} // namespace kubalia
