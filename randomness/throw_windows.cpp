// SPDX-License-Identifier: GPL-3.0-or-later
#include "throw_windows.h"

#include "frmalea100des.h"
#include "frmalea1de.h"
#include "module1.h"
#include "navigator.h"
#include "random.h"

namespace kubalia {

// Gives the navigator a factory for each of two windows; module1() and sharedRandom() are called
// when a factory runs, not when it is registered.
void registerThrowWindows(Navigator& navigator)
{
    navigator.registerWindow(WindowId::frmalea1de, [] { return new frmalea1de(module1(), sharedRandom()); },
                             true);
    navigator.registerWindow(WindowId::frmalea100des,
                             [] { return new frmalea100des(module1(), sharedRandom()); }, true);
}

} // namespace kubalia
