// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmDesChoix.h"

#include "controls.h"
#include "design_style.h"
#include "module1.h"
#include "random.h"
#include "studies.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace kubalia {
namespace {

// The settings' column, right of the chart and the counters.
constexpr double kCaptionLeft = 11760;
constexpr double kCaptionWidth = 2160;
constexpr double kFieldLeft = 13980;
constexpr double kFieldWidth = 2400;
constexpr double kRowHeight = 375;
// The messages run from the captions' left edge to the fields' right edge: 13980 + 2400 - 11760 =
// 4620 twips.
constexpr double kMessageWidth = kFieldLeft + kFieldWidth - kCaptionLeft;

QLabel* addCaption(DesignCanvas& canvas, const char* name, const QString& text, QRectF rect, QColor background)
{
    return addLabel(canvas, {.name = QString::fromLatin1(name), .text = text, .rect = rect, .background = background,
                             .font = sansSerif(12), .alignment = kCentred, .wordWrap = true});
}

// The default font suits a short count. The dice-left counter passes a smaller one, because after
// a throw it holds a whole subtraction such as "1000 - 167 = 833".
QLabel* addCounter(DesignCanvas& canvas, const char* name, const QString& text, QRectF rect, QColor background,
                   FontSpec font = sansSerif(13.5, true))
{
    return addLabel(canvas, {.name = QString::fromLatin1(name), .text = text, .rect = rect, .background = background,
                             .font = font, .alignment = kCentred});
}

// Drawn by the style sheet, not the style: the style's drawing of a box
// caches a picture per palette, and each window has a palette of its own, so
// every opening would leave one more picture in the cache.
QString boxSheet(const char* type)
{
    return QStringLiteral("%1 { background: %2; color: black; border: 1px solid %3; }")
        .arg(QLatin1String(type), kChoiceField.name(), kChoiceBorder.name());
}

// `top` is the top of the field, not of the caption: the caption is set 45 twips lower so that its
// text lines up with the text inside the bordered box. Its right edge, 11760 + 2160 = 13920,
// leaves 60 twips before the field.
QLabel* addFieldCaption(DesignCanvas& canvas, const char* name, const QString& text, double top)
{
    return addLabel(canvas, {.name = QString::fromLatin1(name), .text = text,
                             .rect = {kCaptionLeft, top + 45, kCaptionWidth, kRowHeight},
                             .font = sansSerif(9.75, true), .alignment = kRightAligned});
}

// A box the teacher types in, its caption's buddy; a screen reader names it
// by what it holds, as it shows, and reads its caption before it.
QLineEdit* addField(DesignCanvas& canvas, const char* name, QLabel* caption, double top, double width = kFieldWidth)
{
    QLineEdit* field = addTextBox(canvas, QString::fromLatin1(name), QString(), {kFieldLeft, top, width, kRowHeight},
                                  kChoiceField, sansSerif(9.75), false);
    field->setStyleSheet(boxSheet("QLineEdit"));
    caption->setBuddy(field);
    return field;
}

// The canvas is the list's Qt parent and so deletes it. The items' order matters to the callers:
// the constructor's handlers and showSettings convert between a row number and a unit or a
// nucleus, without looking at the text.
QComboBox* addList(DesignCanvas& canvas, const char* name, QLabel* caption, QRectF rect, const QStringList& items)
{
    auto* list = new QComboBox(&canvas);
    list->setObjectName(QString::fromLatin1(name));
    list->addItems(items);
    list->setStyleSheet(boxSheet("QComboBox") + QStringLiteral(" QComboBox::drop-down { border: none; }"));
    caption->setBuddy(list);
    canvas.place(list, rect, sansSerif(9.75));
    return list;
}

QLabel* addMessage(DesignCanvas& canvas, const char* name, double top, QColor colour)
{
    return addLabel(canvas, {.name = QString::fromLatin1(name), .rect = {kCaptionLeft, top, kMessageWidth, 420},
                             .foreground = colour, .font = sansSerif(8.25, true), .wordWrap = true});
}

QString fromUtf8(const std::string& text) { return QString::fromStdString(text); }


} // namespace

template<>
Form* openStudy<WindowId::frmDesChoix>()
{
    return new frmDesChoix(module1(), sharedRandom());
}

