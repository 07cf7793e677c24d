// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QObject;

namespace kubalia {

// In the test page only (the build's kubalia_test_page, which the browser
// stage drives; the page a teacher opens has none of this): the page's
// `window.kubaliaShown` reads, when a test reads it, what the screen shows
// (the window and dialog up, every visible label's text, the place of every
// visible button, picture and menu entry, the ticked entries, the window's
// frame and whether it is full screen, the dialog's frame and controls), so
// that a test driving the page with real clicks and keys can see the
// counters and find the controls; nothing
// is done between readings unless a test asks for a reading every 100 ms
// (`kubaliaEssai.suivre()`). For the page benchmark, the frames Kubalia
// paints are counted and the one showing new counters is timed, and
// `kubaliaEssai` opens a window by name and repaints the window whole; its
// `etudes()` gives the table of studies the tests walk. Apart from these
// test-only actions it reads widgets only.
void startWebShown(QObject* owner);

} // namespace kubalia
