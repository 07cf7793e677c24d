// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialog_form.h"

namespace kubalia {

// A dialog with a fixed frame, a close box and no minimise or maximise
// button, centred on the screen each time it is shown. Having a parent, it
// stays out of the task bar.
class CentredDialog : public DialogForm {
    Q_OBJECT
public:
    CentredDialog(const QString& name, const QString& caption, QSizeF designTwips, QColor background,
                  QWidget* parent);

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace kubalia
