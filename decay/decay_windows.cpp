// SPDX-License-Identifier: GPL-3.0-or-later
#include "decay_windows.h"

#include "frm200des.h"
#include "module1.h"
#include "navigator.h"
#include "random.h"

namespace kubalia {

void registerDecayWindows(Navigator& navigator)
{
    navigator.registerWindow(QStringLiteral("frm200des"), [] { return new frm200des(module1(), sharedRandom()); },
                             true);
}

} // namespace kubalia
