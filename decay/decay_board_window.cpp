// SPDX-License-Identifier: GPL-3.0-or-later
#include "decay_board_window.h"

#include "controls.h"
#include "design_style.h"
#include "dice_board.h"
#include "system_colors.h"

#include <QLabel>
#include <QPushButton>

namespace kubalia {
namespace {

// The chart's marker lines a reset hides, 2 to this one: the markers of
// throws 1 to 42, every throw the board windows mark.
constexpr int kLastMarkerLine = 100;

// The dice-left counter's design caption, which the reset ending every load
// replaces by the window's own count at once.
const QString kDesignedDiceLeft = QStringLiteral("100");

} // namespace

// The game keeps references to `shared` and `rng`, so both must outlive the window. The design is
// copied into design_, because reset() lays the board out from it again.
DecayBoardWindow::DecayBoardWindow(const DecayBoardDesign& design, Module1& shared, Random& rng)
    : DecayWindow(design.name, design.caption, design.client, design.chart)
    , design_(design)
    , shared_(shared)
    , game_(design.rules, shared, rng)
{
    DesignCanvas& c = canvas();

    // The captions held in local variables stay visible throughout and are needed again only for
    // tellAfterEachThrow(); the labels kept as members are changed later.
    QLabel* throwsCaption = addLabel(c, {.name = QStringLiteral("lbl4(1)"), .text = QStringLiteral(" Nombre de lancers :"),
                 .rect = design.throwsCaption, .background = kThrowCounter, .font = sansSerif(12),
                 .alignment = kCentred});
    throwsCount_ = addLabel(c, {.name = QStringLiteral("lblNbLancer"), .text = QStringLiteral("0"),
                                .rect = design.throwsCount, .background = kThrowCounter, .font = sansSerif(13.5, true),
                                .alignment = kCentred});
    QLabel* sixesCaption = addLabel(c, {.name = QStringLiteral("lbl4(0)"), .text = QStringLiteral(" Nombre de 6 :"),
                 .rect = design.sixesCaption, .background = kSixesCounter, .font = sansSerif(12),
                 .alignment = kCentred});
    sixesCount_ = addLabel(c, {.name = QStringLiteral("lblNb6"), .text = QStringLiteral("0"),
                               .rect = design.sixesCount, .background = kSixesCounter, .font = sansSerif(13.5, true),
                               .alignment = kCentred});
    QLabel* leftCaption = addLabel(c, {.name = QStringLiteral("Label3"), .text = QStringLiteral(" Nombre de dés encore en jeu :"),
                 .rect = design.leftCaption, .background = kDiceLeftCounter, .font = sansSerif(12),
                 .alignment = kCentred, .wordWrap = true});
    // An empty box behind the count, added first because the two overlap: in the 1000-dice design
    // it spans 4590 to 5085 vertically and the count starts at 4710.
    addLabel(c, {.name = QStringLiteral("Label2"), .rect = design.leftBox, .background = kDiceLeftCounter});
    leftCount_ = addLabel(c, {.name = QStringLiteral("lblNbRest"), .text = kDesignedDiceLeft,
                              .rect = design.leftCount, .background = kDiceLeftCounter, .font = sansSerif(13.5, true),
                              .alignment = kCentred});
    // Hidden until there is a last throw: throwOnce() shows this pair and reset() hides it again.
    lastCaption_ = addLabel(c, {.name = QStringLiteral("lbl1(0)"),
                                .text = QStringLiteral("Nombre de 6 lors du dernier lancer : "),
                                .rect = design.lastCaption, .background = kStudyBackground, .font = sansSerif(9.75),
                                .alignment = kCentred, .visible = false});
    lastCount_ = addLabel(c, {.name = QStringLiteral("lbl1(1)"), .rect = design.lastCount,
                              .background = kStudyBackground, .font = sansSerif(9.75), .visible = false});

    board_ = new DiceBoard(QStringLiteral("Label1"), QStringLiteral("Label1"), design.cellFont, c);

    addLancerButton(design.throwButton);
    addResetButton(design.resetButton, sansSerif(12, true));
    endMessage_ = addLabel(c, {.name = QStringLiteral("Label5"), .text = QStringLiteral("Il n'y a plus de dés !"),
                               .rect = design.endMessage, .background = kStudyBackground, .foreground = kEndMessage,
                               .font = sansSerif(24), .visible = false});

    // Each row pairs a caption with its value; the end message has no caption and is marked as a
    // notice instead.
    tellAfterEachThrow({{throwsCaption, throwsCount_},
                        {lastCaption_, lastCount_},
                        {sixesCaption, sixesCount_},
                        {leftCaption, leftCount_},
                        {.value = endMessage_, .notice = true}});

    offerKeptGames(design.rules.dice, design.keptGamesTable);
    // Comes last because the reset it is given uses the board, labels and button created above.
    // The table is built from the history when asked for, so it holds the throws made by then.
    finishLoad([this] { reset(); }, design.menus, [this] { return decayTable(game_.history()); },
               {{.faces = 6, .total = design.rules.dice, .colour = kDecaySeries}});
}

DecayBoardWindow::~DecayBoardWindow() = default;

void DecayBoardWindow::reset()
{
    // Must precede game_.reset(), which cuts the history back to throw 0: the span views the
    // history's own vector, and the played game would be lost.
    keepPlayedGame(game_.history().left());
    game_.reset();
    showCounters();
    endMessage_->hide();
    board_->setCellRects(layOutBoard(design_.grid));
    // No die has a face yet, so the cells are blank but already in the colour of a die in play.
    board_->setAllCells(QString(), inPlayColour());
    // Undoes the hiding done by throwOnce() when the last die left.
    throwButton_->show();
    lastCaption_->hide();
    lastCount_->hide();
    restartChart(kLastMarkerLine);
    startAfresh();
}

void DecayBoardWindow::throwOnce()
{
    // Goes first: the cells, counters, marker and end test below all read what this throw leaves
    // in the game and in `shared_`.
    game_.throwDice();
    const auto cells = game_.dice().cells();
    // Every cell is repainted, so a removed die stays magenta only as long as cells() goes on
    // giving 6 for it. The index is unchecked: the grid must not have more cells than the game has
    // dice.
    for (int i = 0; i < board_->cellCount(); ++i) {
        const int face = cells[static_cast<std::size_t>(i)];
        board_->setCell(i, QString::number(face), face == 6 ? kRemovedDie : inPlayColour());
    }
    showCounters();
    if (game_.placesMarker())
        chart_->markers().place(shared_.NbLancer,
                                uprightCross(chart_->frame(), shared_.NbLancer, shared_.Nb6, design_.rules.dice));
    if (game_.over()) {
        endMessage_->show();
        throwButton_->hide();
    }
    setLabelText(lastCount_, countText(shared_.Nb6DernierLancer));
    lastCaption_->show();
    lastCount_->show();
    // Disabled by throwDice() for the throw; once the game is over it stays hidden until the reset.
    throwButton_->setEnabled(true);
}

// An invalid design colour, as in the 1000-dice window, stands for the system's button face,
// looked up at each call.
QColor DecayBoardWindow::inPlayColour() const
{
    return design_.cellColour.isValid() ? design_.cellColour : buttonFace();
}

// Reads the live counters, so call it after the game has changed: with 1000 dice and Nb6 at 170,
// it shows 830 left.
void DecayBoardWindow::showCounters()
{
    setLabelText(throwsCount_, countText(shared_.NbLancer));
    setLabelText(leftCount_, countText(game_.diceLeft()));
    setLabelText(sixesCount_, countText(shared_.Nb6));
}

} // namespace kubalia
