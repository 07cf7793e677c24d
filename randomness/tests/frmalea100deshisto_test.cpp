// SPDX-License-Identifier: GPL-3.0-or-later
#include "application_setup.h"
#include "dice_board.h"
#include "fixed_clock_random.h"
#include "frmalea100deshisto.h"
#include "graphic_controls.h"
#include "navigator.h"
#include "sixes_statistic_text.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <vector>

using namespace kubalia;

namespace {

// Checks the window that charts how many sixes each throw of 100 dice gives: its statistics,
// scale, Gauss curve, lock when full, and what survives reopening. The Navigator builds each
// window on the test object's shared_, rng_ and memory_, so a test can prepare these before
// openWindow() and read them afterwards. Tests that need known results call arrangeThrows() first,
// which searches for a seed by replaying the generator. init() resets the three members without
// opening a window, and cleanup() closes the window left open.
const QColor kMagenta(0xFF, 0x00, 0xFF);
// A seed whose first throws, each after a re-seed, give these numbers of sixes.
std::uint64_t seedGiving(const std::vector<int>& sixes)
{
    // Tries the seeds in turn and returns the first that fits. The search starts at 1 because 0 is
    // the answer when none is found.
    for (std::uint64_t seed = 1; seed < 1'000'000; ++seed) {
        // A new generator for each candidate, so that nothing drawn for the previous seed affects
        // this one.
        Random rng = fixedClockRandom(seed);
        bool matches = true;
        for (int wanted : sixes) {
            // The replay has to draw as the window does, a re-seed and then 100 faces for each
            // throw, or the seed found would give other numbers in the window. For {16, 18}, the
            // first hundred faces must hold 16 sixes and the hundred after the next re-seed 18.
            rng.reseedFromClock();
            int got = 0;
            for (int die = 0; die < 100; ++die)
                got += rng.nextFace(6) == 6;
            if (got != wanted) {
                matches = false;
                break;
            }
        }
        if (matches)
            return seed;
    }
    return 0;
}

} // namespace

// The sixes bar chart driven as a user does, through the program's window
// switches (R.A.Z. opens the window afresh).
class Frmalea100deshistoTest : public QObject {
    Q_OBJECT

private:
    Module1 shared_;
    Random rng_ = fixedClockRandom(1);
    SixesChartMemory memory_;

    Navigator& nav() { return Navigator::instance(); }
    frmalea100deshisto* window() { return qobject_cast<frmalea100deshisto*>(nav().current()); }
    // Returns null if the window reached is not the chart window, which is why the tests wrap the
    // call in QVERIFY.
    frmalea100deshisto* openWindow()
    {
        auto* opened = qobject_cast<frmalea100deshisto*>(nav().switchTo(WindowId::frmalea100deshisto));
        deleteClosedWindows();
        return opened;
    }
    // Objects given to deleteLater() normally wait for the event loop. This delivers their
    // deletion at once, so that a test can check that a closed window is really gone.
    void deleteClosedWindows() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    // The generator gives these numbers of sixes at the next throws.
    void arrangeThrows(const std::vector<int>& sixes)
    {
        const std::uint64_t seed = seedGiving(sixes);
        // A failed QVERIFY returns from this helper alone: the test is marked as failed, but its
        // own body goes on.
        QVERIFY(seed != 0);
        rng_ = fixedClockRandom(seed);
    }

