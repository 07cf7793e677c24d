// SPDX-License-Identifier: GPL-3.0-or-later
#include "sixes_windows.h"

#include "navigator.h"

namespace kubalia {

void registerSixesWindows(Navigator& navigator)
{
    Q_UNUSED(navigator);
}

} // namespace kubalia
