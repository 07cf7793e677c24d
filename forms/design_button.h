// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPushButton>

namespace kubalia {

// A push button whose caption wraps onto several lines when it does not fit,
// as the design's long study captions need. The text stays the button's own,
// so shortcuts and screen readers see it unchanged.
class DesignButton : public QPushButton {
    Q_OBJECT
public:
    explicit DesignButton(const QString& text, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace kubalia
