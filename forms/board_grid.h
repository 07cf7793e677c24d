// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "twips.h"

#include <vector>

namespace kubalia {

// A board of die cells laid out by rule from three design cells: the first
// cell, the last cell of the first row and the last cell of the last row.
// Cell i = c + columns * r sits at
//   left = firstLeft + c * (lastColumnLeft - firstLeft) / (columns - 1)
//   top  = firstTop  + r * (lastRowTop - firstTop) / (rows - 1).
struct BoardGrid {
    int columns = 1;
    int rows = 1;
    double firstLeft = 0;
    double firstTop = 0;
    double lastColumnLeft = 0;
    double lastRowTop = 0;
    double cellSize = 0;
};

std::vector<TwipRect> layOutBoard(const BoardGrid& grid);

} // namespace kubalia