    QLabel* label(const QString& name) { return window()->findChild<QLabel*>(name); }
    QString text(const QString& name) { return label(name)->text(); }
    QPushButton* button(const QString& name) { return window()->findChild<QPushButton*>(name); }
    bool shown(const QString& name)
    {
        return window()->findChild<QWidget*>(name)->isVisibleTo(window());
    }
    void click(const QString& name) { QTest::mouseClick(button(name), Qt::LeftButton); }
    LineControl* line(const QString& name) { return window()->canvas().line(name); }
    // Shapes are numbered from 0 and classes from 1: shape j is the bar of throws with j + 1
    // sixes.
    ShapeControl* shape(int j) { return window()->canvas().shape(QStringLiteral("Shape1(%1)").arg(j)); }
    QStringList statistics()
    {
        return {text(QStringLiteral("lblmoyenne")), text(QStringLiteral("lblvariance")),
                text(QStringLiteral("lblecarttype"))};
    }
    // Not the opposite of throwsDisabled(): if the three buttons differ, both return false, so a
    // partly locked window fails either check.
    bool throwsEnabled()
    {
        return button(QStringLiteral("Command1"))->isEnabled() && button(QStringLiteral("Command2"))->isEnabled() &&
               button(QStringLiteral("Command3"))->isEnabled();
    }
    bool throwsDisabled()
    {
        return !button(QStringLiteral("Command1"))->isEnabled() && !button(QStringLiteral("Command2"))->isEnabled() &&
               !button(QStringLiteral("Command3"))->isEnabled();
    }
    // The curve has two parts, three vertical lines and a cloud of points kept by the canvas. It
    // counts as hidden when both are gone.
    bool curveHidden()
    {
        for (int i = 0; i < 3; ++i)
            if (line(QStringLiteral("LineGauss(%1)").arg(i))->isVisible())
                return false;
        return window()->canvas().pointCount() == 0;
    }

    // The caption of the curve button is a parameter because the choice to show the curve outlives
    // the window. All the rest must look the same at each opening, even when memory_ still holds
    // statistics.
    void verifyFresh(const QString& curveText)
    {
        QCOMPARE(shared_.NbLancer, 0);
        QCOMPARE(shared_.Nb6, 0);
        QCOMPARE(text(QStringLiteral("lblNblancer")), QStringLiteral("0"));
        QCOMPARE(statistics(), (QStringList{"0", "0", "0"}));
        QCOMPARE(text(QStringLiteral("Label4(1)")), QStringLiteral("40"));
        QCOMPARE(text(QStringLiteral("Label4(2)")), QStringLiteral("20"));
        QVERIFY(!shown(QStringLiteral("cmdRAZ")));
        QVERIFY(!shown(QStringLiteral("LblNb6DernierLancer")));
        QVERIFY(!shown(QStringLiteral("LblNb6DernierLancerTxt")));
        QVERIFY(throwsEnabled());
        QCOMPARE(button(QStringLiteral("CmdGaussCourbe"))->text(), curveText);
        QVERIFY(curveHidden());
        const DiceBoard& board = window()->board();
        QCOMPARE(board.cellCount(), 100);
        for (int i = 0; i < 100; ++i) {
            QVERIFY(board.cellText(i).isEmpty());
            QCOMPARE(board.cellColor(i), window()->palette().color(QPalette::Button));
        }
        for (int j = 0; j < 100; ++j) {
            // An empty bar is parked at 8162 with no height, a little below the 8160 on which
            // drawn bars stand.
            QCOMPARE(shape(j)->rect().top(), 8162.0);
            QCOMPARE(shape(j)->rect().height(), 0.0);
            QVERIFY(!shape(j)->isVisible());
        }
    }

private slots:
    void initTestCase()
    {
        setUpApplication(*qApp);
        nav().setQuitOnEnd(false);
        // The factory runs at each opening and hands the same three members to the new window.
        // That is how memory_ carries the curve setting and the statistics from one window to the
        // next.
        nav().registerWindow(WindowId::frmalea100deshisto, [this] { return new frmalea100deshisto(shared_, rng_, memory_); }, false);
        // A stand-in for the window the menu leads to.
        nav().registerWindow(WindowId::frmalea100des,
                             [] { return new Form(QStringLiteral("frmalea100des"), QString(), {1000, 1000}, Qt::white); },
                             false);
    }
    void init()
    {
        shared_ = {};
        memory_ = {};
        rng_ = fixedClockRandom(1);
    }
    void cleanup()
    {
        // Undoes the French locale set by one of the tests. Otherwise later tests would read
        // "17,000" where they expect "17.000".
        QLocale::setDefault(QLocale::c());
        // The window is closed first and deleted next, so that the following test starts with none
        // left over.
        nav().closeCurrent();
        deleteClosedWindows();
    }

