// SPDX-License-Identifier: GPL-3.0-or-later
#include "randomness_windows.h"

#include "navigator.h"

namespace kubalia {

void registerRandomnessWindows(Navigator& navigator)
{
    Q_UNUSED(navigator);
}

} // namespace kubalia
