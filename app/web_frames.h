// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QObject;

namespace kubalia {

// In the page, a press on the window draws one frame, not two. Qt 6.4's
// page raises the window under every press and asks it, in a later task, to
// show itself whole again: that came after the browser had drawn the button
// pressed, and made it draw the whole window a second time. The press now
// settles that first, in its own task. Started once, with the application
// as `owner`.
void startWebFrames(QObject* owner);

} // namespace kubalia