// The dice count and the label texts here are only a start. Each reset gives the chart the applied
// number of dice, and showAxes rewrites the labels. The positions stay in use: placeMarker and
// showAge read the ends of the horizontal axis from here, and showAxes the place of its title.
DecayChartDesign frmDesChoix::chartDesign()
{
    // The million-dice window's chart, its N label wide enough for "10 000 000".
    return {
        .axes = {.verticalAxis = {1800, 450, 1800, 7020},
                 .horizontalAxis = {10980, 6930, 1710, 6930},
                 .horizontalReference = {10140, 6930, 10140, 7050},
                 .verticalReference = {1800, 840, 1680, 840}},
        .verticalArrow = {TwipSegment{1800, 360, 1920, 600}, TwipSegment{1800, 360, 1680, 600}},
        .horizontalArrow = {TwipSegment{10860, 6810, 10980, 6930}, TwipSegment{10980, 6930, 10860, 7050}},
        .diceTitle = {2160, 360},
        .throwsTitle = {7920, 6330},
        .fullLabel = QStringLiteral("1000"),
        .halfLabel = QStringLiteral("500"),
        .fullLabelSize = {1650, 375},
        .halfLabelSize = {1500, 375},
        .fullLabelOffset = 1740,
        .halfLabelOffset = 1590,
        .dice = ChoiceSettings{}.dice,
    };
}

