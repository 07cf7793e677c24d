// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "form.h"

namespace kubalia {

// The start window: the title, a picture of dice being thrown, one button per
// study, the information and About dialogs, and "FIN".
class frmDepart : public Form {
    Q_OBJECT
public:
    frmDepart();
};

} // namespace kubalia
