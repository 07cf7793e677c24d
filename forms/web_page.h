// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>

class QByteArray;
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

// The browser downloads `bytes` as a file called `fileName`, into the
// folder its settings give (or where it asks, if set to ask).
void downloadFileInPage(const QString& fileName, const QByteArray& bytes);

// The browser's own full screen for the whole page; the window fills the
// page itself. `left` runs when the browser leaves full screen by itself
// (its Escape, its F11), so that the window leaves too.
void enterPageFullScreen(std::function<void()> left);
void leavePageFullScreen();

// A window or dialog just shown takes the keys at once. In the page Qt
// activates a shown window from its queue, a task later; a key pressed
// meanwhile went to the window before it: one a dialog blocks drops it (Enter
// did not close the dialog), one just closed loses it (PageDown right after
// the click on the start window's "Lancer" did not throw).
void activateShownWindowNow();

// The page's title (the tab's name) is the caption of the window shown.
void showCaptionInPage(const QString& caption);

// What the page does that a desktop does by itself, set once at start:
// closing or reloading the tab asks first, through the browser's own
// "leave this page?", while `underWay` says an experiment has throws; and a
// finger held still on the window for half a second opens its right-click
// menu there, as a touch screen has no right button.
void watchPage(std::function<bool()> underWay);

// The page's address says what to open: at start, its fragment ("#frm1Mdes",
// "#choix?n0=5000") opens that study, or the start window with the page's
// notice saying why when it names nothing known. A later change of the
// fragment (a link followed in the same tab, back and forward) is followed
// as a window switch, except while `underWay` says an experiment has throws:
// the page cannot ask and wait before the address changes, so the game
// stays and the notice says how to open the link.
void followPageLinks(std::function<bool()> underWay);

// The page's own address without its fragment, then `fragment`: a link to
// what is on screen.
QString pageAddressOf(const std::string& fragment);

} // namespace kubalia