// Two sets of settings run through this class. `pending_` follows what is typed or picked, while
// `applied_` belongs to the game being played, its chart and its age reading. Only reset copies
// the first into the second, so editing a box never disturbs a game under way.
frmDesChoix::frmDesChoix(Module1& shared, Random& rng)
    : DecayWindow(QStringLiteral("frmDesChoix"), captionOf(WindowId::frmDesChoix), {16500, 7575}, chartDesign())
    , shared_(shared)
    , rng_(rng)
{
    DesignCanvas& c = canvas();

    throwsCaption_ = addCaption(c, "lbl4(1)", QStringLiteral("Lancer n° :"), {4920, 1080, 1815, 615}, kThrowCounter);
    throwsCount_ = addCounter(c, "lblNbLancer", QStringLiteral("0"), {4920, 1680, 1815, 495}, kThrowCounter);
    QLabel* beforeCaption = addCaption(c, "Label3(0)", QStringLiteral(" Nombre de dés avant le lancer :"),
                                       {6840, 1080, 2295, 615}, kMillionDiceBeforeCounter);
    beforeCount_ = addCounter(c, "lblNbAvant", QString(), {6840, 1680, 2295, 495}, kMillionDiceBeforeCounter);
    // The caption stays empty here because its text names the number of faces, which reset fills
    // in from the applied settings.
    lastCaption_ = addCaption(c, "lbl1(0)", QString(), {9240, 1080, 2295, 615}, kMillionLastSixesCounter);
    lastCount_ = addCounter(c, "lbl1(1)", QString(), {9240, 1680, 2295, 495}, kMillionLastSixesCounter);
    leftCaption_ = addCaption(c, "Label3(1)", QStringLiteral(" Nombre de dés encore en jeu :"),
                              {4920, 2280, 2535, 735}, kMillionDiceLeftCounter);
    leftCount_ = addCounter(c, "lblNbRest", QString(), {4920, 3000, 2535, 375}, kMillionDiceLeftCounter,
                            sansSerif(9.75));
    // This label lies over the dice-left caption and counter (its top, 2400, falls between their
    // 2280 and 3375), so the two are not meant to show together: throwOnce hides the counter when
    // it shows this, and reset hides both.
    endMessage_ = addLabel(c, {.name = QStringLiteral("Label5"), .text = QStringLiteral("Il n'y a plus de dés !"),
                               .rect = {4920, 2400, 4185, 645}, .background = kStudyBackground,
                               .foreground = kEndMessage, .font = sansSerif(18), .visible = false});
    addLancerButton({5280, 3480, 1815, 495});
    addResetButton({9720, 4080, 855, 375}, sansSerif(9.75, true));

    // The settings, in the order a teacher fills them (and the focus walks them).
    QLabel* diceCaption = addFieldCaption(c, "lblChoixN0", QStringLiteral("Nombre de dés N0 :"), 120);
    diceField_ = addField(c, "txtN0", diceCaption, 120);
    diceMessage_ = addMessage(c, "lblMessageN0", 520, kChoiceMessage);
    QLabel* facesCaption = addFieldCaption(c, "lblChoixFaces", QStringLiteral("Nombre de faces k :"), 960);
    facesField_ = addField(c, "txtFaces", facesCaption, 960);
    QLabel* pCaption = addFieldCaption(c, "lblChoixP", QStringLiteral("ou probabilité p :"), 1380);
    probabilityField_ = addField(c, "txtP", pCaption, 1380);
    dieMessage_ = addMessage(c, "lblMessageDe", 1780, kChoiceMessage);
    QLabel* durationCaption = addFieldCaption(c, "lblChoixDuree", QStringLiteral("Durée d'un lancer :"), 2220);
    durationField_ = addField(c, "txtDuree", durationCaption, 2220);
    QLabel* unitCaption = addFieldCaption(c, "lblChoixUnite", QStringLiteral("Unité :"), 2640);
    // The rows must follow the numeric values of TimeUnit, starting from 0: the list's handler
    // casts a row straight to a unit, and showSettings casts a unit back to a row. A unit added or
    // moved in the enum has to be added or moved here too.
    QStringList units;
    for (TimeUnit u : {TimeUnit::none, TimeUnit::second, TimeUnit::minute, TimeUnit::hour, TimeUnit::day,
                       TimeUnit::year})
        units << (u == TimeUnit::none ? QStringLiteral("aucune (lancers)") : fromUtf8(unitName(u, false)));
    unitList_ = addList(c, "cboUnite", unitCaption, {kFieldLeft, 2640, kFieldWidth, kRowHeight}, units);
    durationMessage_ = addMessage(c, "lblMessageDuree", 3060, kChoiceMessage);
    QLabel* nucleusCaption_ = addLabel(c, {.name = QStringLiteral("lblChoixNoyau"), .text = QStringLiteral("Noyau :"),
                                           .rect = {kCaptionLeft, 3545, 900, kRowHeight},
                                           .font = sansSerif(9.75, true)});
    // Row 0 is "aucun", so every preset sits one row below its index: the preset at index 2 is row
    // 3. nucleusChosen subtracts this one and showSettings adds it.
    QStringList nuclei{QStringLiteral("aucun")};
    for (const NucleusPreset& p : nucleusPresets())
        nuclei << fromUtf8(nucleusCaption(p, decimal()));
    nucleusList_ = addList(c, "cboNoyau", nucleusCaption_,
                           {kCaptionLeft + 900, 3500, kMessageWidth - 900, kRowHeight}, nuclei);
    pendingNotice_ = addMessage(c, "lblReglages", 4380, kChoicePending);
    setLabelText(pendingNotice_, QStringLiteral("Les nouveaux réglages s'appliqueront au prochain R.A.Z."));
    pendingNotice_->hide();

    ageCaption_ = addFieldCaption(c, "lblChoixAge", QStringLiteral("Noyaux restants :"), 5040);
    ageField_ = addField(c, "txtAge", ageCaption_, 5040);
    ageField_->setToolTip(QStringLiteral("Une part (0,25 ou 25 %) ou un nombre de noyaux"));
    ageResult_ = addLabel(c, {.name = QStringLiteral("lblAge"), .rect = {kCaptionLeft, 5460, kMessageWidth, 375},
                              .foreground = kAgeMark, .font = sansSerif(12, true), .alignment = kCentred});
    ageMessage_ = addMessage(c, "lblMessageAge", 5880, kChoiceMessage);

    tellAfterEachThrow({{throwsCaption_, throwsCount_},
                        {beforeCaption, beforeCount_},
                        {lastCaption_, lastCount_},
                        {leftCaption_, leftCount_},
                        {.value = endMessage_, .notice = true}});

    // textEdited fires for the user's typing but not for setText, and activated fires for the
    // user's choice but not for setCurrentIndex. The handlers rely on this: they fill in each
    // other's boxes and lists without setting off one another, and showSettings can write every
    // box without changing `pending_`.
    connect(diceField_, &QLineEdit::textEdited, this, [this] { diceEdited(); });
    connect(facesField_, &QLineEdit::textEdited, this, [this] { facesEdited(); });
    connect(probabilityField_, &QLineEdit::textEdited, this, [this] { probabilityEdited(); });
    connect(durationField_, &QLineEdit::textEdited, this, [this] { durationEdited(); });
    // A unit picked by hand no longer belongs to the chosen nucleus, so the nucleus is dropped and
    // its list goes back to "aucun". The other values it brought stay.
    connect(unitList_, &QComboBox::activated, this, [this](int index) {
        pending_.unit = static_cast<TimeUnit>(index);
        pending_.nucleus.reset();
        nucleusList_->setCurrentIndex(0);
        pendingChanged();
    });
    connect(nucleusList_, &QComboBox::activated, this, [this](int index) { nucleusChosen(index); });
    connect(ageField_, &QLineEdit::textEdited, this, [this] { ageEdited(); });

    // Under R.A.Z., where no cross of a game reaches.
    offerKeptGames(applied_.dice, {5000, 4600});
    showSettings(pending_);
    // The callbacks read `game_` and `applied_` when they are called, not now. This matters
    // because reset replaces the game object: a pointer or a history captured here would be left
    // dangling after the next reset.
    finishLoad([this] { reset(); }, studyMenus(WindowId::frmDesChoix),
               [this] { return decayTable(game_->history(), applied_.faces); },
               [this] { return std::vector<CurveSeries>{{.faces = applied_.faces, .total = applied_.dice,
                                                         .colour = kDecaySeries}}; });
}

