// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QPushButton>

namespace kubalia {

// Every push button of the program. Its caption wraps onto several lines
// when it does not fit, as the design's long study captions need; the text
// stays the button's own, so shortcuts and screen readers see it unchanged.
//
// The keyboard rules every window shares live here too:
// - Return and keypad Enter press the focused button, as Space does.
// - A button that its own action disables for a moment (a throw) takes the
//   focus back when it is enabled again, if it had the focus when the action
//   started and nothing has moved the focus on purpose since; meanwhile the
//   window holds it (see Form::focusNextPrevChild), never the next button
//   ("R.A.Z."), where the next Space of a presenter remote would wipe the
//   experiment.
// - In a study window the arrow keys go to the window (a remote's "next"
//   and "previous", see Form), not from button to button.
// - The focused button shows a black border, whatever its face.
class DesignButton : public QPushButton {
    Q_OBJECT
public:
    explicit DesignButton(const QString& text, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void actionStarted();

    bool acting_ = false;        // between the click and the return to the event loop
    bool focusedAtClick_ = false;
    bool takeFocusBack_ = false; // lost the focus by being disabled during its action
    QPointer<QWidget> heir_;     // where the focus was when the action ended
};

} // namespace kubalia
