// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace kubalia {

class Navigator;

// Makes the decay windows' own dialog ("R.A.Z ?") reachable by name; the
// windows themselves are rows of the table of studies.
void registerDecayDialogs(Navigator& navigator);

} // namespace kubalia
