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
    // Starts the display settings; false when there is nothing to start.
    using DisplaySettingsOpener = std::function<bool()>;

    // `openDisplaySettings` runs when the picture is pressed (tests give their own).
    explicit frmIntroduction(QWidget* parent = nullptr, DisplaySettingsOpener openDisplaySettings = {});

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void pressPicture();
    void showPictureFocus(bool focused);

    QLabel* picture_;
    DisplaySettingsOpener openDisplaySettings_;
};

} // namespace kubalia
