// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell_windows.h"

#include "frmDepart.h"
#include "navigator.h"

namespace kubalia {

void registerShellWindows(Navigator& navigator)
{
    navigator.registerWindow(QStringLiteral("frmDepart"), [] { return new frmDepart; }, false);
}

} // namespace kubalia
