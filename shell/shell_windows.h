// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace kubalia {

class Navigator;

// Makes the start window and the shell's dialogs reachable by name.
void registerShellWindows(Navigator& navigator);

} // namespace kubalia