frmDesChoix::~frmDesChoix() = default;

char frmDesChoix::decimal() const
{
    const QString point = QLocale().decimalPoint();
    // The number helpers take the separator as a single char. A locale whose separator is longer
    // than one character, or outside ASCII, falls back to the comma.
    return point.size() == 1 && point[0].unicode() < 128 ? static_cast<char>(point[0].unicode()) : ',';
}

// Starts a game with the given settings at once, with no confirmation. The boxes are written
// before reset, which reads the age box again but takes all other settings from `pending_`.
// Settings equal to the applied ones count as a plain restart, so the game just played is kept for
// comparison.
void frmDesChoix::play(const ChoiceSettings& settings)
{
    pending_ = settings;
    showSettings(settings);
    reset();
}

void frmDesChoix::showSettings(const ChoiceSettings& s)
{
    diceField_->setText(QString::number(s.dice));
    // A die may have more faces than the faces box accepts. The box is then left empty and the
    // probability alone describes the die.
    facesField_->setText(s.faces <= kMaxChoiceFaces ? QString::number(s.faces) : QString());
    probabilityField_->setText(fromUtf8(plainNumber(probabilityOf(s.faces), 3, decimal())));
    durationField_->setText(fromUtf8(plainNumber(s.throwDuration, 4, decimal())));
    unitList_->setCurrentIndex(static_cast<int>(s.unit));
    // The nucleus's enum value plus one gives its row, so the enum and nucleusPresets() must keep
    // the same order. Without a nucleus, row 0 is selected.
    nucleusList_->setCurrentIndex(s.nucleus ? static_cast<int>(*s.nucleus) + 1 : 0);
    // The boxes now hold values from the settings, so a message about a refused text would no
    // longer match what they show.
    for (QLabel* message : {diceMessage_, dieMessage_, durationMessage_})
        setLabelText(message, QString());
}

// Unlike the other settings' handlers, this one keeps the nucleus: the number of dice is how many
// nuclei the game starts with, and does not alter the decay itself.
void frmDesChoix::diceEdited()
{
    const Reading<int> read = readDice(diceField_->text().toStdString());
    setLabelText(diceMessage_, fromUtf8(read.message));
    // A value refused changes nothing: what the box held on the way to it
    // ("2" on the way to "20000000") is not kept either.
    pending_.dice = read.value.value_or(applied_.dice);
    pendingChanged();
}

