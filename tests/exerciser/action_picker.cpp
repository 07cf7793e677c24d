// SPDX-License-Identifier: GPL-3.0-or-later
#include "action_picker.h"

#include "form.h"
#include "navigator.h"
#include "user_interface.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMainWindow>

#include <array>

namespace kubalia::exerciser {
namespace {

using Kind = UserAction::Kind;

// From a tiny window to one far larger than the screen.
constexpr std::array kSizes = {"1x1", "60x40", "200x150", "640x480", "800x600", "1280x800", "1920x1080", "4000x3000"};
// With the keys of a presenter remote: next, previous, start and stop the show.
constexpr std::array kKeys = {"Space", "Enter",  "Return", "Escape", "Tab", "Backtab", "F11",
                              "PageDown", "PageUp", "Right", "Left", "Down", "Up", "F5"};

// The list must not be empty, or the remainder divides by zero; pickAction ensures this through
// its zero weights. A draw of 17 on five entries gives index 2. The reference points into the
// list, which must outlive it.
template <typename T>
const T& anyOf(std::mt19937_64& choices, const QList<T>& list)
{
    return list[static_cast<qsizetype>(choices() % static_cast<std::uint64_t>(list.size()))];
}

// Both ends are included and high must not be below low. For 2 to 5, a draw of 10 leaves 10 % 4 =
// 2 and gives 4. The engine's output is fixed by the C++ standard, so plain remainders give the
// same picks with any standard library.
int between(std::mt19937_64& choices, int low, int high)
{
    return low + static_cast<int>(choices() % static_cast<std::uint64_t>(high - low + 1));
}

} // namespace

// Draws the kind first, then its target, then its count, and performs nothing itself. The same
// generator state and the same state of the windows give the same action; adding or reordering a
// draw changes all that follow for a given seed.
UserAction pickAction(std::mt19937_64& choices)
{
    QWidget* window = inputWindow();
    QWidget* main = Navigator::instance().current();
    const bool dialog = QApplication::activeModalWidget() != nullptr;
    const QList<QAbstractButton*> buttons = clickableButtons(window);
    const QList<QAction*> entries = menuEntries(window);
    // Looks at the main window even while a dialog has the input, so a tick can be picked under an
    // open dialog.
    const bool rolling = main && !runningTimers(main).isEmpty();

    struct Weighted {
        Kind kind;
        int weight;
    };
    // A weight of zero rules a kind out, and for buttons and menu entries it also keeps anyOf from
    // getting an empty list. With buttons, no entries, no dialog and no running timer the total is
    // 68.
    const Weighted kinds[] = {
        {Kind::Click, buttons.isEmpty() ? 0 : 40},
        {Kind::Burst, buttons.isEmpty() ? 0 : 3},
        {Kind::Menu, entries.isEmpty() ? 0 : 8},
        {Kind::Accel, entries.isEmpty() ? 0 : 5},
        {Kind::Shortcut, entries.isEmpty() ? 0 : 3},
        {Kind::Key, 15},
        {Kind::Close, dialog ? 6 : 2},
        {Kind::CloseUnder, dialog ? 1 : 0},
        {Kind::Tick, rolling ? 12 : 0},
        {Kind::Wait, 3},
        {Kind::Resize, 3},
        {Kind::Maximise, 1},
        {Kind::Restore, 1},
    };
    int total = 0;
    for (const Weighted& k : kinds)
        total += k.weight;
    int draw = between(choices, 0, total - 1);
    Kind kind = Kind::Wait;
    // Each weight is a stretch of the range. In that case of 68, a draw of 45 passes Click (5
    // left) and Burst (2 left), skips the zero weights and lands on Key. The draw is below the
    // total, so some kind is always hit.
    for (const Weighted& k : kinds) {
        if (draw < k.weight) {
            kind = k.kind;
            break;
        }
        draw -= k.weight;
    }

    UserAction a;
    a.kind = kind;
    a.window = window ? window->objectName() : QString();
    switch (kind) {
    case Kind::Click:
        a.target = anyOf(choices, buttons)->objectName();
        break;
    case Kind::Burst:
        a.target = anyOf(choices, buttons)->objectName();
        a.count = between(choices, 2, 5);
        break;
    case Kind::Menu:
    case Kind::Accel:
        a.target = anyOf(choices, entries)->objectName();
        break;
    case Kind::Shortcut:
        a.target = QStringLiteral("Ctrl+S");
        break;
    case Kind::Key:
        a.target = QString::fromLatin1(kKeys[static_cast<std::size_t>(between(choices, 0, kKeys.size() - 1))]);
        break;
    case Kind::CloseUnder:
    case Kind::Tick:
        // These two act on the main window, not on the dialog that may hold the input.
        a.window = main ? main->objectName() : QString();
        a.count = kind == Kind::Tick ? between(choices, 1, 12) : 0;
        break;
    case Kind::Wait:
        // Waiting concerns no window, so the name set above is dropped.
        a.window.clear();
        a.count = between(choices, 1, 40);
        break;
    case Kind::Resize:
        a.target = QString::fromLatin1(kSizes[static_cast<std::size_t>(between(choices, 0, kSizes.size() - 1))]);
        break;
    case Kind::Close:
    case Kind::Maximise:
    case Kind::Restore:
        break;
    }
    return a;
}

} // namespace kubalia::exerciser
