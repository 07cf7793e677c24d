// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace kubalia {

class Navigator;

// Makes every window and dialog of the program reachable by name.
void registerAllWindows(Navigator& navigator);

} // namespace kubalia
