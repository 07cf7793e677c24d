// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace kubalia {

// The state every study window shares for the whole run. Everything is zero
// at start; each window's load resets exactly what it uses, nothing resets
// it all together.
struct Module1 {
    std::int32_t NbLancer = 0;         // throws since the current window's load or reset
    std::int32_t Nb6 = 0;              // dice removed by a "6" (the sixes of the current throw in the bar chart)
    std::int32_t Nb6DernierLancer = 0; // dice removed by the last throw
    std::int32_t Nb10 = 0;             // ten-face dice removed
};

// The program's one instance.
Module1& module1();

} // namespace kubalia
