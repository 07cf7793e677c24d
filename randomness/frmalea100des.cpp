// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmalea100des.h"

#include "board_grid.h"
#include "context_menu.h"
#include "controls.h"
#include "design_style.h"
#include "dice_board.h"
#include "module1.h"
#include "random.h"
#include "randomness_tables.h"
#include "sixes_statistic_text.h"
#include "studies.h"
#include "system_colors.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>

namespace kubalia {
namespace {

// The board follows from three design cells: Label1(0), Label1(19) and Label1(99).
constexpr BoardGrid kGrid{.columns = 20, .rows = 5, .firstLeft = 90, .firstTop = 1260, .lastColumnLeft = 11520,
                          .lastRowTop = 3480, .cellSize = 435};

// Builds the indexed control names: base "lblnb6" with index 2 gives "lblnb6(2)".
QString name(const char* base, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(base)).arg(index);
}

// Empty leaves the switch and takes the button colour, as would a value outside the enumeration.
QColor cellColour(HundredDiceCell cell)
{
    switch (cell) {
    case HundredDiceCell::Six:
        return kDieSixBackground;
    case HundredDiceCell::Plain:
        return kDieBackground;
    case HundredDiceCell::Empty:
        break;
    }
    return buttonFace();
}

} // namespace

template<>
Form* openStudy<WindowId::frmalea100des>()
{
    return new frmalea100des(module1(), sharedRandom());
}

// Designed 11400 twips wide, but the board's last column reaches 11955: the
// window scales this area to fit, so it has to hold the whole board.
frmalea100des::frmalea100des(Module1& shared, Random& rng)
    : Form(QStringLiteral("frmalea100des"), captionOf(WindowId::frmalea100des), {12045, 8415},
           kStudyBackground)
    , dice_(shared, rng)
{
    buildControls();
    addMenus(*this, studyMenus(WindowId::frmalea100des));
    ContextMenu& menu = enableCopying([this] {
        return QString::fromStdString(
            hundredDiceTable(dice_, frequencyEntry_->isChecked() ? &frequencies_ : nullptr, decimalString));
    });
    frequencyEntry_ = menu.addToggle(QStringLiteral("mnuFrequences"), QStringLiteral("&Fréquences"),
                                     [this](bool) { showFrequencies(); });

    // Load: Nb6 to 0, total hidden, board laid out and emptied.
    dice_.load();
    total_->hide();
    board_->setCellRects(layOutBoard(kGrid));
    board_->setAllCells(QString(), cellColour(HundredDiceCell::Empty));
    startAfresh();
}

void frmalea100des::buildControls()
{
    DesignCanvas& c = canvas();
    addLabel(c, {.name = QStringLiteral("Label2(0)"), .text = QStringLiteral("Lancer de 100 dés identiques"),
                 .rect = {180, 90, 11685, 495}, .background = kStudyBackground,
                 .font = {QStringLiteral("Tahoma"), 15.75}, .alignment = kCentred});
    // The titles overlap; those below are transparent (the window's colour
    // shows through) so as not to hide the descenders of the line above.
    addLabel(c, {.name = QStringLiteral("Label2(1)"),
                 .text = QStringLiteral("Combien de dés affichent le même résultat ?"),
                 .rect = {180, 450, 11685, 495},
                 .font = {QStringLiteral("Tahoma"), 15.75}, .alignment = kCentred});
    addLabel(c, {.name = QStringLiteral("Label2(2)"),
                 .text = QStringLiteral("et surtout combien de dés affichent un \"6\" ?"),
                 .rect = {120, 840, 11685, 405}, .foreground = kSixQuestion,
                 .font = {QStringLiteral("Tahoma"), 12}, .alignment = kCentred});

    board_ = new DiceBoard(QStringLiteral("Label1"), QStringLiteral("Label1"), {QStringLiteral("Arial"), 18}, c);

    throwButton_ = addButton(c, {.name = QStringLiteral("Command1"), .text = QStringLiteral("lancer"),
                                 .rect = {5040, 4140, 1935, 735}, .font = {QStringLiteral("Arial"), 14.25, true},
                                 .face = kThrowButton, .throws = true});
    connect(throwButton_, &QPushButton::clicked, this, &frmalea100des::throwDice);

    const double headingLeft[] = {930, 2730, 4530, 6330, 8100, 9900};
    const double countLeft[] = {900, 2700, 4500, 6300, 8100, 9900};
    std::vector<Told> told;
    for (int k = 0; k < 6; ++k) {
        const bool six = k == 5;
        QLabel* face = addLabel(c, {.name = name("lblnb6", k), .text = QString::number(k + 1),
                     .rect = {headingLeft[k], 5220, 1215, 975}, .background = six ? kSixHeading : kFaceHeading,
                     .foreground = six ? kSixHeadingText : QColor(),
                     .font = {QStringLiteral("Times New Roman"), 48}, .alignment = kCentred});
        counts_[static_cast<std::size_t>(k)] =
            addLabel(c, {.name = name("lblNbobtenu", k), .text = QStringLiteral("0"),
                         .rect = {countLeft[k], 6540, k < 4 ? 1275.0 : 1185.0, 495}, .background = kFaceCount,
                         .foreground = six ? kSixCountText : QColor(),
                         .font = {QStringLiteral("MS Sans Serif"), 13.5, true}, .alignment = kCentred});
        told.push_back({face, counts_[static_cast<std::size_t>(k)], QStringLiteral("Face")});
    }
    addFrequencyTexts(told);
    tellAfterEachThrow(std::move(told));
    total_ = addLabel(c, {.name = QStringLiteral("lblTotal"), .text = QStringLiteral("total = 100"),
                          .rect = {5400, 7560, 1215, 375}, .background = kStudyBackground,
                          .font = {QStringLiteral("MS Sans Serif"), 12}});

    // The frame around the sixes column.
    const QLineF frame[] = {{9810, 5130, 9810, 7110}, {11170, 5130, 11170, 7110},
                            {9810, 5130, 11170, 5130}, {9810, 7110, 11170, 7110}};
    for (int i = 0; i < 4; ++i)
        c.addLine(name("Line1", i), frame[i], kSixColumnFrame, 3);
}

