// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "decay_board_window.h"

namespace kubalia {

// The 1000-dice decay window: a board of 20 rows of 50 small cells in the
// button-face colour; its throws continue the generator without re-seeding.
class frm1000des : public DecayBoardWindow {
    Q_OBJECT
public:
    explicit frm1000des(Module1& shared, Random& rng);
    static DecayBoardDesign design();
};

} // namespace kubalia
