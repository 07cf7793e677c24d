// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "decay_board_window.h"

namespace kubalia {

// The 200-dice decay window: a board of 8 rows of 25 cells.
class frm200des : public DecayBoardWindow {
    Q_OBJECT
public:
    explicit frm200des(Module1& shared, Random& rng);
    static DecayBoardDesign design();
};

} // namespace kubalia
