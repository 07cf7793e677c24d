// SPDX-License-Identifier: GPL-3.0-or-later
#include "randomness_windows.h"

#include "sixes_windows.h"
#include "throw_windows.h"

namespace kubalia {

// Registers the randomness windows by passing one navigator to the two narrower registration
// functions.
void registerRandomnessWindows(Navigator& navigator)
{
    registerThrowWindows(navigator);
    registerSixesWindows(navigator);
}

} // namespace kubalia
