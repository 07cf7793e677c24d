// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "help_dialog.h"

namespace kubalia {

// The help of the comparison of six-face and ten-face dice.
class frmAideDiversDes : public HelpDialog {
    Q_OBJECT
public:
    explicit frmAideDiversDes(QWidget* parent = nullptr);
};

} // namespace kubalia
