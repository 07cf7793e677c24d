// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "help_dialog.h"

namespace kubalia {

// The help of the decay study.
class frmAide : public HelpDialog {
    Q_OBJECT
public:
    explicit frmAide(QWidget* parent = nullptr);
};

} // namespace kubalia