// The faces and the probability are two ways to enter one setting, `pending_.faces`, and share one
// message label. An accepted value rewrites the other box, so the two agree; a refused one leaves
// the other box alone.
void frmDesChoix::facesEdited()
{
    const Reading<int> read = readFaces(facesField_->text().toStdString());
    setLabelText(dieMessage_, fromUtf8(read.message));
    // Falls back to the applied value, not to the last one accepted, so a half-typed number cannot
    // slip into the next game.
    if (!read.value)
        pending_.faces = applied_.faces;
    if (read.value) {
        pending_.faces = *read.value;
        pending_.nucleus.reset();
        nucleusList_->setCurrentIndex(0);
        probabilityField_->setText(fromUtf8(plainNumber(probabilityOf(*read.value), 3, decimal())));
    }
    pendingChanged();
}

// The reading comes back as a whole number of faces, since the dice thrown have faces and not a
// probability. The text typed here is left as it is, even where the number of faces only comes
// near it; rewriting it would disturb the typing.
void frmDesChoix::probabilityEdited()
{
    const Reading<int> read = readProbability(probabilityField_->text().toStdString(), decimal());
    setLabelText(dieMessage_, fromUtf8(read.message));
    if (!read.value)
        pending_.faces = applied_.faces;
    if (read.value) {
        pending_.faces = *read.value;
        pending_.nucleus.reset();
        nucleusList_->setCurrentIndex(0);
        facesField_->setText(*read.value <= kMaxChoiceFaces ? QString::number(*read.value) : QString());
    }
    pendingChanged();
}

// The duration is a number in the unit selected beside it, and changing it leaves that unit alone.
// It does drop the nucleus, whose preset no longer describes the settings.
void frmDesChoix::durationEdited()
{
    const Reading<double> read = readThrowDuration(durationField_->text().toStdString(), decimal());
    setLabelText(durationMessage_, fromUtf8(read.message));
    if (!read.value)
        pending_.throwDuration = applied_.throwDuration;
    if (read.value) {
        pending_.throwDuration = *read.value;
        pending_.nucleus.reset();
        nucleusList_->setCurrentIndex(0);
    }
    pendingChanged();
}

void frmDesChoix::nucleusChosen(int index)
{
    // Going back to "aucun" removes only the nucleus: the faces, duration and unit it brought
    // remain as ordinary settings. Any other row is turned into a preset by index - 1, so row 3
    // reads nucleusPresets()[2], and all the boxes are then rewritten to match.
    if (index == 0) {
        pending_.nucleus.reset();
    } else {
        pending_ = withNucleus(pending_, nucleusPresets()[static_cast<std::size_t>(index - 1)].nucleus);
        showSettings(pending_);
    }
    pendingChanged();
}

// Compares the settings as a whole, so the notice also goes away when the user types the applied
// values back. Each handler must call this after its last change to `pending_`.
void frmDesChoix::pendingChanged()
{
    pendingNotice_->setVisible(!(pending_ == applied_));
}

// Starts a new game with the pending settings; it also serves the first load, when there is no
// game yet and nothing to keep. The order matters: the finished game is compared and kept first,
// while `applied_` and `game_` still describe it. Then come the new game, the axes worked out from
// its settings, and last the labels, curve and age mark that depend on both.
void frmDesChoix::reset()
{
    // Kept games compare games of the same dice: new dice start the list afresh.
    if (game_ && pending_ == applied_)
        keepPlayedGame(game_->history().left());
    else if (game_)
        restartKeptGames(pending_.dice);
    // From here on the old settings are gone. Anything that needs them, such as the comparison
    // above, must come earlier.
    applied_ = pending_;
    // The old game's dice go before the new ones are made: ten million of
    // them are 20 MB.
    game_.reset();
    // Assigning the new game without the reset above would build it while the old one was still
    // alive, and hold both sets of dice at once.
    game_ = std::make_unique<DecayGame>(
        DecayRules{.dice = applied_.dice, .reseedEachThrow = true, .markerLimit = 0, .throwLimit = 0,
                   .faces = applied_.faces},
        shared_, rng_);
    game_->reset();
    // The axes depend on the dice, the duration and the unit, so they are worked out anew for each
    // game. The chart needs the new scale before showAxes, redrawCurve and showAge use it.
    axes_ = choiceAxes(applied_, decimal());
    chart_->setThrowsAtReference(static_cast<float>(axes_.throwsAtReference));
    chart_->setDice(applied_.dice);

    setLabelText(throwsCount_, countText(shared_.NbLancer));
    setLabelText(leftCount_, countText(game_->diceLeft()));
    // The caption names the face being counted, which is also the number of faces: a die of 6
    // faces gives "Nombre de 6 lors du dernier lancer : ". It stays hidden until throwOnce has a
    // result to put under it.
    setLabelText(lastCaption_, QStringLiteral("Nombre de %1 lors du dernier lancer : ").arg(applied_.faces));
    lastCaption_->hide();
    lastCount_->hide();
    setLabelText(lastCount_, QString());
    throwsCaption_->hide();
    throwsCount_->hide();
    setLabelText(beforeCount_, countText(game_->diceLeft()));
    endMessage_->hide();
    throwButton_->show();
    leftCaption_->hide();
    leftCount_->hide();
    pendingNotice_->hide();
    restartChart(chart_->markers().size() - 1);
    showAxes();
    redrawCurve();
    // Without a nucleus there is nothing to date, so the text goes. Clearing the box by code does
    // not call ageEdited, which is why the fraction is dealt with separately below.
    if (!applied_.nucleus)
        ageField_->clear();
    // A text that stays must be read again, because a number of nuclei means another share once
    // the dice change: 250 left is 0.25 of 1000 dice but 0.025 of 10000.
    if (ageField_->text().isEmpty())
        ageFraction_.reset();
    else
        ageEdited();
    showAge();
    startAfresh();
}

