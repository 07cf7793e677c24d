// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_checks.h"

#include "decay_board_window.h"
#include "dice_board.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <functional>

namespace kubalia::exerciser {
namespace {

const QColor kMagenta(0xFF, 0x00, 0xFF);

// Collects the first broken rule of a window, named after the window.
class Checker {
public:
    explicit Checker(QWidget* window)
        : window_(window)
    {
    }

    void require(bool holds, const char* rule, const QString& detail)
    {
        if (!holds && !failure_)
            failure_ = Failure{window_->objectName() + u'-' + QLatin1String(rule), detail};
    }
    // The label shows `expected`; a label that is missing breaks the rule too.
    void labelShows(const char* name, const QString& expected, const char* rule)
    {
        const auto* label = window_->findChild<QLabel*>(QLatin1String(name));
        require(label && label->text() == expected, rule,
                QStringLiteral("%1 shows \"%2\" instead of \"%3\"")
                    .arg(QLatin1String(name), label ? label->text() : QStringLiteral("(missing)"), expected));
    }
    bool shown(const char* name) const
    {
        const auto* w = window_->findChild<QWidget*>(QLatin1String(name));
        return w && w->isVisibleTo(window_);
    }
    std::optional<Failure> result() const { return failure_; }

private:
    QWidget* window_;
    std::optional<Failure> failure_;
};

// The 200- and 1000-dice windows: Nb6 is the number of dice showing 6, the
// board shows the dice, the counters show the model.
void checkDecayBoard(const DecayBoardWindow& window, Checker& c)
{
    const DecayGame& game = window.game();
    const Module1& shared = game.shared();
    const int dice = game.rules().dice;
    const auto cells = game.dice().cells();
    const auto sixes = static_cast<int>(std::count(cells.begin(), cells.end(), std::int16_t{6}));
    c.require(sixes == shared.Nb6 && game.dice().removed() == shared.Nb6, "nb6-counts-sixes",
              QStringLiteral("Nb6 = %1, removed = %2, cells holding 6 = %3")
                  .arg(shared.Nb6)
                  .arg(game.dice().removed())
                  .arg(sixes));
    c.require(shared.Nb6 >= 0 && shared.Nb6 <= dice, "nb6-in-range", QStringLiteral("Nb6 = %1").arg(shared.Nb6));

    const DiceBoard& board = window.board();
    c.require(board.cellCount() == dice, "board-size", QStringLiteral("%1 cells").arg(board.cellCount()));
    for (int i = 0; i < std::min(board.cellCount(), dice); ++i) {
        const int face = cells[static_cast<std::size_t>(i)];
        const QString text = face == 0 ? QString() : QString::number(face);
        if (board.cellText(i) != text || (board.cellColor(i) == kMagenta) != (face == 6)) {
            c.require(false, "board-shows-dice",
                      QStringLiteral("cell %1 shows \"%2\" for a die holding %3").arg(i).arg(board.cellText(i)).arg(face));
            break;
        }
    }
    c.labelShows("lblNbLancer", QString::number(shared.NbLancer), "throws-shown");
    c.labelShows("lblNb6", QString::number(shared.Nb6), "sixes-shown");
    c.labelShows("lblNbRest", QString::number(dice - shared.Nb6), "dice-left-shown");
    if (c.shown("lbl1(1)"))
        c.labelShows("lbl1(1)", QString::number(shared.Nb6DernierLancer), "last-throw-shown");
    const bool over = shared.Nb6 == dice;
    c.require(c.shown("Label5") == over, "end-message",
              QStringLiteral("end message %1 with %2 dice left").arg(c.shown("Label5") ? "shown" : "hidden").arg(dice - shared.Nb6));
    c.require(c.shown("Command1") == !over, "throw-button",
              QStringLiteral("\"lancer\" %1 with %2 dice left").arg(c.shown("Command1") ? "shown" : "hidden").arg(dice - shared.Nb6));
}

} // namespace

std::optional<Failure> checkWindow(QWidget* window)
{
    Checker c(window);
    if (const auto* board = qobject_cast<DecayBoardWindow*>(window))
        checkDecayBoard(*board, c);
    return c.result();
}

} // namespace kubalia::exerciser
