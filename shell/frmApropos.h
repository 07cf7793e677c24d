// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "centred_dialog.h"

namespace kubalia {

// The About window: title, version, purpose, where to find updates, and the
// download address to copy. It stays at the centre of the screen.
class frmApropos : public CentredDialog {
    Q_OBJECT
public:
    explicit frmApropos(QWidget* parent = nullptr);

protected:
    void moveEvent(QMoveEvent* event) override;
};

} // namespace kubalia
