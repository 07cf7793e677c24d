// SPDX-License-Identifier: GPL-3.0-or-later
#include "sixes_chart_memory.h"

namespace kubalia {

SixesChartMemory& sixesChartMemory()
{
    static SixesChartMemory memory;
    return memory;
}

} // namespace kubalia
