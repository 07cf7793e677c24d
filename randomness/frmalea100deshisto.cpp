// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmalea100deshisto.h"

#include "board_grid.h"
#include "context_menu.h"
#include "controls.h"
#include "design_style.h"
#include "dice_board.h"
#include "gauss_curve.h"
#include "module1.h"
#include "navigator.h"
#include "random.h"
#include "randomness_tables.h"
#include "sixes_chart_memory.h"
#include "sixes_law.h"
#include "sixes_statistic_text.h"
#include "studies.h"
#include "system_colors.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>

namespace kubalia {
namespace {

// Runs the window that throws a hundred dice in series and charts how many sixes come up. The
// constructor lays out the controls, connects the buttons and menu entries, then calls open() for
// the starting state. A throw button leads to throwSeries(), which locks the buttons and lets the
// chart model play the series; showSeries() then carries the model's state to the board, counters,
// bars, curve, law marks and statistics. The throw and six counts are read from the shared
// Module1, the statistics from the chart's memory.
const QString kWindowName = QStringLiteral("frmalea100deshisto");
const QString kShowCurve = QStringLiteral("Afficher courbe de Gauss");
const QString kHideCurve = QStringLiteral("Cacher courbe de Gauss");

// 5 rows of 20 cells; die i sits in cell i - 1, row by row.
std::vector<TwipRect> cellRects()
{
    // The last column starts at 180 + 480 * 19 = 9300 and ends at 9615, short of the throw
    // buttons, the leftmost of which starts at 9780. The last row starts at 810 + 360 * 4 = 2250
    // and ends at 2565, above the counters at 2760.
    const BoardGrid grid{.columns = 20, .rows = 5, .firstLeft = 180, .firstTop = 810,
                         .lastColumnLeft = 180 + 480 * 19, .lastRowTop = 810 + 360 * 4, .cellSize = 315};
    return layOutBoard(grid);
}

} // namespace

template<>
Form* openStudy<WindowId::frmalea100deshisto>()
{
    // The chart's memory is handed over by reference and belongs to no window, which is how the
    // curve switch carries over when "R.A.Z." replaces this window with a new one.
    return new frmalea100deshisto(module1(), sharedRandom(), sixesChartMemory());
}

// The order matters at the end: open() uses the view, the board and the buttons, and the menu
// callbacks read both law entries, so all of them have to exist before the window is put to use.
frmalea100deshisto::frmalea100deshisto(Module1& shared, Random& rng, SixesChartMemory& memory)
    : Form(kWindowName, captionOf(WindowId::frmalea100deshisto), {11880, 8700},
           kStudyBackground)
    , shared_(shared)
    , chart_(shared, rng, memory)
{
    DesignCanvas& c = canvas();
    view_ = std::make_unique<SixesChartView>(c);

    const FontSpec tahoma{QStringLiteral("Tahoma"), 15.75};
    addLabel(c, {.name = QStringLiteral("Label2(0)"), .text = QStringLiteral("Lancer de 100 dés identiques"),
                 .rect = {-120, 0, 12855, 435}, .background = kStudyBackground, .font = tahoma, .alignment = kCentred});
    // Designed 315 twips tall, less than a line of this font: its accents
    // were cut. It grows down to just above the die board, and is transparent
    // (the window's colour shows through) so as not to hide the descenders of
    // the title it overlaps.
    addLabel(c, {.name = QStringLiteral("Label2(1)"),
                 .text = QStringLiteral("Combien de dés affichent \"6\" lors d'un lancer ?"),
                 .rect = {0, 360, 12855, 435}, .font = tahoma, .alignment = kCentred});

    board_ = new DiceBoard(QStringLiteral("Label1"), QStringLiteral("Label1"), {QStringLiteral("Arial"), 12, true}, c);
    board_->setCellRects(cellRects());

    struct ThrowButton {
        const char* name;
        QString text;
        QRectF rect;
        int throws;
    };
    const ThrowButton throwButtons[] = {
        {"Command1", QStringLiteral("1 Lancer"), {10020, 840, 1335, 495}, 1},
        {"Command2", QStringLiteral("20 Lancers"), {9900, 1440, 1575, 495}, 20},
        {"Command3", QStringLiteral("200 Lancers"), {9780, 2040, 1815, 495}, 200},
    };
    // The table has three rows, as many as throwButtons_ has places; a fourth row would write past
    // that array.
    for (std::size_t i = 0; i < std::size(throwButtons); ++i) {
        const ThrowButton& b = throwButtons[i];
        throwButtons_[i] = addButton(c, {.name = QString::fromLatin1(b.name), .text = b.text, .rect = b.rect,
                                         .font = sansSerif(12, true), .face = kSeriesThrowButton, .throws = true});
        // The number of throws is copied into the lambda because the table is local to the
        // constructor, while the click comes long after it has returned.
        connect(throwButtons_[i], &QPushButton::clicked, this, [this, throws = b.throws] { throwSeries(throws); });
    }
    resetButton_ = addButton(c, {.name = QStringLiteral("cmdRAZ"), .text = QStringLiteral("R.A.Z."),
                                 .rect = {10320, 2640, 855, 300}, .font = sansSerif(9.75, true),
                                 .face = kResetButton, .visible = false});
    // A window switch to this very window: it closes and opens afresh.
    connect(resetButton_, &QPushButton::clicked, this, [] { Navigator::instance().switchTo(WindowId::frmalea100deshisto); });

    QLabel* throwsCaption = addLabel(c, {.name = QStringLiteral("Label3"), .text = QStringLiteral("Nombre de lancers : "),
                 .rect = {4080, 2760, 2415, 375}, .background = kStudyBackground, .font = sansSerif(12),
                 .alignment = kCentred});
    throwsCount_ = addLabel(c, {.name = QStringLiteral("lblNblancer"), .text = QStringLiteral("0"),
                                .rect = {6480, 2760, 855, 375}, .background = kStudyBackground,
                                .font = sansSerif(13.5)});
    lastCaption_ = addLabel(c, {.name = QStringLiteral("LblNb6DernierLancerTxt"),
                                .text = QStringLiteral("Nombre de \"6\" lors du dernier lancer :  "),
                                .rect = {3960, 3120, 2895, 255}, .background = kStudyBackground,
                                .font = defaultFont(), .alignment = kCentred, .visible = false});
    lastCount_ = addLabel(c, {.name = QStringLiteral("LblNb6DernierLancer"), .text = QStringLiteral("0"),
                              .rect = {6720, 3120, 255, 255}, .background = kStudyBackground,
                              .foreground = kLastSixesText, .font = sansSerif(8.25, true), .visible = false});

    const char* captions[][2] = {{"Label6", "Moyenne ="}, {"Label7", "Variance ="}, {"Label8", "Ecart type ="}};
    const char* values[] = {"lblmoyenne", "lblvariance", "lblecarttype"};
    // Pairs of caption and value, gathered in the order throws, last sixes, mean, variance,
    // standard deviation. addLawTexts() appends the interval's text, so it has to run before the
    // list is moved into tellAfterEachThrow().
    std::vector<Told> told{{throwsCaption, throwsCount_}, {lastCaption_, lastCount_}};
    for (int i = 0; i < 3; ++i) {
        // Tops at 3180, 3660 and 4140; the last label ends at 4515, just above the curve button at
        // 4560.
        const double top = 3180 + 480 * i;
        QLabel* caption = addLabel(c, {.name = QString::fromLatin1(captions[i][0]), .text = QString::fromUtf8(captions[i][1]),
                     .rect = {8880, top, 1695, 375}, .background = kStudyBackground, .font = sansSerif(12),
                     .alignment = kRightAligned});
        statistics_[static_cast<std::size_t>(i)] =
            addLabel(c, {.name = QString::fromLatin1(values[i]), .text = QStringLiteral("0"),
                         .rect = {10830, top, 975, 375}, .background = kStudyBackground, .font = sansSerif(13.5)});
        told.push_back({caption, statistics_[static_cast<std::size_t>(i)]});
    }
    addLawTexts(told);
    tellAfterEachThrow(std::move(told));

    curveButton_ = addButton(c, {.name = QStringLiteral("CmdGaussCourbe"), .text = kShowCurve,
                                 .rect = {9600, 4560, 1815, 495}, .font = sansSerif(9.75, true),
                                 .face = kGaussButton});
    connect(curveButton_, &QPushButton::clicked, this, &frmalea100deshisto::switchCurve);

    addMenus(*this, studyMenus(WindowId::frmalea100deshisto));
    ContextMenu& menu = enableCopying([this] {
        std::array<std::string, 3> shown;
        // The statistics are taken from the labels, not worked out again, so the copied table
        // carries the very texts on display.
        for (std::size_t i = 0; i < shown.size(); ++i)
            shown[i] = statistics_[i]->text().toStdString();
        // The entries are read when the copy is made, not when the menu is built: the table
        // follows what is ticked at that moment.
        const SixesLawShown law{.expectation = binomialEntry_->isChecked(),
                                .interval = intervalEntry_->isChecked(),
                                .decimal = decimalString};
        return QString::fromStdString(sixesTable(chart_, shown, law));
    });
    binomialEntry_ = menu.addToggle(QStringLiteral("mnuLoiBinomiale"), QStringLiteral("&Loi binomiale"),
                                    [this](bool) { showLaw(); });
    intervalEntry_ = menu.addToggle(QStringLiteral("mnuIntervalleFluctuation"),
                                    QStringLiteral("Intervalle de &fluctuation à 95 %"), [this](bool) { showLaw(); });
    open();
}

frmalea100deshisto::~frmalea100deshisto() = default;

// Puts the window in its starting state. The chart model is opened first, since the button's text
// and the view's set-up are both taken from it.
void frmalea100deshisto::open()
{
    chart_.open(sixesAnchors());
    for (QPushButton* button : throwButtons_)
        button->setEnabled(true);
    resetButton_->hide();
    // The curve may already be switched on from an earlier window, so the text follows the chart
    // instead of starting from "Afficher".
    curveButton_->setText(chart_.curveShown() ? kHideCurve : kShowCurve);
    lastCount_->hide();
    lastCaption_->hide();
    board_->setAllCells(QString(), buttonFace());
    view_->setUp(chart_);
    startAfresh();
}

// Plays one series and shows its outcome. The throws are all made before the display is touched,
// so 200 throws cost one refresh, not 200. The buttons' enabled state doubles as the lock: one
// disabled button is enough to turn the call away.
void frmalea100deshisto::throwSeries(int throws)
{
    // A click queued while the chart was being locked must not add a series.
    for (const QPushButton* button : throwButtons_)
        if (!button->isEnabled())
            return;
    // Lives until the function returns, so it spans both the series and its display.
    const Throw underWay(*this);
    blockThrows();
    chart_.runSeries(throws);
    showSeries();
}

void frmalea100deshisto::blockThrows()
{
    for (QPushButton* button : throwButtons_)
        button->setEnabled(false);
}

// Brings the whole display up to date from the model after a series, then decides whether another
// one may start.
void frmalea100deshisto::showSeries()
{
    lastCount_->show();
    lastCaption_->show();
    resetButton_->show();
    // The throws are made; the window shows where they left the chart.
    setLabelText(throwsCount_, countText(shared_.NbLancer));
    // The board has room for one throw, so after a series of 20 or 200 it shows the faces the
    // chart holds at the end.
    showDice();
    setLabelText(lastCount_, countText(shared_.Nb6));
    view_->showChart(chart_);
    // Called whether the curve is on or off: the plot comes back marked as not shown while the
    // switch is off or the standard deviation is 0. A curve asked for too early thus appears with
    // the first series that gives some spread.
    traceGauss();
    showLaw();
    showStatistics();
    // Once the chart is full the throw buttons stay disabled, and throwSeries() turns away clicks
    // still queued. "R.A.Z.", shown above, is then the way to go on throwing.
    const bool open = !chart_.full();
    for (QPushButton* button : throwButtons_)
        button->setEnabled(open);
}

void frmalea100deshisto::showDice()
{
    for (int die = 1; die <= SixesChart::kDice; ++die) {
        const int face = chart_.face(die);
        // The colour is set for every die, not just the sixes, so that a cell which held a 6 goes
        // back to grey at the next throw.
        board_->setCell(die - 1, QString::number(face), face == 6 ? kDieSixBackground : buttonFace());
    }
}

// The order of the values must match the captions made in the constructor: mean, variance,
// standard deviation. Nothing else ties a number to its label.
void frmalea100deshisto::showStatistics()
{
    const SixesChartMemory& memory = chart_.memory();
    const double values[] = {memory.Moyenne, memory.Variance, memory.EcartType};
    for (std::size_t i = 0; i < statistics_.size(); ++i)
        setLabelText(statistics_[i], statisticText(values[i]));
}

// In the chart's right part, above the classes from 27 sixes on, which the
// law gives less than 1 % of the throws: its marks and the bars stay low
// there. Below the curve's button. Opaque: the chart beneath them is then
// not repainted at every series.
void frmalea100deshisto::addLawTexts(std::vector<Told>& told)
{
    // Three labels 570 twips tall, set 600 apart at 5160, 5760 and 6360, which leaves 30 between
    // them. They start hidden; showLaw() reveals them.
    DesignCanvas& c = canvas();
    const FontSpec font = sansSerif(9.75, true);
    const auto text = [&](const char* name, const QString& shown, double top, QColor colour) {
        return addLabel(c, {.name = QString::fromLatin1(name), .text = shown, .rect = {7080, top, 3120, 570},
                            .background = kStudyBackground, .foreground = colour, .font = font, .wordWrap = true,
                            .visible = false});
    };
    binomialLegend_ = text("lblLoiBinomiale", QStringLiteral("Loi binomiale B(100 ; 1/6) : effectifs attendus"), 5160,
                           kBinomialExpectation);
    intervalCaption_ = text("lblIntervalleFluctuation", intervalText(SixesLaw::interval()), 5760, kFluctuationInterval);
    seriesInside_ = text("lblSeriesDansIntervalle", seriesInsideText(0, 0, 0), 6360, kFluctuationInterval);
    // Of the three texts, this is the one that changes with the throws, so it alone joins the list
    // told after a throw. It has no caption label, as its sentence says what the number is.
    told.push_back({.value = seriesInside_});
}

// Runs after a series and whenever either entry is toggled. It passes both states to the view, the
// off ones included, so that unticking an entry takes its marks away.
void frmalea100deshisto::showLaw()
{
    const bool binomial = binomialEntry_->isChecked();
    const bool interval = intervalEntry_->isChecked();
    view_->showBinomial(chart_, binomial);
    view_->showInterval(chart_, interval);
    binomialLegend_->setVisible(binomial);
    // Texts only while they show: placing a label takes more than the law's
    // arithmetic, and a series must cost what it did with the entries off.
    if (interval) {
        const QString caption = intervalText(SixesLaw::interval()); // the regional settings may have changed
        // The bounds do not depend on the throws made, so from one series to the next the caption
        // is normally the same and the label is left alone.
        if (intervalCaption_->text() != caption)
            setLabelText(intervalCaption_, caption);
        setLabelText(seriesInside_, seriesInsideText(SixesLaw::throwsInside(chart_), shared_.NbLancer,
                                                     SixesLaw::shareInside(chart_)));
    }
    // Shown after the texts are written, so that ticking the entry does not bring up counts from
    // an earlier series.
    intervalCaption_->setVisible(interval);
    seriesInside_->setVisible(interval);
}

void frmalea100deshisto::traceGauss()
{
    // The qualifier is needed: inside the class, the plain name finds this member, which takes no
    // argument, and hides the free function that works out the plot.
    view_->showGauss(kubalia::traceGauss(chart_));
}

// Flips the curve without a new throw, keeping the button's text, the chart's switch and the
// drawing in step.
void frmalea100deshisto::switchCurve()
{
    if (!chart_.curveShown()) {
        curveButton_->setText(kHideCurve);
        // Must come before the tracing, which returns an empty plot while the switch is off.
        chart_.setCurveShown(true);
        traceGauss();
    } else {
        curveButton_->setText(kShowCurve);
        chart_.setCurveShown(false);
        view_->hideGauss();
    }
}

} // namespace kubalia