void frmalea100des::throwDice()
{
    // A click queued behind this throw must not start another inside it.
    if (!throwButton_->isEnabled())
        return;
    const Throw underWay(*this);
    throwButton_->setEnabled(false);
    dice_.throwDice();
    for (int die = 1; die <= HundredDice::kDice; ++die)
        board_->setCell(die - 1, countText(dice_.face(die)), cellColour(dice_.cell(die)));
    for (int face = 1; face <= 6; ++face)
        setLabelText(counts_[static_cast<std::size_t>(face - 1)], countText(dice_.nbObtenu(face)));
    frequencies_.add(dice_);
    showFrequencies();
    // Shown from the first throw on, and not hidden during the next ones: a
    // label hidden and shown again within one throw is painted apart, after
    // the counters (in the page, a frame of its own).
    total_->show();
    throwButton_->setEnabled(true);
}

// Under each count, between the sixes' frame and "total = 100", and a line
// below the total that says over how many throws.
void frmalea100des::addFrequencyTexts(std::vector<Told>& told)
{
    DesignCanvas& c = canvas();
    const double countLeft[] = {900, 2700, 4500, 6300, 8100, 9900};
    for (int k = 0; k < 6; ++k) {
        frequencyTexts_[static_cast<std::size_t>(k)] =
            addLabel(c, {.name = name("lblFrequence", k), .rect = {countLeft[k], 7140, k < 4 ? 1275.0 : 1185.0, 375},
                         .foreground = k == 5 ? kSixCountText : QColor(), .font = sansSerif(12, true),
                         .alignment = kCentred, .visible = false});
    }
    frequencyCaption_ = addLabel(c, {.name = QStringLiteral("lblFrequences"), .rect = {900, 7980, 10185, 375},
                                     .font = sansSerif(12), .alignment = kCentred, .visible = false});
    // Heard after the counts: over how many throws, then each face's.
    told.push_back({.value = frequencyCaption_});
    for (int k = 0; k < 6; ++k)
        told.push_back({.value = frequencyTexts_[static_cast<std::size_t>(k)],
                        .group = QStringLiteral("Fréquence de la face %1").arg(k + 1)});
}

// The texts are written only while they show: a throw with the entry off
// costs what it did before it. Switching it on writes them.
void frmalea100des::showFrequencies()
{
    const bool shown = frequencyEntry_->isChecked();
    for (int face = 1; face <= 6; ++face) {
        QLabel* text = frequencyTexts_[static_cast<std::size_t>(face - 1)];
        if (shown)
            setLabelText(text, frequencies_.throws() == 0 ? QString() : decimalText(frequencies_.frequency(face), 3));
        text->setVisible(shown);
    }
    if (shown)
        setLabelText(frequencyCaption_,
                     frequencyCaption(frequencies_.throws(), frequencies_.dice(), FaceFrequencies::kTheory));
    frequencyCaption_->setVisible(shown);
}

} // namespace kubalia
