// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QObject;

namespace kubalia {

// In the browser, with "?essai" in the page's address: keeps in the page's
// `window.kubaliaShown` what the screen shows (the window and dialog up,
// every visible label's text, the place of every visible button, picture
// and menu entry, the ticked entries, the window's frame and whether it is
// full screen), so that a test driving the page with real clicks and keys
// can see the counters and find the controls. It reads widgets only; it does nothing
// to the program.
void startWebShown(QObject* owner);

} // namespace kubalia
