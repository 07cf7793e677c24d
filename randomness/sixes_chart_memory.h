// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace kubalia {

// What the sixes bar chart keeps from one opening to the next: whether the
// Gauss curve is on, and the statistics of the last series. Zero at program
// start; nothing else of the chart survives its window.
struct SixesChartMemory {
    std::int16_t CourbeAffichee = 0;
    double Moyenne = 0;
    double Variance = 0;
    double EcartType = 0;
};

// The program's one instance.
SixesChartMemory& sixesChartMemory();

} // namespace kubalia