    void opensFresh()
    {
        // Values other than 0, set before the opening, so that verifyFresh() proves that the
        // window clears them.
        shared_.Nb6 = 12; // left over by another window
        shared_.NbLancer = 7;
        QVERIFY(openWindow());
        QCOMPARE(window()->windowTitle(), QStringLiteral("Lancer des dés : obtention d'un \"6\" avec 100 dés"));
        verifyFresh(QStringLiteral("Afficher courbe de Gauss"));
        // The axis titles get their second line at opening.
        QCOMPARE(text(QStringLiteral("Label4(3)")), QStringLiteral("Effectif correspondant au nombre de sorties\ndu \"6\""));
        QCOMPARE(text(QStringLiteral("Label4(4)")), QStringLiteral("Nombre de sorties\ndu \"6\""));
        // The tick at half scale: the axis is 3600 high and starts at 8160, so its middle lies at
        // 8160 - 1800 = 6360.
        QCOMPARE(line(QStringLiteral("Line1(7)"))->line(), QLineF(1020, 6360, 840, 6360));
        // Classes are 231 apart from 960, so the tick of class 30 stands at 960 + 30 * 231 = 7890
        // and that of class 10, below, at 3270.
        QCOMPARE(line(QStringLiteral("Line1(11)"))->line(), QLineF(7890, 8040, 7890, 8220));
        QCOMPARE(line(QStringLiteral("Line1(13)"))->line(), QLineF(3270, 8040, 3270, 8220));
        QCOMPARE(window()->canvas().twipRect(label(QStringLiteral("Label4(5)"))), QRectF(9980, 8280, 495, 375));
        QCOMPARE(window()->canvas().twipRect(label(QStringLiteral("Label4(2)"))), QRectF(100, 6120, 555, 375));
    }

