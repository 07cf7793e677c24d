// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "user_action.h"

namespace kubalia::exerciser {

// Whether an action, in the state the program is in just before it, may or
// must end the program: only "FIN" on the start window and the title-bar
// close of the main window end it.
struct EndExpectation {
    bool may = false;
    bool must = false;
};
EndExpectation expectedEnd(const UserAction& action);

// Does what the user would do, through the window system's own paths (mouse
// and keys go to whatever is under the pointer or has the focus, and input to
// a window under a modal dialog is blocked). Returns false when the action's
// window or control is not there, and does nothing then.
bool perform(const UserAction& action);

} // namespace kubalia::exerciser