// Label numbers are fixed by the chart: 1 and 2 are the full and half marks of the dice axis, 4 is
// the title of the throws axis, and 5 to 8 are its four graduations. Must run after `axes_` has
// been worked out for the applied settings.
void frmDesChoix::showAxes()
{
    setLabelText(chart_->label(1), fromUtf8(axes_.fullDice));
    setLabelText(chart_->label(2), fromUtf8(axes_.halfDice));
    for (int i = 0; i < 4; ++i)
        setLabelText(chart_->label(5 + i), fromUtf8(axes_.throwLabels[static_cast<std::size_t>(i)]));
    // "Temps (milliers d'années)" is longer than the designed "Nombre de lancers".
    canvas().setTwipRect(chart_->label(4), {chartDesign().throwsTitle, QSizeF(3000, 375)});
    setLabelText(chart_->label(4), fromUtf8(axes_.throwsTitle));
}

void frmDesChoix::redrawCurve()
{
    // "Courbe théorique" on: drawn again for the new dice and axis.
    QAction* curve = findChild<QAction*>(QStringLiteral("mnuCourbeTheorique"));
    // The action may be absent or unchecked; either way no curve is wanted and nothing is drawn.
    if (!curve || !curve->isChecked())
        return;
    // By now `applied_` holds the new number of faces and the old one is lost, so the curve to
    // remove is found by trying each count and asking whether it has a half-life label. Without
    // this, the old curve would stay beside the new one.
    for (int faces = kMinChoiceFaces; faces <= 1000; ++faces)
        if (chart_->halfLifeLabel(faces))
            chart_->hideTheoreticalCurve(faces);
    chart_->showTheoreticalCurve(applied_.faces, applied_.dice, kDecaySeries);
}

void frmDesChoix::placeMarker(int throwNumber)
{
    // A cross every `markerStride` throws, as far as the axis goes: the
    // whole decay shows with as many crosses as the designed windows draw.
    if (throwNumber % axes_.markerStride != 0)
        return;
    // Crosses are numbered by stride, not by throw: with a stride of 5, throws 1 to 4 draw
    // nothing, throw 5 is member 1 and throw 10 is member 2.
    const int member = throwNumber / axes_.markerStride;
    // The axis is stored from right to left (10980 to 1710), so the larger x is its far end. `end`
    // is the throw number that falls there.
    const TwipSegment& axis = chartDesign().axes.horizontalAxis;
    const float end = throwsAtX(chart_->frame(), static_cast<float>(std::max(axis.x1, axis.x2)),
                                static_cast<float>(axes_.throwsAtReference));
    // Each member needs index 2 * member + 1 to exist in the markers. With 20 of them, member 9
    // (index 19) is drawn and member 10 (index 21) is not. The game goes on past either limit,
    // only without new crosses.
    if (2 * member + 1 >= chart_->markers().size() || static_cast<float>(throwNumber) > end)
        return;
    const ChartFrame& frame = chart_->frame();
    chart_->markers().place(member, uprightCrossAt(decayXAt(frame, static_cast<float>(throwNumber),
                                                            static_cast<float>(axes_.throwsAtReference)),
                                                   decayY(frame, shared_.Nb6, applied_.dice)));
}

