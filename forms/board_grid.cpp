// SPDX-License-Identifier: GPL-3.0-or-later
#include "board_grid.h"

namespace kubalia {

// Turns a board's three design cells into one rectangle per die, row by row, so that a cell's
// index is c + columns * r.
std::vector<TwipRect> layOutBoard(const BoardGrid& grid)
{
    std::vector<TwipRect> cells;
    cells.reserve(static_cast<std::size_t>(grid.columns * grid.rows));
    // Four columns from 100 to 400 give a step of 100; a single column would divide by zero.
    const double columnStep = grid.columns > 1 ? (grid.lastColumnLeft - grid.firstLeft) / (grid.columns - 1) : 0;
    const double rowStep = grid.rows > 1 ? (grid.lastRowTop - grid.firstTop) / (grid.rows - 1) : 0;
    for (int r = 0; r < grid.rows; ++r)
        for (int c = 0; c < grid.columns; ++c)
            cells.push_back({grid.firstLeft + c * columnStep, grid.firstTop + r * rowStep, grid.cellSize,
                             grid.cellSize});
    return cells;
}

} // namespace kubalia
