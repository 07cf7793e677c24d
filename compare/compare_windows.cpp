// SPDX-License-Identifier: GPL-3.0-or-later
#include "compare_windows.h"

#include "navigator.h"

namespace kubalia {

void registerCompareWindows(Navigator& navigator)
{
    Q_UNUSED(navigator);
}

} // namespace kubalia
