// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

namespace kubalia::exerciser {

// One thing a user does, written so that it can be printed, read back and
// replayed: the window it is aimed at (by objectName) and what in it. An
// action whose window or control is not there when replayed does nothing.
struct UserAction {
    enum class Kind {
        Click,      // mouse click on a button
        Burst,      // several clicks on a button queued before the first is handled
        Menu,       // a menu entry chosen with the mouse
        Accel,      // a menu entry chosen with its access keys (Alt+menu letter, entry letter)
        Shortcut,   // a key sequence such as Ctrl+S
        Key,        // Enter, Return, Space, Escape, Tab, Backtab, F11 or a remote's key on the focused control
        Close,      // the close button of the window's title bar
        CloseUnder, // the close button of the main window while a dialog is shown over it
        Tick,       // ticks of the window's running timers
        Wait,       // the event loop runs for a few milliseconds
        Resize,     // the user drags the window's border
        Maximise,
        Restore,
    };

    Kind kind = Kind::Wait;
    QString window;
    QString target; // control, menu entry, key or size
    int count = 0;  // clicks, ticks or milliseconds

    QString toText() const;
    static std::optional<UserAction> fromText(const QString& text);
    bool operator==(const UserAction&) const = default;
};

} // namespace kubalia::exerciser