    void controlsAsDesigned_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRectF>("rect");
        QTest::addRow("title") << "Label2(0)" << "Lancer de 100 dés identiques" << QRectF(-120, 0, 12855, 435);
        // Taller than designed, so that a whole line of the font fits.
        QTest::addRow("question") << "Label2(1)" << "Combien de dés affichent \"6\" lors d'un lancer ?"
                                  << QRectF(0, 360, 12855, 435);
        QTest::addRow("1 throw") << "Command1" << "1 Lancer" << QRectF(10020, 840, 1335, 495);
        QTest::addRow("20 throws") << "Command2" << "20 Lancers" << QRectF(9900, 1440, 1575, 495);
        QTest::addRow("200 throws") << "Command3" << "200 Lancers" << QRectF(9780, 2040, 1815, 495);
        QTest::addRow("reset") << "cmdRAZ" << "R.A.Z." << QRectF(10320, 2640, 855, 300);
        QTest::addRow("throws caption") << "Label3" << "Nombre de lancers : " << QRectF(4080, 2760, 2415, 375);
        QTest::addRow("throws") << "lblNblancer" << "0" << QRectF(6480, 2760, 855, 375);
        QTest::addRow("last caption") << "LblNb6DernierLancerTxt" << "Nombre de \"6\" lors du dernier lancer :  "
                                      << QRectF(3960, 3120, 2895, 255);
        QTest::addRow("last") << "LblNb6DernierLancer" << "0" << QRectF(6720, 3120, 255, 255);
        QTest::addRow("mean caption") << "Label6" << "Moyenne =" << QRectF(8880, 3180, 1695, 375);
        QTest::addRow("variance caption") << "Label7" << "Variance =" << QRectF(8880, 3660, 1695, 375);
        QTest::addRow("deviation caption") << "Label8" << "Ecart type =" << QRectF(8880, 4140, 1695, 375);
        QTest::addRow("mean") << "lblmoyenne" << "0" << QRectF(10830, 3180, 975, 375);
        QTest::addRow("variance") << "lblvariance" << "0" << QRectF(10830, 3660, 975, 375);
        QTest::addRow("deviation") << "lblecarttype" << "0" << QRectF(10830, 4140, 975, 375);
        QTest::addRow("curve") << "CmdGaussCourbe" << "Afficher courbe de Gauss" << QRectF(9600, 4560, 1815, 495);
        // Count labels start 240 above their level: 8160 - 240 = 7920 for zero, and 4560 - 240 =
        // 4320 for full scale.
        QTest::addRow("zero of counts, level with its axis") << "Label4(0)" << "0" << QRectF(540, 7920, 495, 375);
        QTest::addRow("full scale") << "Label4(1)" << "40" << QRectF(100, 4320, 555, 375);
        // Class labels start 220 to the left of their tick: 3270 - 220 = 3050 for class 10, and
        // 960 - 220 = 740 for class 0.
        QTest::addRow("class 10") << "Label4(6)" << "10" << QRectF(3050, 8280, 495, 375);
        QTest::addRow("class 0") << "Label4(9)" << "0" << QRectF(740, 8280, 495, 375);
    }
    void controlsAsDesigned()
    {
        QFETCH(QString, name);
        // This local variable hides the helper text() inside the test, so the labels are read
        // through the control itself.
        QFETCH(QString, text);
        QFETCH(QRectF, rect);
        QVERIFY(openWindow());
        QWidget* control = window()->findChild<QWidget*>(name);
        QVERIFY(control);
        if (auto* asLabel = qobject_cast<QLabel*>(control))
            QCOMPARE(asLabel->text(), text);
        else
            QCOMPARE(qobject_cast<QPushButton*>(control)->text(), text);
        QCOMPARE(window()->canvas().twipRect(control), rect);
    }

    void seriesShowsTheLastThrowAndTheTally_data()
    {
        QTest::addColumn<QString>("buttonName");
        QTest::addColumn<int>("throws");
        QTest::addRow("1 Lancer") << "Command1" << 1;
        QTest::addRow("20 Lancers") << "Command2" << 20;
        QTest::addRow("200 Lancers") << "Command3" << 200;
    }
    void seriesShowsTheLastThrowAndTheTally()
    {
        QFETCH(QString, buttonName);
        QFETCH(int, throws);
        QVERIFY(openWindow());
        // Two series in a row tell apart what adds up from what is replaced: after 20 Lancers
        // twice the count is 40, while the board and the last number of sixes show the final throw
        // only.
        click(buttonName);
        click(buttonName);
        const SixesChart& chart = window()->chart();
        QCOMPARE(text(QStringLiteral("lblNblancer")), QString::number(2 * throws));
        const DiceBoard& board = window()->board();
        int magenta = 0;
        for (int die = 1; die <= 100; ++die) {
            // The chart numbers its dice from 1 and the board its cells from 0.
            QCOMPARE(board.cellText(die - 1), QString::number(chart.face(die)));
            const bool six = chart.face(die) == 6;
            QCOMPARE(board.cellColor(die - 1) == kMagenta, six);
            magenta += six;
        }
        QCOMPARE(text(QStringLiteral("LblNb6DernierLancer")), QString::number(magenta));
        QVERIFY(shown(QStringLiteral("LblNb6DernierLancer")));
        QVERIFY(shown(QStringLiteral("LblNb6DernierLancerTxt")));
        QVERIFY(shown(QStringLiteral("cmdRAZ")));
        QVERIFY(throwsEnabled());
        // Class 0 has no bar, so its throws are put into the sum here. Without them the total
        // would fall short whenever a throw gave no six.
        int tallied = chart.tally(0);
        // The height of one throw in the chart: 90 with a full scale of 40, and 36 with a full
        // scale of 100.
        const double perThrow = 3600.0 / chart.echelleY();
        for (int j = 0; j < 41; ++j) {
            const int n = chart.tally(j + 1);
            tallied += n;
            const QRectF bar = shape(j)->rect();
            QCOMPARE(bar.height(), n * perThrow);
            QCOMPARE(bar.bottom(), 8160.0);
            QCOMPARE(bar.center().x(), 960 + 231.0 * (j + 1));
            // A class without throws keeps its bar hidden rather than showing one of no height.
            QCOMPARE(shape(j)->isVisible(), n > 0);
        }
        QCOMPARE(tallied, 2 * throws);
        const SixesChartMemory& m = chart.memory();
        QCOMPARE(statistics(), (QStringList{statisticText(m.Moyenne), statisticText(m.Variance),
                                            statisticText(m.EcartType)}));
    }

    void oneThrowOfSeventeenSixes()
    {
        arrangeThrows({17});
        QVERIFY(openWindow());
        click(QStringLiteral("CmdGaussCourbe")); // on before any series: nothing to draw
        QCOMPARE(button(QStringLiteral("CmdGaussCourbe"))->text(), QStringLiteral("Cacher courbe de Gauss"));
        QVERIFY(curveHidden());
        click(QStringLiteral("Command1"));
        QCOMPARE(text(QStringLiteral("lblNblancer")), QStringLiteral("1"));
        QCOMPARE(text(QStringLiteral("LblNb6DernierLancer")), QStringLiteral("17"));
        QCOMPARE(statistics(), (QStringList{"17.000", "0.000", "0.000"}));
        // Class 17 is centred on 960 + 17 * 231 = 4887, so a bar 168 wide starts at 4803. One
        // throw at scale 40 is 90 high, which puts the top at 8160 - 90 = 8070.
        QCOMPARE(shape(16)->rect(), QRectF(4803, 8070, 168, 90));
        QVERIFY(shape(16)->isVisible());
        QVERIFY(curveHidden()); // a standard deviation of 0 draws no curve
    }

    void sixteenThenEighteenWithTheCurve()
    {
        arrangeThrows({16, 18});
        QVERIFY(openWindow());
        // Switched on before the throws, so the series themselves have to draw the curve, with no
        // further click on this button.
        click(QStringLiteral("CmdGaussCourbe"));
        click(QStringLiteral("Command1"));
        click(QStringLiteral("Command1"));
        // The mean of 16 and 18 is 17, and each lies 1 away from it. The variance is (1 + 1) / 2 =
        // 1, divided by the number of throws; dividing by one less would give 2.
        QCOMPARE(statistics(), (QStringList{"17.000", "1.000", "1.000"}));

        // The three lines stand at the mean less one standard deviation, at the mean and at the
        // mean plus one: classes 16, 17 and 18.
        const double xs[] = {4656, 4887, 5118};
        // Heights follow the normal density times the 2 throws times 90 per throw. At the mean
        // 0.3989 * 180 = 71.8, giving 8160 - 71.8 = 8088.2; one deviation away 0.2420 * 180 =
        // 43.6, giving 8116.4.
        const double tops[] = {8116.4, 8088.2, 8116.4};
        for (int i = 0; i < 3; ++i) {
            const LineControl* gauss = line(QStringLiteral("LineGauss(%1)").arg(i));
            QVERIFY(gauss->isVisible());
            QCOMPARE(gauss->color(), QColor(0xFF, 0x80, 0x00));
            QCOMPARE(gauss->width(), 2.0);
            QCOMPARE(gauss->x1(), xs[i]);
            QCOMPARE(gauss->x2(), xs[i]);
            QCOMPARE(gauss->y1(), 8160.0);
            // The expected tops are rounded to one decimal, hence the tolerance.
            QVERIFY2(std::abs(gauss->y2() - tops[i]) < 0.1, qPrintable(QString::number(gauss->y2())));
        }
        QCOMPARE(window()->canvas().pointCount(), 4000);

        // The window keeps its points: a resize and a repaint leave the curve in place.
        window()->resize(window()->size() + QSize(50, 40));
        window()->repaint();
        QCOMPARE(window()->canvas().pointCount(), 4000);

        click(QStringLiteral("CmdGaussCourbe"));
        QCOMPARE(button(QStringLiteral("CmdGaussCourbe"))->text(), QStringLiteral("Afficher courbe de Gauss"));
        QVERIFY(curveHidden());
        // Showing the curve again needs no new throw: it is redrawn in full from the statistics
        // already held.
        click(QStringLiteral("CmdGaussCourbe"));
        QCOMPARE(window()->canvas().pointCount(), 4000);
        QVERIFY(line(QStringLiteral("LineGauss(1)"))->isVisible());
    }

    void statisticsUseTheRegionalDecimalSeparator()
    {
        // Set before the window opens, so that whatever it displays from then on uses the French
        // decimal comma.
        QLocale::setDefault(QLocale::French);
        arrangeThrows({16, 18});
        QVERIFY(openWindow());
        click(QStringLiteral("Command1"));
        QCOMPARE(statistics(), (QStringList{"16,000", "0,000", "0,000"}));
        click(QStringLiteral("Command1"));
        QCOMPARE(statistics(), (QStringList{"17,000", "1,000", "1,000"}));
    }

    void statisticFormat_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("shown");
        const QLocale french(QLocale::French, QLocale::France);
        const QLocale english(QLocale::English, QLocale::UnitedKingdom);
        QTest::addRow("no six yet, French") << 0.0 << french << "0,000";
        QTest::addRow("no six yet, English") << 0.0 << english << "0.000";
        // Plain number formatting would keep the sign and give "-0,000".
        QTest::addRow("negative zero") << -0.0 << french << "0,000";
        QTest::addRow("rounded") << 3.14159 << french << "3,142";
        QTest::addRow("below one") << 0.25 << english << "0.250";
        // 117.6875 is exact in binary and lies halfway between two results of three decimals; the
        // upper one is expected.
        QTest::addRow("three digits") << 117.6875 << french << "117,688";
        // Both locales would normally separate the thousands, and the result must not.
        QTest::addRow("no grouping") << 1234.5 << french << "1234,500";
    }
    void statisticFormat()
    {
        QFETCH(double, value);
        QFETCH(QLocale, locale);
        QFETCH(QString, shown);
        QCOMPARE(statisticText(value, locale), shown);
    }

    void scaleFollowsTheLargestClass_data()
    {
        QTest::addColumn<int>("largest");
        QTest::addColumn<QString>("full");
        QTest::addColumn<QString>("half");
        // The full scale is the first of 40, 100, 300 and 500 that is not below the largest class.
        // The rows sit on both sides of each limit, since a class equal to the scale still fits.
        QTest::addRow("40") << 40 << "40" << "20";
        QTest::addRow("41") << 41 << "100" << "50";
        QTest::addRow("100") << 100 << "100" << "50";
        QTest::addRow("101") << 101 << "300" << "150";
        QTest::addRow("300") << 300 << "300" << "150";
        QTest::addRow("301") << 301 << "500" << "250";
    }
    void scaleFollowsTheLargestClass()
    {
        QFETCH(int, largest);
        QFETCH(QString, full);
        QFETCH(QString, half);
        QVERIFY(openWindow());
        // Throws with no six fill class 0, which has no bar but counts for the scale.
        for (int i = 0; i < largest; ++i)
            window()->chart().recordThrow(0);
        click(QStringLiteral("Command1"));
        QCOMPARE(text(QStringLiteral("Label4(1)")), full);
        QCOMPARE(text(QStringLiteral("Label4(2)")), half);
        QCOMPARE(text(QStringLiteral("lblNblancer")), QString::number(largest + 1));
        // The click's number of sixes is read back rather than arranged. It picks the bar to look
        // at, so it must be at least 1, class 0 having no bar.
        const int k = shared_.Nb6;
        // That class holds one throw, so its bar shows the height of a single throw: 3600 / 100 =
        // 36 at full scale 100.
        QCOMPARE(shape(k - 1)->rect().height(), 3600.0 / full.toInt());
        // The throws with no six take no part in the statistics.
        QCOMPARE(statistics(), (QStringList{QStringLiteral("%1.000").arg(k), "0.000", "0.000"}));
    }

    void fullChartLetsTheSeriesEndThenLocksTheThrows()
    {
        QVERIFY(openWindow());
        // Fills classes 0 to 39 with 460 throws each, just short of the 470 beyond which the chart
        // is full.
        for (int k = 0; k <= 39; ++k)
            for (int i = 0; i < 460; ++i)
                window()->chart().recordThrow(k);
        const int before = shared_.NbLancer;
        click(QStringLiteral("Command2"));
        QVERIFY(throwsEnabled()); // 20 throws leave every class at 470 or below
        QVERIFY(!window()->chart().full());
        click(QStringLiteral("Command3")); // a class passes 470 within these 200 throws
        // The limit is crossed during the series, yet all 200 throws are counted: 20 + 200 = 220.
        // The lock takes effect once the series is over.
        QCOMPARE(shared_.NbLancer, before + 220);
        QCOMPARE(text(QStringLiteral("lblNblancer")), QString::number(before + 220));
        QVERIFY(throwsDisabled());
        QVERIFY(shown(QStringLiteral("cmdRAZ")));
        QVERIFY(button(QStringLiteral("cmdRAZ"))->isEnabled());
        QCOMPARE(text(QStringLiteral("Label4(1)")), QStringLiteral("500"));

        // R.A.Z. stays usable on a full chart and opens a new window, so verifyFresh() examines
        // that one and finds the throws enabled again.
        click(QStringLiteral("cmdRAZ"));
        deleteClosedWindows();
        verifyFresh(QStringLiteral("Afficher courbe de Gauss"));
    }

    void curveAndStatisticsOutliveTheWindow_data()
    {
        QTest::addColumn<QString>("leaveBy");
        QTest::addRow("R.A.Z.") << "cmdRAZ";
        QTest::addRow("another window and back") << "mnualea100";
    }
    void curveAndStatisticsOutliveTheWindow()
    {
        QFETCH(QString, leaveBy);
        arrangeThrows({16, 18});
        // A QPointer turns null when its object is deleted, which later proves that the first
        // window was destroyed and not reused.
        QPointer<frmalea100deshisto> first = openWindow();
        click(QStringLiteral("CmdGaussCourbe"));
        click(QStringLiteral("Command1"));
        click(QStringLiteral("Command1"));

        if (leaveBy.startsWith(QLatin1String("cmd"))) {
            click(leaveBy);
        } else {
            window()->findChild<QAction*>(leaveBy)->trigger();
            QCOMPARE(nav().current()->objectName(), QStringLiteral("frmalea100des"));
            nav().switchTo(WindowId::frmalea100deshisto);
        }
        deleteClosedWindows();
        QVERIFY(first.isNull());
        QVERIFY(window());
        // The new window offers to hide the curve, because the setting is still on, though none is
        // drawn yet.
        verifyFresh(QStringLiteral("Cacher courbe de Gauss"));
        QCOMPARE(memory_.CourbeAffichee, 1);
        QCOMPARE(memory_.Moyenne, 17.0);
        QCOMPARE(memory_.Variance, 1.0);
        QCOMPARE(memory_.EcartType, 1.0);

        // Before any series, the curve of the kept statistics has no throw to
        // scale: its lines have no height and its points lie on the axis.
        click(QStringLiteral("CmdGaussCourbe"));
        // The first click switches the kept setting off and this one switches it on again, which
        // makes the window draw.
        click(QStringLiteral("CmdGaussCourbe"));
        const double xs[] = {4656, 4887, 5118};
        for (int i = 0; i < 3; ++i) {
            const LineControl* gauss = line(QStringLiteral("LineGauss(%1)").arg(i));
            QVERIFY(gauss->isVisible());
            // The positions come from the kept mean 17 and deviation 1, while the heights are
            // multiplied by a count of throws that is now 0.
            QCOMPARE(gauss->line(), QLineF(xs[i], 8160, xs[i], 8160));
        }
        QCOMPARE(window()->canvas().pointCount(), 4000);
    }

};

QTEST_MAIN(Frmalea100deshistoTest)
#include "frmalea100deshisto_test.moc"
