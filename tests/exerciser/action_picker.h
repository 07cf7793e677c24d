// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "user_action.h"

#include <random>

namespace kubalia::exerciser {

// One action a user could do now, drawn from what the window on top offers:
// mostly clicks on its buttons, also menus, keys, closes, timer ticks, waits
// and resizes.
UserAction pickAction(std::mt19937_64& choices);

} // namespace kubalia::exerciser