// The throw comes first because the rest only reports it: the marker and the labels read the
// counts it leaves in `shared_` and in the game. The captions and counters that reset hid are
// shown here, from the first throw on.
void frmDesChoix::throwOnce()
{
    game_->throwDice();
    placeMarker(shared_.NbLancer);

    const int before = game_->diceBeforeLastThrow();
    const int removed = shared_.Nb6DernierLancer;
    setLabelText(lastCount_, countText(removed));
    lastCaption_->show();
    lastCount_->show();
    setLabelText(throwsCount_, countText(shared_.NbLancer));
    throwsCaption_->show();
    throwsCount_->show();
    setLabelText(beforeCount_, countText(before));
    // Shows the subtraction in full, for example 1000 - 167 = 833, with the result computed from
    // the two numbers shown.
    setLabelText(leftCount_, countText(before) + QStringLiteral(" - ") + countText(removed) + QStringLiteral(" = ")
                                 + countText(before - removed));
    leftCaption_->show();
    leftCount_->show();
    throwButton_->setEnabled(game_->canThrow());
    // The end message takes the place of the dice-left counter, and the throw button goes. reset
    // brings the button back for the next game.
    if (game_->over()) {
        leftCaption_->hide();
        leftCount_->hide();
        endMessage_->show();
        throwButton_->setEnabled(false);
        throwButton_->hide();
    }
}

// The age is not a setting: it takes effect at once and is read against the applied number of
// dice, since it is about the curve on the screen and not the next game.
void frmDesChoix::ageEdited()
{
    const Reading<double> read = readRemaining(ageField_->text().toStdString(), applied_.dice, decimal());
    setLabelText(ageMessage_, fromUtf8(read.message));
    // A text refused reads no age: the one before would no longer be its.
    ageFraction_ = read.value;
    showAge();
}

void frmDesChoix::showAge()
{
    // Goes by the applied nucleus, so choosing one in the list brings up the age controls only
    // after the next reset.
    const bool dating = applied_.nucleus.has_value();
    for (QWidget* w : std::initializer_list<QWidget*>{ageCaption_, ageField_, ageResult_, ageMessage_})
        w->setVisible(dating);
    // Removed before the early returns, so that an empty or refused age, a game without a nucleus
    // or an age off the axis leaves no earlier mark behind.
    canvas().removeCurve(QStringLiteral("MarqueAge"));
    if (!dating || !ageFraction_) {
        setLabelText(ageResult_, QString());
        return;
    }
    setLabelText(ageResult_, fromUtf8(ageText(applied_, *ageFraction_, decimal())));
    // The age on the curve: up from the time axis to the fraction left, then
    // across to the dice axis, as a pupil reads it.
    const ChartFrame& frame = chart_->frame();
    // Turns the age into a number of throws, the scale of the axis: an age of 20 with throws of 5
    // in the same unit lies at throw 4. The applied duration must not be zero here.
    const double throws = ageOf(applied_, *ageFraction_) / applied_.throwDuration;
    const float x = decayXAt(frame, static_cast<float>(throws), static_cast<float>(axes_.throwsAtReference));
    const TwipSegment& axis = chartDesign().axes.horizontalAxis;
    // An age beyond the end of the axis has no mark, but its text, set above, still shows.
    if (x > std::max(axis.x1, axis.x2))
        return;
    // The height is worked out from the dice gone, not those left: a fraction of 0.25 with 1000
    // dice passes 750.
    const float y = decayYAt(frame, static_cast<float>((1 - *ageFraction_) * applied_.dice), applied_.dice);
    canvas().setCurve(QStringLiteral("MarqueAge"),
                      {QPointF(x, frame.yOrigine), QPointF(x, y), QPointF(frame.xOrigine, y)}, kAgeMark, 1);
}

} // namespace kubalia
