// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QImage;
class QString;

namespace kubalia {

// What a window asks of the web page around it in the browser build. Where
// the browser refuses (no clipboard outside https, a page in a frame that may
// not go full screen ...), the page says so in French: the teacher sees why
// nothing happened.

// Puts a text, or a picture as PNG, on the computer's clipboard through the
// browser's.
void copyTextInPage(const QString& text);
void copyImageInPage(const QImage& image);

// The browser's own full screen for the whole page; the window fills the
// page itself. `left` runs when the browser leaves full screen by itself
// (its Escape, its F11), so that the window leaves too.
void enterPageFullScreen(std::function<void()> left);
void leavePageFullScreen();

} // namespace kubalia
