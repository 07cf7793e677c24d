// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace kubalia {

class Navigator;

// Makes this study's windows and dialogs reachable by name.
void registerCompareWindows(Navigator& navigator);

} // namespace kubalia
