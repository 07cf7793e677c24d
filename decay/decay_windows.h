// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace kubalia {

class Navigator;

// Makes the decay windows and their dialogs reachable by name.
void registerDecayWindows(Navigator& navigator);

} // namespace kubalia
