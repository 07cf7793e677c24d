// SPDX-License-Identifier: GPL-3.0-or-later
#include "sixes_chart_layout.h"

namespace kubalia {

ChartDescription sixesChart()
{
    constexpr TwipPoint leftOfAxis{-860, -240};
    constexpr TwipPoint underAxis{-220, 120};
    return {
        .arithmetic = ChartArithmetic::Double,
        .ticks = {{7, ChartAxis::Vertical, {1, 2}},
                  {11, ChartAxis::Horizontal, {3, 4}},
                  {12, ChartAxis::Horizontal, {1, 2}},
                  {13, ChartAxis::Horizontal, {1, 4}}},
        .labels = {{1, ChartAxis::Vertical, {1, 1}, leftOfAxis},
                   {2, ChartAxis::Vertical, {1, 2}, leftOfAxis},
                   // The count 0 stands level with the horizontal axis, as the
                   // other counts stand level with their ticks; designed 900
                   // twips higher, it read as a count of 8 to 100 depending on
                   // the scale.
                   {0, ChartAxis::Vertical, {0, 1}, {-420, -240}},
                   {5, ChartAxis::Horizontal, {1, 1}, underAxis},
                   {6, ChartAxis::Horizontal, {1, 4}, underAxis},
                   {7, ChartAxis::Horizontal, {1, 2}, underAxis},
                   {8, ChartAxis::Horizontal, {3, 4}, underAxis},
                   {9, ChartAxis::Horizontal, {0, 1}, underAxis}},
    };
}

ChartAnchors sixesAnchors()
{
    return {.verticalAxis = {960, 4080, 960, 8190},
            .horizontalAxis = {10860, 8160, 960, 8160},
            .horizontalReference = {10200, 8040, 10200, 8220},
            .verticalReference = {1020, 4560, 840, 4560}};
}

} // namespace kubalia
