// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialog_form.h"

#include <functional>

class QLabel;

namespace kubalia {

// The information window: what the program is for, the screen it was made
// for, and a picture that opens the system's display settings.
class frmIntroduction : public DialogForm {
    Q_OBJECT
public:
    // `openDisplaySettings` runs on a click on the picture (tests give their own).
    explicit frmIntroduction(QWidget* parent = nullptr, std::function<void()> openDisplaySettings = {});

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* picture_;
    std::function<void()> openDisplaySettings_;
};

} // namespace kubalia
