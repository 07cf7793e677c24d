// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace kubalia {

class Navigator;

// Makes the one-die and the hundred-dice windows reachable by name.
void registerThrowWindows(Navigator& navigator);

} // namespace kubalia
