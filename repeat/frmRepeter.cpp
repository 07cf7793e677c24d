// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmRepeter.h"

#include "context_menu.h"
#include "controls.h"
#include "decay_lesson.h"
#include "design_style.h"
#include "form.h"
#include "navigator.h"
#include "repeat_plot.h"

#include <QButtonGroup>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <chrono>

namespace kubalia {
namespace {

// Dice per call into the logic, and the time the dialog plays before it
// lets the event loop run: a click on "Annuler" waits at most that long.
constexpr std::int64_t kSliceDice = std::int64_t{1} << 20;
// The limit is tested between slices, not during one, so a step may run over it by the time one
// slice of kSliceDice takes.
constexpr auto kSliceTime = std::chrono::milliseconds(15);

// Read from the default locale at each call, so the labels and the copied table follow the locale
// in force when they are written.
std::string separator()
{
    return QLocale().decimalPoint().toStdString();
}

// One draw fills the high 32 bits and another the low ones. The cast to 64 bits must come before
// the shift, since a 32-bit value cannot be shifted by 32.
std::uint64_t seedFromClock()
{
    Random rng;
    rng.reseedFromClock();
    return (static_cast<std::uint64_t>(rng.nextBits()) << 32) | rng.nextBits();
}

} // namespace

// Builds the controls, connects them and leaves the dialog idle: no game is played until start().
// The rule and the number of dice are kept, since each run builds a new study from them.
frmRepeter::frmRepeter(int dice, LeavingRule rule, const QString& what, QWidget* parent)
    : DialogForm(QStringLiteral("frmRepeter"), QStringLiteral("Répéter l'expérience"), {9600, 8040}, kStudyBackground,
                 parent)
    , dice_(dice)
    , rule_(rule)
    , timer_(new QTimer(this))
    , choices_(new QButtonGroup(this))
{
    DesignCanvas& c = canvas();
    const FontSpec font = sansSerif(9.75);
    addLabel(c, {.name = QStringLiteral("Label1"), .text = QStringLiteral("Des parties entières de ") + what
                                                                   + QStringLiteral(", chacune jusqu'au dernier dé"),
                 .rect = {240, 120, 9120, 360}, .font = sansSerif(9.75, true)});
    addLabel(c, {.name = QStringLiteral("Label2"), .text = QStringLiteral("Nombre de parties :"),
                 .rect = {240, 570, 2000, 330}, .font = font});
    // These two arrays run parallel to kGameChoices: the loop indexes them by its size, so a new
    // choice needs a position and a width here too.
    const double left[] = {2280, 3240, 4200, 5280};
    const double wide[] = {900, 900, 1020, 1200};
    for (std::size_t i = 0; i < kGameChoices.size(); ++i) {
        auto* option = new QRadioButton(QString::fromStdString(groupedCount(kGameChoices[i])), &c);
        option->setObjectName(QStringLiteral("optParties%1").arg(kGameChoices[i]));
        c.place(option, {left[i], 540, wide[i], 390}, font);
        // The number of games is itself the button's id, so chosenGames() reads it back from the
        // group without a table.
        choices_->addButton(option, kGameChoices[i]);
    }
    // button() gives null for an unknown id, so 1000 must stay among kGameChoices.
    choices_->button(1000)->setChecked(true);
    startButton_ = addButton(c, {.name = QStringLiteral("cmdLancerParties"), .text = QStringLiteral("Lancer les parties"),
                                 .rect = {6840, 480, 2520, 450}, .font = font, .face = kThrowButton});
    progress_ = new RepeatProgress(QStringLiteral("prgParties"), &c);
    c.place(progress_, {240, 1080, 6360, 300}, font);
    cancelButton_ = addButton(c, {.name = QStringLiteral("cmdAnnuler"), .text = QStringLiteral("Annuler"),
                                  .rect = {6840, 1020, 2520, 420}, .font = font});
    // "Annuler" is enabled only while a run is going on: start() turns it on, cancel() and the
    // last step() turn it off.
    cancelButton_->setEnabled(false);
    progressText_ = addLabel(c, {.name = QStringLiteral("lblProgression"),
                                 .text = QStringLiteral("Choisissez le nombre de parties, puis « Lancer les parties »."),
                                 .rect = {240, 1470, 9120, 300}, .font = font});
    histogram_ = new RepeatPlot(RepeatPlot::Kind::Histogram, QStringLiteral("picHistogramme"),
                                QStringLiteral("Histogramme des demi-vies mesurées"), &c);
    c.place(histogram_, {240, 1830, 4500, 4680}, font);
    scatter_ = new RepeatPlot(RepeatPlot::Kind::Scatter, QStringLiteral("picDispersion"),
                              QStringLiteral("Écart type relatif de la demi-vie selon le nombre de dés"), &c);
    c.place(scatter_, {4860, 1830, 4500, 4680}, font);
    spreadText_ = addLabel(c, {.name = QStringLiteral("lblMoyenne"), .rect = {240, 6570, 4500, 660}, .font = font,
                               .wordWrap = true});
    slopeText_ = addLabel(c, {.name = QStringLiteral("lblPente"), .rect = {4860, 6570, 4500, 660}, .font = font,
                              .wordWrap = true});
    QPushButton* close = addButton(c, {.name = QStringLiteral("cmdFermer"), .text = QStringLiteral("Fermer"),
                                       .rect = {7800, 7380, 1560, 450}, .font = font});

    connect(startButton_, &QPushButton::clicked, this, &frmRepeter::start);
    connect(cancelButton_, &QPushButton::clicked, this, &frmRepeter::cancel);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(timer_, &QTimer::timeout, this, &frmRepeter::step);
    // With an interval of 0 the timer fires again as soon as the event loop has dealt with what is
    // pending, so slices of play alternate with clicks and repaints.
    timer_->setInterval(0);

    // The callback runs table() when it is called, so it gives the last finished run rather than
    // the state at construction. The number of dice goes into the name, as in
    // kubalia-repeter-200-des.
    menu_ = new ContextMenu(*this, c, [this] { return table(); },
                            QStringLiteral("kubalia-repeter-%1-des").arg(dice_));
    startButton_->setFocus();
}

frmRepeter::~frmRepeter() = default;

// checkedId() is -1 when no button is checked; the fallback is the choice checked at the start.
int frmRepeter::chosenGames() const
{
    return choices_->checkedId() > 0 ? choices_->checkedId() : 1000;
}

// The existence of study_ is the running state itself; there is no separate flag to keep in step
// with it.
bool frmRepeter::running() const
{
    return study_ != nullptr;
}

// Puts the dialog in its running state and starts the timer; the games themselves are played by
// step(). A call during a run is ignored, so the study in progress is not replaced.
void frmRepeter::start()
{
    if (running())
        return;
    // A seed given by setNextSeed() serves for one run: it is cleared right after, and the
    // following run draws its own from the clock.
    const std::uint64_t seed = nextSeed_ ? *nextSeed_ : seedFromClock();
    nextSeed_.reset();
    study_ = std::make_unique<RepeatStudy>(dice_, rule_, chosenGames(), seed);
    // The earlier results go as soon as a new run begins, so after a cancelled run table() has no
    // series to give, even if one had been completed before.
    finished_.reset();
    histogram_->clear();
    scatter_->clear();
    setLabelText(spreadText_, QString());
    setLabelText(slopeText_, QString());
    startButton_->setEnabled(false);
    // The number of games was read when the study was built; locking the choices keeps the checked
    // one equal to what is being played.
    for (QAbstractButton* option : choices_->buttons())
        option->setEnabled(false);
    // Enabled before it is given the focus, because a disabled widget cannot take it.
    cancelButton_->setEnabled(true);
    cancelButton_->setFocus();
    // Needs study_, so it comes after the study is built; it also replaces the text of the
    // previous run at once.
    showProgress();
    timer_->start();
}

// Both this and step() run from the event loop of the same thread, so the study is between two
// slices here and can be destroyed.
void frmRepeter::cancel()
{
    if (!running())
        return;
    timer_->stop();
    // The counts must be read before reset() destroys the study they come from.
    const int played = study_->gamesPlayed(), inAll = study_->gamesInAll();
    study_.reset();
    progress_->setValue(0);
    setLabelText(progressText_, QStringLiteral("Annulé après %1 parties sur %2 : rien n'est montré.")
                                    .arg(QString::fromStdString(groupedCount(played)),
                                         QString::fromStdString(groupedCount(inAll))));
    cancelButton_->setEnabled(false);
    for (QAbstractButton* option : choices_->buttons())
        option->setEnabled(true);
    startButton_->setEnabled(true);
    startButton_->setFocus();
}

// One turn of the timer: plays for about kSliceTime, shows the progress and, once the study is
// done, turns it into the finished one. The guard covers a call made with no study.
void frmRepeter::step()
{
    if (!running())
        return;
    const auto began = std::chrono::steady_clock::now();
    bool done = false;
    // The test comes last, so each turn plays at least one slice and the run advances even on a
    // slow machine. If a slice took 4 ms, the loop would stop after the fourth, at 16 ms.
    do
        done = study_->advance(kSliceDice);
    while (!done && std::chrono::steady_clock::now() - began < kSliceTime);
    // Must come before the move below, since showProgress() reads study_.
    showProgress();
    if (!done)
        return;
    timer_->stop();
    // The move leaves study_ null: running() is false from here on, and showResults() and table()
    // read finished_.
    finished_ = std::move(study_);
    cancelButton_->setEnabled(false);
    for (QAbstractButton* option : choices_->buttons())
        option->setEnabled(true);
    startButton_->setEnabled(true);
    startButton_->setFocus();
    showResults();
}

// Requires a run in progress, as study_ is dereferenced unchecked.
void frmRepeter::showProgress()
{
    const RepeatStudy& study = *study_;
    // Turns the fraction into the strip's thousandths, rounding down: 0.4567 gives 456.
    progress_->setValue(static_cast<int>(study.progress() * 1000));
    setLabelText(progressText_, QString::fromStdString(progressText(study.gamesPlayed(), study.gamesInAll())));
}

// Requires finished_. The histogram and the mean come from the window's own population, the
// scatter and the slope from the populations of kScatterDice.
void frmRepeter::showResults()
{
    const RepeatedGames& games = finished_->windowGames();
    histogram_->showHistogram(histogramOf(games.halfLives()));
    const auto spread = spreadOf(games.halfLives());
    // The relative deviation is not filled in, because spreadText() reads only the mean and the
    // standard deviation.
    const ScatterPoint own{.dice = games.dice(), .mean = spread->mean, .standardDeviation = spread->standardDeviation};
    setLabelText(spreadText_, QStringLiteral("%1 parties de %2 dés. ").arg(QString::fromStdString(groupedCount(games.games())),
                                                                             QString::fromStdString(groupedCount(games.dice())))
                                  + QString::fromStdString(spreadText(own, separator())));
    const std::vector<ScatterPoint> points = finished_->scatter();
    scatter_->showScatter(points);
    // Without a fit the label stays empty, as start() left it.
    if (const auto fit = fitLogLog(points))
        setLabelText(slopeText_, QString::fromStdString(slopeText(*fit, separator()))
                                     + QStringLiteral(" (en rouge ; en vert, la droite mesurée)"));
}

QString frmRepeter::table() const
{
    if (!finished_)
        return QStringLiteral("Aucune série de parties jouée jusqu'au bout\n");
    return QString::fromStdString(repeatTable(*finished_, separator()));
}

void frmRepeter::contextMenuEvent(QContextMenuEvent* event)
{
    const QPoint at = event->globalPos();
    menu_->popup(&at);
}

QString sixFaceDiceText(int dice)
{
    return QString::fromStdString(groupedCount(dice)) + QStringLiteral(" dés à six faces");
}

// The window must already have its right-click menu when this is called; otherwise it throws
// std::logic_error.
void addRepeatEntry(Form& window, int dice, LeavingRule rule, const QString& what)
{
    ContextMenu* menu = window.contextMenu();
    if (!menu)
        throw std::logic_error("a window without a right-click menu cannot repeat its experiment");
    // A QPointer turns null when the window is destroyed, so a command triggered after that does
    // nothing instead of using a dead parent.
    QPointer<Form> owner(&window);
    menu->addCommand(QStringLiteral("mnuRepeterExperience"), QStringLiteral("&Répéter l'expérience…"),
                     [owner, dice, rule, what] {
                         if (!owner)
                             return;
                         auto* dialog = new frmRepeter(dice, rule, what, owner);
                         // The dialog deletes itself when closed, so no pointer to it is kept here
                         // and each use of the entry starts with a new one.
                         dialog->setAttribute(Qt::WA_DeleteOnClose);
                         Navigator::openModal(dialog);
                     });
}

} // namespace kubalia
