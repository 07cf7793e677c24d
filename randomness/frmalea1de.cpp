// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmalea1de.h"

#include "controls.h"
#include "design_style.h"
#include "module1.h"
#include "random.h"
#include "randomness_tables.h"
#include "studies.h"
#include "system_colors.h"
#include "twip_geometry_qt.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace kubalia {
namespace {

// Runs the one-die window, with a timer for the animation and game_ for the rules. startThrow asks
// the game for a throw and starts the timer only if it agrees; each tick then passes to the game,
// which answers with a passing face or with a finished throw. A finished throw stops the timer and
// goes to showThrow, which updates the face, the counter, the bars and the focus. Which buttons
// are offered is decided by the game and applied by showControls after a reset, a start and a
// finished throw. Once closing_ is set, ticks, new throws and clicks on R.A.Z. are ignored.
constexpr int kTickMilliseconds = 30;

// Gives an indexed control name: name("Shape1", 0) is "Shape1(0)".
QString name(const char* base, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(base)).arg(index);
}

// Visible and enabled are separate, so a button can stay in view yet be greyed out.
void offer(QPushButton* button, OneDieOffer offered)
{
    button->setVisible(offered.shown);
    button->setEnabled(offered.enabled);
}

// Ticks placed at load carry their computed place here too.
AxisChartDesign chartDesign()
{
    // The two references set the scales. Vertically 60 throws span 7530 - 3540 = 3990 twips, or
    // 66.5 a throw; horizontally six faces span 8760 - 1620 = 7140 twips, or 1190 a face.
    const ChartAnchors anchors{.verticalAxis = {1620, 2700, 1620, 7650},
                               .horizontalAxis = {11310, 7530, 1530, 7530},
                               .horizontalReference = {8760, 7530, 8760, 7680},
                               .verticalReference = {1710, 3540, 1530, 3540}};
    const ChartLine lines[] = {
        {1, {1740, 2940, 1620, 2700}, 2},     {2, {1500, 2940, 1620, 2700}, 2},
        {5, {1710, 6532.5, 1530, 6532.5}, 3}, {6, {1710, 5535, 1530, 5535}, 3},
        {7, {1710, 4537.5, 1530, 4537.5}, 3}, {9, {11220, 7410, 11340, 7530}, 2},
        {10, {11340, 7530, 11220, 7650}, 2},  {11, {7570, 7530, 7570, 7680}, 3},
        {12, {6380, 7530, 6380, 7680}, 3},    {13, {5190, 7530, 5190, 7680}, 3},
        {14, {4000, 7530, 4000, 7680}, 3},    {15, {2810, 7530, 2810, 7680}, 3},
    };
    // Number labels keep the offsets used by oneDieChart(): "60" sits at 1620 - 960 = 660 and 3540
    // - 240 = 3300, and "6" at 8760 - 220 = 8540 and 7530 + 120 = 7650.
    const ChartLabel labels[] = {
        {0, QStringLiteral("0"), {990, 7290, 495, 375}},
        {1, QStringLiteral("60"), {660, 3300, 735, 375}},
        {2, QStringLiteral("30"), {660, 5295, 765, 375}},
        {3, QStringLiteral("effectif"), {1620, 2250, 2535, 375}, ChartText::Title},
        {4, QStringLiteral("valeur du caractère"), {9360, 6840, 2055, 315}, ChartText::Title},
        {5, QStringLiteral("6"), {8540, 7650, 495, 375}},
        {6, QStringLiteral("5"), {7350, 7650, 495, 375}},
        {7, QStringLiteral("4"), {6160, 7650, 495, 375}},
        {8, QStringLiteral("3"), {4970, 7650, 495, 375}},
        {9, QStringLiteral("2"), {3780, 7650, 495, 375}},
        {10, QStringLiteral("1"), {2590, 7650, 495, 375}},
        {11, QStringLiteral("(= valeur affichée)"), {9720, 7080, 2055, 315}, ChartText::Note},
    };
    return {.description = oneDieChart(),
            .anchors = anchors,
            .lines = {std::begin(lines), std::end(lines)},
            .labels = {std::begin(labels), std::end(labels)}};
}

} // namespace

template<>
Form* openStudy<WindowId::frmalea1de>()
{
    return new frmalea1de(module1(), sharedRandom());
}

