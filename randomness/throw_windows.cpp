// SPDX-License-Identifier: GPL-3.0-or-later
#include "throw_windows.h"

#include "navigator.h"

namespace kubalia {

void registerThrowWindows(Navigator& navigator)
{
    Q_UNUSED(navigator);
}

} // namespace kubalia
