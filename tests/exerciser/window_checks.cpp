// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_checks.h"

#include "decay_board_window.h"
#include "design_style.h"
#include "dice_board.h"
#include "frm1Mdes.h"
#include "frm1Mdesdivers.h"
#include "frmalea100des.h"
#include "frmalea100deshisto.h"
#include "frmalea1de.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <functional>

namespace kubalia::exerciser {
namespace {

// Collects the first broken rule of a window, named after the window.
class Checker {
public:
    // The window is only borrowed and must outlive the checker.
    explicit Checker(QWidget* window)
        : window_(window)
    {
    }

    // Later failures are dropped, so the order of the checks decides which rule is reported. The
    // rule goes into the failure's first part and the changing numbers into the second:
    // "nb6-in-range" stays the same whatever Nb6 was.
    void require(bool holds, const char* rule, const QString& detail)
    {
        if (!holds && !failure_)
            failure_ = Failure{window_->objectName() + u'-' + QLatin1String(rule), detail};
    }
    // The label shows `expected`; a label that is missing breaks the rule too.
    void labelShows(const char* name, const QString& expected, const char* rule)
    {
        const auto* label = window_->findChild<QLabel*>(QLatin1String(name));
        // The detail text is built before require() looks at the condition, so a missing label has
        // to be handled in both arguments.
        require(label && label->text() == expected, rule,
                QStringLiteral("%1 shows \"%2\" instead of \"%3\"")
                    .arg(QLatin1String(name), label ? label->text() : QStringLiteral("(missing)"), expected));
    }
    bool shown(const char* name) const
    {
        const auto* w = window_->findChild<QWidget*>(QLatin1String(name));
        // isVisibleTo(window_) asks whether the control would show if the window did, so the
        // answer does not depend on the window itself being on screen. A missing control counts as
        // hidden.
        return w && w->isVisibleTo(window_);
    }
    bool enabled(const char* name) const
    {
        const auto* w = window_->findChild<QWidget*>(QLatin1String(name));
        return w && w->isEnabled();
    }
    // A control is shown, and enabled, exactly when the model offers it.
    void offered(const char* name, bool shownByModel, bool enabledByModel, const char* rule)
    {
        // The enabled state matters only for a control the model shows. With false and true from
        // the model, a hidden button passes whether it is enabled or not. A missing control passes
        // only where the model hides it.
        require(shown(name) == shownByModel && (!shownByModel || enabled(name) == enabledByModel), rule,
                QStringLiteral("%1 is %2 and %3, the model says %4 and %5")
                    .arg(QLatin1String(name), shown(name) ? "shown" : "hidden", enabled(name) ? "enabled" : "disabled",
                         shownByModel ? "shown" : "hidden", enabledByModel ? "enabled" : "disabled"));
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
    // Three sources must agree: the sixes recounted in the cells, the array's own removed() and
    // the shared Nb6. A change that updates only one of them breaks this rule.
    c.require(sixes == shared.Nb6 && game.dice().removed() == shared.Nb6, "nb6-counts-sixes",
              QStringLiteral("Nb6 = %1, removed = %2, cells holding 6 = %3")
                  .arg(shared.Nb6)
                  .arg(game.dice().removed())
                  .arg(sixes));
    c.require(shared.Nb6 >= 0 && shared.Nb6 <= dice, "nb6-in-range", QStringLiteral("Nb6 = %1").arg(shared.Nb6));

    const DiceBoard& board = window.board();
    c.require(board.cellCount() == dice, "board-size", QStringLiteral("%1 cells").arg(board.cellCount()));
    // The size rule above may just have failed, and require() does not stop the function; the
    // smaller count keeps i within both the board and the dice.
    for (int i = 0; i < std::min(board.cellCount(), dice); ++i) {
        const int face = cells[static_cast<std::size_t>(i)];
        // A face of 0 has to appear as an empty cell, not as "0".
        const QString text = face == 0 ? QString() : QString::number(face);
        // Comparing the two truth values with != catches both errors: a six without the removed
        // colour and another face that has it.
        if (board.cellText(i) != text || (board.cellColor(i) == kRemovedDie) != (face == 6)) {
            c.require(false, "board-shows-dice",
                      QStringLiteral("cell %1 shows \"%2\" for a die holding %3").arg(i).arg(board.cellText(i)).arg(face));
            // Only the first failure is kept, so looking at further cells would gain nothing.
            break;
        }
    }
    c.labelShows("lblNbLancer", QString::number(shared.NbLancer), "throws-shown");
    c.labelShows("lblNb6", QString::number(shared.Nb6), "sixes-shown");
    // With 200 dice and Nb6 = 37 the label must read 163.
    c.labelShows("lblNbRest", QString::number(dice - shared.Nb6), "dice-left-shown");
    // This label is compared only while it is shown; whether it should be shown is not checked
    // here.
    if (c.shown("lbl1(1)"))
        c.labelShows("lbl1(1)", QString::number(shared.Nb6DernierLancer), "last-throw-shown");
    // The game is over when every die has shown a 6. The end message must appear at exactly that
    // point, neither earlier nor later.
    const bool over = shared.Nb6 == dice;
    c.require(c.shown("Label5") == over, "end-message",
              QStringLiteral("end message %1 with %2 dice left").arg(c.shown("Label5") ? "shown" : "hidden").arg(dice - shared.Nb6));
    // The button disappears at the end of the game and is enabled for as long as it shows, hence
    // the constant true.
    c.offered("Command1", !over, true, "throw-button");
}

template <typename Cells>
int countOf(const Cells& cells, int face)
{
    // The face is cast to the 16-bit type before the comparison; a template serves the different
    // cell containers of the windows below.
    return static_cast<int>(std::count(cells.begin(), cells.end(), static_cast<std::int16_t>(face)));
}

// The million-dice window: no board; before the first throw only the dice
// count shows, then the throw number, the sixes of the throw and "a - b = c".
void checkMillion(const frm1Mdes& window, Checker& c)
{
    const DecayGame& game = window.game();
    const Module1& shared = game.shared();
    const int dice = game.rules().dice;
    const int sixes = countOf(game.dice().cells(), 6);
    // The same three-way agreement as on the boards. With no cells on screen here, only the
    // counters can show an error to the user.
    c.require(sixes == shared.Nb6 && game.dice().removed() == shared.Nb6, "nb6-counts-sixes",
              QStringLiteral("Nb6 = %1, cells holding 6 = %2").arg(shared.Nb6).arg(sixes));
    c.require(shared.NbLancer >= 0 && shared.NbLancer <= 100, "at-most-100-throws",
              QStringLiteral("NbLancer = %1").arg(shared.NbLancer));
    const bool thrown = shared.NbLancer > 0;
    const bool over = shared.Nb6 == dice;
    // Both lines must appear with the first throw and stay hidden until then.
    c.require(c.shown("lblNbLancer") == thrown && c.shown("lbl1(1)") == thrown, "throw-lines",
              QStringLiteral("throw number and last throw %1 after %2 throws")
                  .arg(c.shown("lblNbLancer") ? "shown" : "hidden")
                  .arg(shared.NbLancer));
    if (thrown) {
        // Nb6 already includes the last throw, so its sixes are added back. With 1000000 dice, Nb6
        // = 300000 and 134000 sixes in the last throw, before is 834000 and the line reads "834000
        // - 134000 = 700000".
        const int before = dice - shared.Nb6 + shared.Nb6DernierLancer;
        c.labelShows("lblNbLancer", QString::number(shared.NbLancer), "throws-shown");
        c.labelShows("lbl1(1)", QString::number(shared.Nb6DernierLancer), "last-throw-shown");
        c.labelShows("lblNbAvant", QString::number(before), "dice-before-shown");
        // labelShows compares the text without asking whether the label is visible, so the
        // subtraction must be right even after the last die has gone and the line is hidden.
        c.labelShows("lblNbRest",
                     QStringLiteral("%1 - %2 = %3").arg(before).arg(shared.Nb6DernierLancer).arg(dice - shared.Nb6),
                     "subtraction-shown");
        // The line shows only while dice are left; when all have gone, the end message takes over.
        c.require(c.shown("lblNbRest") == !over, "subtraction-line",
                  QStringLiteral("the subtraction is %1 with %2 dice left")
                      .arg(c.shown("lblNbRest") ? "shown" : "hidden")
                      .arg(dice - shared.Nb6));
    } else {
        // Before the first throw there is nothing to subtract, so the label holds the full number
        // of dice.
        c.labelShows("lblNbAvant", QString::number(dice), "dice-before-shown");
    }
    c.require(c.shown("Label5") == over, "end-message",
              QStringLiteral("end message %1 with %2 dice left").arg(c.shown("Label5") ? "shown" : "hidden").arg(dice - shared.Nb6));
    // Here the button can be shown yet disabled: it stays visible while dice are left, and
    // canThrow() decides whether it accepts a click.
    c.offered("Command1", !over, game.canThrow(), "throw-button");
}

// The comparison window: Nb6 and Nb10 count the removal faces of each array.
void checkComparison(const frm1Mdesdivers& window, Checker& c)
{
    const ComparisonGame& game = window.game();
    const Module1& shared = game.shared();
    // Each array is counted by its own removal face. A 6 in the ten-face array is an ordinary
    // result and must not be counted as removed.
    const int sixes = countOf(game.sixFace().cells(), 6);
    const int tens = countOf(game.tenFace().cells(), 10);
    c.require(sixes == shared.Nb6 && game.sixFace().removed() == shared.Nb6, "nb6-counts-sixes",
              QStringLiteral("Nb6 = %1, six-face cells holding 6 = %2").arg(shared.Nb6).arg(sixes));
    c.require(tens == shared.Nb10 && game.tenFace().removed() == shared.Nb10, "nb10-counts-tens",
              QStringLiteral("Nb10 = %1, ten-face cells holding 10 = %2").arg(shared.Nb10).arg(tens));
    // The limit comes from the game's own constant, so the check follows if that constant changes.
    c.require(shared.NbLancer >= 0 && shared.NbLancer <= ComparisonGame::kThrowLimit, "at-most-100-throws",
              QStringLiteral("NbLancer = %1").arg(shared.NbLancer));
    c.labelShows("lblNbLancer", QString::number(shared.NbLancer), "throws-shown");
    c.labelShows("lblNb6", QString::number(shared.Nb6), "sixes-shown");
    // Both remainders start from the same dice(): with 1000 dice, Nb6 = 400 and Nb10 = 250 the
    // labels read 600 and 750.
    c.labelShows("lblNbRest", QString::number(game.dice() - shared.Nb6), "six-face-left-shown");
    c.labelShows("lblNb10", QString::number(shared.Nb10), "tens-shown");
    c.labelShows("lblNbRest10", QString::number(game.dice() - shared.Nb10), "ten-face-left-shown");
    // In this window the button is never hidden, only disabled when no throw is possible.
    c.offered("Command1", true, game.canThrow(), "throw-button");
}

// The one-die window: the six counts sum to NbLancer, the buttons are those
// the model offers, in the middle of a roll too.
void checkOneDie(const frmalea1de& window, Checker& c)
{
    const OneDieGame& game = window.game();
    int sum = 0;
    for (int face = 1; face <= 6; ++face)
        sum += game.effectif(face);
    // Each throw adds one to exactly one count, so a sum that differs means a throw was lost or
    // counted twice.
    c.require(sum == game.NbLancer(), "counts-sum-to-throws",
              QStringLiteral("the six counts sum to %1 after %2 throws").arg(sum).arg(game.NbLancer()));
    // All the offers are taken from one call, so the buttons and the counter are compared with the
    // same state of the game.
    const OneDieControls offer = game.controls();
    c.offered("Command1", offer.throwOne.shown, offer.throwOne.enabled, "throw-button");
    c.offered("Command2", offer.throwTen.shown, offer.throwTen.enabled, "ten-throws-button");
    c.offered("cmdRAZ", offer.reset.shown, offer.reset.enabled, "reset-button");
    c.require(c.shown("lblNbLancer") == offer.counter, "counter-line",
              QStringLiteral("the counter is %1").arg(c.shown("lblNbLancer") ? "shown" : "hidden"));
    // While the model hides the counter, its text may be anything.
    if (offer.counter)
        c.labelShows("lblNbLancer", QString::fromStdString(game.counterText()), "counter-shown");
}

// The hundred-dice window: after a throw the six counts sum to 100 and the
// board shows the dice, sixes in magenta.
void checkHundredDice(const frmalea100des& window, Checker& c)
{
    const HundredDice& dice = window.dice();
    // A first die of 0 means that nothing has been thrown yet. The counts must then sum to 0
    // instead of 100.
    const bool thrown = dice.face(1) != 0;
    int sum = 0;
    for (int face = 1; face <= 6; ++face) {
        sum += dice.nbObtenu(face);
        // The labels are numbered from 0 and the faces from 1: face 1 belongs to "lblNbobtenu(0)"
        // and face 6 to "lblNbobtenu(5)".
        const QString label = QStringLiteral("lblNbobtenu(%1)").arg(face - 1);
        c.labelShows(qPrintable(label), QString::number(dice.nbObtenu(face)), "counts-shown");
    }
    c.require(sum == (thrown ? HundredDice::kDice : 0), "counts-sum-to-100",
              QStringLiteral("the six counts sum to %1").arg(sum));
    // The sum alone would still hold if one count were too high and another too low by the same
    // amount; the sixes are therefore recounted from the dice.
    c.require(countOf(dice.cells(), 6) == dice.nbObtenu(6), "sixes-counted",
              QStringLiteral("%1 dice show 6, the count says %2").arg(countOf(dice.cells(), 6)).arg(dice.nbObtenu(6)));
    const DiceBoard& board = window.board();
    for (int i = 0; i < board.cellCount(); ++i) {
        // Cells are numbered from 0 and dice from 1, so cell 0 shows die 1 and cell 99 shows die
        // 100.
        const int face = dice.face(i + 1);
        // The text and the six's background are judged together, as on the other boards: blank for
        // 0, and the six colour for a 6 and nothing else.
        if (board.cellText(i) != (face == 0 ? QString() : QString::number(face)) ||
            (board.cellColor(i) == kDieSixBackground) != (face == 6)) {
            c.require(false, "board-shows-dice",
                      QStringLiteral("cell %1 shows \"%2\" for a die showing %3").arg(i).arg(board.cellText(i)).arg(face));
            break;
        }
    }
}

// The sixes bar chart: the tally sums to NbLancer.
void checkSixesChart(frmalea100deshisto& window, Checker& c)
{
    SixesChart& chart = window.chart();
    const Module1& shared = chart.shared();
    int sum = 0;
    // Each throw belongs to one class of the chart, so the classes together must account for every
    // throw.
    for (int k = 0; k < SixesChart::kClasses; ++k)
        sum += chart.tally(k);
    c.require(sum == shared.NbLancer, "tally-sums-to-throws",
              QStringLiteral("the tally sums to %1 after %2 throws").arg(sum).arg(shared.NbLancer));
    c.labelShows("lblNblancer", QString::number(shared.NbLancer), "throws-shown");
    // This label is compared with Nb6, whereas the other windows use Nb6DernierLancer for their
    // last throw.
    if (c.shown("LblNb6DernierLancer"))
        c.labelShows("LblNb6DernierLancer", QString::number(shared.Nb6), "last-throw-shown");
}

} // namespace

// Picks the rules by the window's class. The first match wins, so a class derived from another in
// this chain must be tested before its base. A window of some other class, or a null one, has no
// rules and returns nullopt, just like one that keeps them all.
std::optional<Failure> checkWindow(QWidget* window)
{
    Checker c(window);
    if (const auto* board = qobject_cast<DecayBoardWindow*>(window))
        checkDecayBoard(*board, c);
    else if (const auto* million = qobject_cast<frm1Mdes*>(window))
        checkMillion(*million, c);
    else if (const auto* comparison = qobject_cast<frm1Mdesdivers*>(window))
        checkComparison(*comparison, c);
    else if (const auto* oneDie = qobject_cast<frmalea1de*>(window))
        checkOneDie(*oneDie, c);
    else if (const auto* hundred = qobject_cast<frmalea100des*>(window))
        checkHundredDice(*hundred, c);
    else if (auto* sixes = qobject_cast<frmalea100deshisto*>(window))
        checkSixesChart(*sixes, c);
    return c.result();
}

} // namespace kubalia::exerciser