// Designed 11400 twips wide, but the throw counter reaches 12015: the window
// scales this area to fit, so it has to hold every control.
frmalea1de::frmalea1de(Module1& shared, Random& rng)
    : Form(QStringLiteral("frmalea1de"), captionOf(WindowId::frmalea1de), {12135, 8325}, kStudyBackground)
    , game_(shared, rng)
{
    // The order matters: reset() comes last in this constructor because it needs the bars, the
    // chart, the buttons and the timer to exist.
    buildAxes();
    buildControls();
    addMenus(*this, studyMenus(WindowId::frmalea1de));
    enableCopying([this] { return QString::fromStdString(oneDieTable(game_)); });

    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("Timer1"));
    // With ten ticks to a roll, the animation lasts about 300 ms.
    timer_->setInterval(kTickMilliseconds);
    // A coarse timer may fire up to 5% early or late; the animation wants even steps.
    timer_->setTimerType(Qt::PreciseTimer);
    connect(timer_, &QTimer::timeout, this, &frmalea1de::tick);
    reset();
}

void frmalea1de::buildAxes()
{
    DesignCanvas& c = canvas();
    // Here face counts from 0, so bars_[0] belongs to face 1. The bars start hidden and without a
    // size; showThrow gives them both.
    for (int face = 0; face < 6; ++face)
        bars_[static_cast<std::size_t>(face)] = c.addShape(name("Shape1", face), {}, kOneDieBar, kOneDieBar, false);
    chart_ = std::make_unique<AxisChartView>(c, chartDesign());
}

void frmalea1de::buildControls()
{
    DesignCanvas& c = canvas();
    const FontSpec title{QStringLiteral("Tahoma"), 15.75};
    addLabel(c, {.name = QStringLiteral("Label2(0)"), .text = QStringLiteral("Lancer d'un dé"),
                 .rect = {0, 0, 12585, 495}, .background = kStudyBackground, .font = title, .alignment = kCentred});
    addLabel(c, {.name = QStringLiteral("Label2(1)"), .text = QStringLiteral("Quel est le résultat ?"),
                 .rect = {0, 480, 12585, 495}, .background = kStudyBackground, .font = title, .alignment = kCentred});
    dieFace_ = addLabel(c, {.name = QStringLiteral("Label1(0)"), .text = QStringLiteral("?"),
                            .rect = {5160, 1080, 2055, 1875}, .background = kSingleDie,
                            .font = {QStringLiteral("Arial"), 90}, .alignment = kCentred, .border = true});
    // A framed QLabel indents its text by half an "x", 29 pixels at this size,
    // which would push the face out through the bottom of the die.
    dieFace_->setIndent(0);
    throwOne_ = addButton(c, {.name = QStringLiteral("Command1"), .text = QStringLiteral("lancer"),
                              .rect = {9480, 1320, 1695, 495}, .font = {QStringLiteral("Arial"), 14.25, true},
                              .face = kThrowButton, .throws = true});
    throwTen_ = addButton(c, {.name = QStringLiteral("Command2"), .text = QStringLiteral("10 lancers rapides"),
                              .rect = {9480, 1920, 1665, 525}, .font = {QStringLiteral("Arial"), 9, true},
                              .face = kThrowButton, .throws = true});
    counter_ = addLabel(c, {.name = QStringLiteral("lblNbLancer"), .rect = {8880, 2520, 3135, 375},
                            .background = kThrowCounter, .font = sansSerif(12, true), .alignment = kCentred});
    // The focus trap for the locked window: no caption, no action, no tab
    // stop, in the window's colour. R.A.Z. stays on top of it, so the whole
    // R.A.Z. button answers the mouse.
    captureFocus_ = addButton(c, {.name = QStringLiteral("cmdCapteFocus"), .rect = {10200, 3120, 195, 195},
                                  .face = kStudyBackground, .visible = false});
    captureFocus_->setFocusPolicy(Qt::ClickFocus);
    resetButton_ = addButton(c, {.name = QStringLiteral("cmdRAZ"), .text = QStringLiteral("R.A.Z."),
                                 .rect = {9960, 3000, 945, 405}, .font = sansSerif(12, true),
                                 .face = kOneDieResetButton});

    tellAfterEachThrow({{.value = dieFace_, .group = QStringLiteral("Résultat")}, {.value = counter_}});

    // Tab goes from R.A.Z. to the two throw buttons, then to the trap. Each call places its second
    // button after its first, so the pairs have to follow one another in this order.
    setTabOrder(resetButton_, throwOne_);
    setTabOrder(throwOne_, throwTen_);
    setTabOrder(throwTen_, captureFocus_);

    connect(throwOne_, &QPushButton::clicked, this, [this] { startThrow(false); });
    connect(throwTen_, &QPushButton::clicked, this, [this] { startThrow(true); });
    connect(resetButton_, &QPushButton::clicked, this, &frmalea1de::resetClicked);
}

