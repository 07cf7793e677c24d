// SPDX-License-Identifier: GPL-3.0-or-later
#include "frm1Mdes.h"

#include "controls.h"
#include "design_style.h"
#include "module1.h"
#include "navigator.h"
#include "random.h"
#include "studies.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>

namespace kubalia {
namespace {

// A caption and the counter right under it.
QLabel* addCaption(DesignCanvas& canvas, const char* name, const QString& text, QRectF rect, QColor background)
{
    return addLabel(canvas, {.name = QString::fromLatin1(name), .text = text, .rect = rect, .background = background,
                             .font = sansSerif(12), .alignment = kCentred, .wordWrap = true});
}

QLabel* addCounter(DesignCanvas& canvas, const char* name, const QString& text, QRectF rect, QColor background,
                   FontSpec font = sansSerif(13.5, true))
{
    return addLabel(canvas, {.name = QString::fromLatin1(name), .text = text, .rect = rect, .background = background,
                             .font = font, .alignment = kCentred});
}

} // namespace

template<>
Form* openStudy<WindowId::frm1Mdes>()
{
    return new frm1Mdes(module1(), sharedRandom());
}

DecayChartDesign frm1Mdes::chartDesign()
{
    return {
        .axes = {.verticalAxis = {1800, 450, 1800, 7020},
                 .horizontalAxis = {10980, 6930, 1710, 6930},
                 .horizontalReference = {10140, 6930, 10140, 7050},
                 .verticalReference = {1800, 840, 1680, 840}},
        .verticalArrow = {TwipSegment{1800, 360, 1920, 600}, TwipSegment{1800, 360, 1680, 600}},
        .horizontalArrow = {TwipSegment{10860, 6810, 10980, 6930}, TwipSegment{10980, 6930, 10860, 7050}},
        .diceTitle = {2160, 360},
        .throwsTitle = {9420, 6330},
        .fullLabel = QStringLiteral("1 000 000"),
        .halfLabel = QStringLiteral("500 000"),
        .fullLabelSize = {1455, 375},
        .halfLabelSize = {1335, 375},
        .fullLabelOffset = 1700,
        .halfLabelOffset = 1500,
        .dice = kDice,
    };
}

// Designed 8880 twips wide, but "Nombre de 6 lors du dernier lancer" reaches
// 11535: the window scales this area to fit, so it has to hold every control.
frm1Mdes::frm1Mdes(Module1& shared, Random& rng)
    : DecayWindow(QStringLiteral("frm1Mdes"), captionOf(WindowId::frm1Mdes), {11655, 7575},
                  chartDesign())
    , shared_(shared)
    , game_(kMillionDiceRules, shared, rng)
{
    DesignCanvas& c = canvas();

    throwsCaption_ = addCaption(c, "lbl4(1)", QStringLiteral("Lancer n° :"), {4920, 1080, 1815, 615}, kThrowCounter);
    throwsCount_ = addCounter(c, "lblNbLancer", QStringLiteral("0"), {4920, 1680, 1815, 495}, kThrowCounter);
    QLabel* beforeCaption = addCaption(c, "Label3(0)", QStringLiteral(" Nombre de dés avant le lancer :"), {6840, 1080, 2295, 615},
               kMillionDiceBeforeCounter);
    beforeCount_ = addCounter(c, "lblNbAvant", QStringLiteral("1000000"), {6840, 1680, 2295, 495},
                              kMillionDiceBeforeCounter);
    lastCaption_ = addCaption(c, "lbl1(0)", QStringLiteral("Nombre de 6 lors du dernier lancer : "),
                              {9240, 1080, 2295, 615}, kMillionLastSixesCounter);
    lastCount_ = addCounter(c, "lbl1(1)", QString(), {9240, 1680, 2295, 495}, kMillionLastSixesCounter);
    leftCaption_ = addCaption(c, "Label3(1)", QStringLiteral(" Nombre de dés encore en jeu :"),
                              {4920, 2280, 2535, 735}, kMillionDiceLeftCounter);
    leftCount_ = addCounter(c, "lblNbRest", QStringLiteral("1000000"), {4920, 3000, 2535, 375}, kMillionDiceLeftCounter,
                            sansSerif(9.75));
    endMessage_ = addLabel(c, {.name = QStringLiteral("Label5"), .text = QStringLiteral("Il n'y a plus de dés !"),
                               .rect = {4920, 2400, 4185, 645}, .background = kStudyBackground,
                               .foreground = kEndMessage, .font = sansSerif(18), .visible = false});
    addLancerButton({5280, 3480, 1815, 495});
    addResetButton({9720, 4080, 855, 375}, sansSerif(9.75, true));

    tellAfterEachThrow({{throwsCaption_, throwsCount_},
                        {beforeCaption, beforeCount_},
                        {lastCaption_, lastCount_},
                        {leftCaption_, leftCount_},
                        {.value = endMessage_, .notice = true}});

    // Clear of the counters above, of the throws' title and of the curve below.
    offerKeptGames(kDice, {5000, 4600});
    // "R.A.Z." asks first.
    finishLoad([this] { askReset(); },
               studyMenus(WindowId::frm1Mdes),
               [this] { return decayTable(game_.history()); }, {{.faces = 6, .total = kDice, .colour = kDecaySeries}});
}

frm1Mdes::~frm1Mdes() = default;

void frm1Mdes::reset()
{
    keepPlayedGame(game_.history().left()); // "oui" starts afresh here, keeping the kept games
    game_.reset();
    setLabelText(throwsCount_, countText(shared_.NbLancer));
    setLabelText(leftCount_, countText(game_.diceLeft()));
    lastCaption_->hide();
    lastCount_->hide();
    setLabelText(lastCount_, QString()); // as the window opens, when "oui" resets it in place
    throwsCaption_->hide();
    throwsCount_->hide();
    setLabelText(beforeCount_, countText(game_.diceLeft()));
    endMessage_->hide();
    throwButton_->show();
    leftCaption_->hide();
    leftCount_->hide();
    restartChart(115);
    startAfresh();
}

void frm1Mdes::throwOnce()
{
    game_.throwDice();
    if (game_.placesMarker())
        chart_->markers().place(shared_.NbLancer, uprightCross(chart_->frame(), shared_.NbLancer, shared_.Nb6, kDice));

    const int before = game_.diceBeforeLastThrow();
    const int removed = shared_.Nb6DernierLancer;
    setLabelText(lastCount_, countText(removed));
    lastCaption_->show();
    lastCount_->show();
    setLabelText(throwsCount_, countText(shared_.NbLancer));
    throwsCaption_->show();
    throwsCount_->show();
    setLabelText(beforeCount_, countText(before));
    setLabelText(leftCount_, countText(before) + QStringLiteral(" - ") + countText(removed) + QStringLiteral(" = ")
                                 + countText(before - removed));
    leftCaption_->show();
    leftCount_->show();
    // After the last allowed throw the button stays visible but disabled until the next reset.
    throwButton_->setEnabled(game_.canThrow());
    if (game_.over()) {
        leftCaption_->hide();
        leftCount_->hide();
        endMessage_->show();
        throwButton_->setEnabled(false);
        throwButton_->hide();
    }
}

void frm1Mdes::askReset()
{
    // "oui" starts a fresh game in this very window, which keeps its place and
    // its state (maximised, full screen): closing it and opening another would
    // show the desktop for a frame and drop full screen.
    // The dialog is a child of this window: the answer cannot outlive it.
    Navigator::instance().showDialog(DialogId::frmConfirm, this, [this](int answer) {
        if (answer == QDialog::Accepted) {
            reset(); // the focus goes where a window opened afresh puts it
            return;
        }
        // "non" changes nothing, but the focus does not stay on "R.A.Z.": two
        // stray presses of a remote (Space, then Space on "oui") would wipe the game.
        focusRemoteButton();
    });
}

} // namespace kubalia
