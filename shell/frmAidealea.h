// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "help_dialog.h"

namespace kubalia {

// The help of the randomness study; its Label4 is built when it loads.
class frmAidealea : public HelpDialog {
    Q_OBJECT
public:
    explicit frmAidealea(QWidget* parent = nullptr);
};

} // namespace kubalia
