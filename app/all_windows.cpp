// SPDX-License-Identifier: GPL-3.0-or-later
#include "all_windows.h"

#include "compare_windows.h"
#include "decay_windows.h"
#include "randomness_windows.h"
#include "shell_windows.h"

namespace kubalia {

void registerAllWindows(Navigator& navigator)
{
    registerShellWindows(navigator);
    registerDecayWindows(navigator);
    registerCompareWindows(navigator);
    registerRandomnessWindows(navigator);
}

} // namespace kubalia
