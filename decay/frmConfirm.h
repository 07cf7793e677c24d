// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialog_form.h"

namespace kubalia {

// The million-dice reset confirmation: "oui" accepts, "non" and the title
// bar's close button reject. Neither button is a default or cancel button:
// Enter presses the focused button and Escape does nothing.
class frmConfirm : public DialogForm {
    Q_OBJECT
public:
    explicit frmConfirm(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace kubalia