// Stops the timer first, so that no tick of an earlier roll reaches the fresh game. The game is
// reset from the chart's anchors before the axes are placed, because axisLayout(), the counter
// text and the offered buttons are all read back from it.
void frmalea1de::reset()
{
    timer_->stop();
    game_.reset(chart_->anchors());
    setLabelText(dieFace_, QStringLiteral("?"));
    throwOne_->setEnabled(true);
    throwTen_->setEnabled(true);
    for (ShapeControl* bar : bars_)
        bar->setVisible(false);
    for (const auto& [index, line] : chart_->lines())
        line->setVisible(true);
    chart_->place(game_.axisLayout());
    setLabelText(counter_, QString::fromStdString(game_.counterText()));
    showControls();
    startAfresh();
}

void frmalea1de::resetClicked()
{
    // R.A.Z. is disabled while the die rolls; a queued click must not cut a throw short.
    if (!game_.controls().reset.enabled || closing_)
        return;
    reset();
}

void frmalea1de::startThrow(bool rapid)
{
    // closing_ is tested first, so a window on its way out does not even start a throw in the
    // game.
    if (closing_ || !game_.startThrow(rapid))
        return;
    showControls();
    timer_->start();
}

// An empty step means that no roll is under way, so the timer has nothing left to do. The timer
// repeats by itself and must be stopped on each path that ends a roll. Tests can call this
// directly, which is why closing_ is checked although closeEvent stops the timer.
void frmalea1de::tick()
{
    if (closing_) {
        timer_->stop();
        return;
    }
    const auto step = game_.tick();
    if (!step) {
        timer_->stop();
        return;
    }
    if (step->threw) {
        timer_->stop();
        showThrow();
    } else {
        setLabelText(dieFace_, QString::number(step->face));
    }
}

void frmalea1de::showThrow()
{
    setLabelText(dieFace_, QString::number(game_.ValeurDe()));
    setLabelText(counter_, QString::fromStdString(game_.counterText()));
    // All six bars are refreshed, as a rapid throw can change several at once. A face never thrown
    // yields no geometry, and its bar stays hidden as reset() left it.
    for (int face = 1; face <= 6; ++face) {
        ShapeControl* bar = bars_[static_cast<std::size_t>(face - 1)];
        if (const auto geometry = game_.bar(face)) {
            bar->setRect(toQt(*geometry));
            bar->setVisible(true);
        }
    }
    // Must come before the focus is set: a disabled button cannot take the focus, and the throw
    // buttons may still be disabled from the roll.
    showControls();
    switch (game_.focus()) {
    case OneDieFocus::Throw:
        throwOne_->setFocus();
        break;
    case OneDieFocus::TenThrows:
        throwTen_->setFocus();
        break;
    case OneDieFocus::CaptureFocus: // already there, see showControls
    case OneDieFocus::ToolkitDefault:
        break;
    }
    tellCounters();
}

// Applies what the game offers at this moment. Hiding the trap while it holds the focus makes Qt
// move the focus on by itself, so showThrow picks its own target only after this call.
void frmalea1de::showControls()
{
    const OneDieControls offered = game_.controls();
    // The trap is shown before the throw buttons lose their enabled state,
    // so the focus has somewhere harmless to rest.
    captureFocus_->setVisible(offered.captureFocus);
    if (offered.captureFocus)
        captureFocus_->setFocus();
    offer(throwOne_, offered.throwOne);
    offer(throwTen_, offered.throwTen);
    offer(resetButton_, offered.reset);
    counter_->setVisible(offered.counter);
}

// The base class decides first. If it refuses the close, the roll goes on untouched; if it
// accepts, closing_ stays set for good, as nothing here clears it.
void frmalea1de::closeEvent(QCloseEvent* event)
{
    Form::closeEvent(event);
    if (!event->isAccepted())
        return;
    // Leaving during a roll: no tick may reach a window that is going away.
    closing_ = true;
    timer_->stop();
}

} // namespace kubalia
