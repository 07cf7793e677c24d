// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "display_settings_command.h"

namespace kubalia {

// The platform this program was built for.
Platform currentPlatform();

// Starts the system's display settings and returns at once, without waiting
// for them. Returns whether a program was started; the information window
// does not look at it.
bool launchDisplaySettings();

} // namespace kubalia
