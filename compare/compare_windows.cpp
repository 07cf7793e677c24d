// SPDX-License-Identifier: GPL-3.0-or-later
#include "compare_windows.h"

#include "frm1Mdesdivers.h"
#include "module1.h"
#include "navigator.h"
#include "random.h"

namespace kubalia {

// Registers the comparison window under its id, with a factory that builds a new window over the
// shared module and random generator.
void registerCompareWindows(Navigator& navigator)
{
    navigator.registerWindow(WindowId::frm1Mdesdivers,
                             [] { return new frm1Mdesdivers(module1(), sharedRandom()); }, true);
}

} // namespace kubalia
