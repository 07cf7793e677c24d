// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace kubalia {

class Navigator;

// Makes the sixes bar-chart window reachable by name.
void registerSixesWindows(Navigator& navigator);

} // namespace kubalia
