// SPDX-License-Identifier: GPL-3.0-or-later
// A seeded generator on a clock that never moves, so that its re-seeds from
// the clock give the same faces on every run; `clockReadings`, when given,
// counts how often the clock was read.
#pragma once

#include "random.h"

#include <cstdint>

inline kubalia::Random fixedClockRandom(std::uint64_t seed, int* clockReadings = nullptr)
{
    kubalia::Random rng(seed);
    rng.setClock([clockReadings] {
        if (clockReadings)
            ++*clockReadings;
        return std::uint64_t{1'700'000'000'000'000'000};
    });
    return rng;
}
