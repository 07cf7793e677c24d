// SPDX-License-Identifier: GPL-3.0-or-later
#include "sixes_windows.h"

#include "frmalea100deshisto.h"
#include "module1.h"
#include "navigator.h"
#include "random.h"
#include "sixes_chart_memory.h"

namespace kubalia {

// Registers a factory that builds a new sixes window on each call, over the one chart memory that
// outlasts every window.
void registerSixesWindows(Navigator& navigator)
{
    navigator.registerWindow(
        WindowId::frmalea100deshisto,
        [] { return new frmalea100deshisto(module1(), sharedRandom(), sixesChartMemory()); }, true);
}

} // namespace kubalia
