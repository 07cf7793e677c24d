// SPDX-License-Identifier: GPL-3.0-or-later
#include "application_setup.h"
#include "compare_windows.h"
#include "decay_chart_view.h"
#include "frm1Mdesdivers.h"
#include "graphic_controls.h"
#include "navigator.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace kubalia;

namespace {

constexpr std::uint64_t kClock = 1'700'000'000'000'000'000ULL;
const QColor kGreen(0x00, 0xC0, 0x00);
const QColor kRed(0xFF, 0x00, 0x00);

QPointF centre(const LineControl* stroke) { return stroke->line().center(); }

} // namespace

class Frm1MdesdiversTest : public QObject {
    Q_OBJECT

private:
    Module1 shared_;
    Random rng_{77};
    std::unique_ptr<frm1Mdesdivers> window_;

    QLabel* label(const QString& name) const { return window_->findChild<QLabel*>(name); }
    QString text(const char* name) const { return label(QString::fromLatin1(name))->text(); }
    QPushButton* button(const char* name) const { return window_->findChild<QPushButton*>(QString::fromLatin1(name)); }
    LineControl* line(const QString& name) const { return window_->canvas().line(name); }
    int greenShown() const { return window_->sixFaceMarkers().visibleCount(); }
    int redShown() const { return window_->tenFaceMarkers().visibleCount(); }
    void throwOnce() { QTest::mouseClick(button("Command1"), Qt::LeftButton); }
    void throwUntil(int n)
    {
        while (shared_.NbLancer < n && button("Command1")->isEnabled())
            throwOnce();
        QCOMPARE(shared_.NbLancer, n);
    }

    void verifyFresh()
    {
        const std::pair<const char*, const char*> counters[] = {
            {"lblNbLancer", "0"}, {"lblNb6", "0"}, {"lblNb10", "0"}, {"lblNbRest", "1000000"}, {"lblNbRest10", "1000000"}};
        for (const auto& [name, shown] : counters)
            QCOMPARE(text(name), QString::fromLatin1(shown));
        QCOMPARE(shared_.NbLancer, 0);
        QCOMPARE(shared_.Nb6, 0);
        QCOMPARE(shared_.Nb10, 0);
        QVERIFY(button("Command1")->isEnabled());
        QCOMPARE(window_->game().sixFace().removed() + window_->game().tenFace().removed(), 0);
        QCOMPARE(window_->game().sixFace().face(1), std::int16_t{0});
        QCOMPARE(window_->game().tenFace().face(1000000), std::int16_t{0});
        // Only the starting pair: a green + and a red x, both centred on (1800, 840).
        QCOMPARE(greenShown(), 2);
        QCOMPARE(redShown(), 2);
        for (const char* name : {"Line2(0)", "Line2(1)", "Line3(0)", "Line3(1)"})
            QCOMPARE(centre(line(QString::fromLatin1(name))), QPointF(1800, 840));
        QCOMPARE(line(QStringLiteral("Line2(0)"))->line(), QLineF(1700, 840, 1900, 840));
        QCOMPARE(line(QStringLiteral("Line2(1)"))->line(), QLineF(1800, 740, 1800, 940));
        QCOMPARE(line(QStringLiteral("Line3(0)"))->line(), QLineF(1900, 740, 1700, 940));
        QCOMPARE(line(QStringLiteral("Line3(1)"))->line(), QLineF(1700, 740, 1900, 940));
    }

private slots:
    void initTestCase()
    {
        setUpApplication(*qApp);
        rng_.setClock([] { return kClock; });
    }
    void init()
    {
        shared_ = {};
        shared_.NbLancer = 9; // left over by another window
        shared_.Nb6 = 8;
        shared_.Nb10 = 7;
        rng_.seed(77);
        window_ = std::make_unique<frm1Mdesdivers>(shared_, rng_);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }
    void cleanup() { window_.reset(); }

    void opensFresh()
    {
        QCOMPARE(window_->windowTitle(), QStringLiteral("Lancer des dés : avec 1 million de dés"));
        verifyFresh();
    }

    void designTexts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QRectF>("rect");
        QTest::addRow("ten-face title") << "Label2" << "Dés à 10 faces" << kRed << QRectF(7200, 2160, 1935, 375);
        QTest::addRow("ten-face removed") << "lbl10" << " Nombre de 10" << kRed << QRectF(7200, 2760, 1935, 495);
        QTest::addRow("ten-face left") << "Label1" << " Nombre de dés encore en jeu" << kRed
                                       << QRectF(7200, 3960, 1935, 615);
        QTest::addRow("six-face title") << "Label5" << "Dés à 6 faces" << kGreen << QRectF(9600, 2160, 1935, 375);
        QTest::addRow("six-face removed") << "lbl4" << " Nombre de 6" << kGreen << QRectF(9600, 2760, 1935, 495);
        QTest::addRow("six-face left") << "Label3" << " Nombre de dés encore en jeu" << kGreen
                                       << QRectF(9600, 3960, 1935, 615);
        QTest::addRow("throws caption") << "Label4(10)" << "Nombre de lancers : " << QColor(0xFF, 0xFF, 0x80)
                                        << QRectF(7920, 1560, 2175, 375);
        QTest::addRow("million, grouped") << "Label4(1)" << "1 000 000" << QColor(0xFF, 0xFF, 0xC0)
                                          << QRectF(100, 600, 1455, 375);
        QTest::addRow("half, grouped") << "Label4(2)" << "500 000" << QColor(0xFF, 0xFF, 0xC0)
                                       << QRectF(300, 3960, 1335, 375);
        QTest::addRow("zero throws") << "Label4(9)" << "0" << QColor(0xFF, 0xFF, 0xC0) << QRectF(1690, 7680, 495, 375);
        QTest::addRow("throws title") << "Label4(4)" << "Nombre de lancers" << QColor(0xFF, 0xFF, 0xC0)
                                      << QRectF(9990, 7110, 2055, 375);
    }
    void designTexts()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QColor, background);
        QFETCH(QRectF, rect);
        QLabel* shown = label(name);
        QVERIFY(shown);
        QCOMPARE(shown->text(), text);
        QCOMPARE(shown->palette().color(QPalette::Window), background);
        QCOMPARE(window_->canvas().twipRect(shown), rect);
    }

    void chartLabelsAlignAsDesigned()
    {
        QCOMPARE(label(QStringLiteral("Label4(9)"))->alignment(), Qt::AlignHCenter | Qt::AlignTop);
        for (int i : {0, 1, 2, 5, 8})
            QCOMPARE(label(QStringLiteral("Label4(%1)").arg(i))->alignment(), Qt::AlignLeft | Qt::AlignTop);
    }

    void markerStyles_data()
    {
        QTest::addColumn<QString>("array");
        QTest::addColumn<int>("members");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<double>("width");
        QTest::addRow("six-face +") << "Line2" << 122 << kGreen << 4.0;
        QTest::addRow("ten-face x") << "Line3" << 120 << kRed << 2.0;
    }
    void markerStyles()
    {
        QFETCH(QString, array);
        QFETCH(int, members);
        QFETCH(QColor, colour);
        QFETCH(double, width);
        for (int i = 0; i < members; ++i) {
            const LineControl* stroke = line(QStringLiteral("%1(%2)").arg(array).arg(i));
            QVERIFY2(stroke, qPrintable(QString::number(i)));
            QCOMPARE(stroke->color(), colour);
            QCOMPARE(stroke->width(), width);
        }
        QVERIFY(!line(QStringLiteral("%1(%2)").arg(array).arg(members)));
    }

    void firstThrowMatchesTheSeededGenerator()
    {
        Random reference(77);
        reference.setClock([] { return kClock; });
        reference.reseedFromClock();
        int sixes = 0, tens = 0;
        for (int die = 0; die < 1000000; ++die)
            sixes += reference.nextFace(6) == 6;
        for (int die = 0; die < 1000000; ++die)
            tens += reference.nextFace(10) == 10;

        throwOnce();
        QCOMPARE(text("lblNbLancer"), QStringLiteral("1"));
        QCOMPARE(text("lblNb6"), QString::number(sixes));
        QCOMPARE(text("lblNbRest"), QString::number(1000000 - sixes));
        QCOMPARE(text("lblNb10"), QString::number(tens));
        QCOMPARE(text("lblNbRest10"), QString::number(1000000 - tens));
        QVERIFY(button("Command1")->isEnabled());
        QCOMPARE(greenShown(), 4);
        QCOMPARE(redShown(), 4);
        const QPointF green = centre(line(QStringLiteral("Line2(2)")));
        const QPointF red = centre(line(QStringLiteral("Line3(2)")));
        QCOMPARE(green.x(), 2026.5);
        QCOMPARE(red.x(), 2026.5);
        // One die is 0.00672 twips; single-precision arithmetic is well within 0.01.
        QVERIFY(qAbs(green.y() - (840 + 6720.0 * sixes / 1e6)) < 0.01);
        QVERIFY(qAbs(red.y() - (840 + 6720.0 * tens / 1e6)) < 0.01);
        QVERIFY(green.y() > red.y()); // the six-face dice decay faster
    }

    void markersStopAfterThrow54()
    {
        throwUntil(54);
        QCOMPARE(greenShown(), 110);
        QCOMPARE(redShown(), 110);
        QCOMPARE(centre(line(QStringLiteral("Line2(108)"))).x(), 14031.0);
        QCOMPARE(centre(line(QStringLiteral("Line2(109)"))).x(), 14031.0);
        QCOMPARE(centre(line(QStringLiteral("Line3(108)"))).x(), 14031.0);
        QCOMPARE(centre(line(QStringLiteral("Line3(109)"))).x(), 14031.0);

        const int nb10Before = shared_.Nb10;
        throwOnce();
        QCOMPARE(text("lblNbLancer"), QStringLiteral("55"));
        QCOMPARE(greenShown(), 110);
        QCOMPARE(redShown(), 110);
        QCOMPARE(text("lblNb10"), QString::number(shared_.Nb10));
        QCOMPARE(text("lblNbRest10"), QString::number(1000000 - shared_.Nb10));
        QCOMPARE(text("lblNb6"), QString::number(shared_.Nb6));
        QVERIFY(shared_.Nb10 > nb10Before); // about 400 ten-face dice are still thrown
    }

    void throw100StopsUntilReset()
    {
        throwUntil(100);
        QVERIFY(!button("Command1")->isEnabled());
        window_->throwDice(); // a click that slipped through
        QCOMPARE(shared_.NbLancer, 100);
        QCOMPARE(text("lblNbLancer"), QStringLiteral("100"));
        QCOMPARE(text("lblNb6"), QStringLiteral("1000000"));
        QCOMPARE(text("lblNbRest"), QStringLiteral("0"));

        QTest::mouseClick(button("cmdRAZ"), Qt::LeftButton);
        verifyFresh();
        throwOnce(); // throw 1 again, on members 2 and 3
        QCOMPARE(text("lblNbLancer"), QStringLiteral("1"));
        QCOMPARE(greenShown(), 4);
        QCOMPARE(redShown(), 4);
        QCOMPARE(centre(line(QStringLiteral("Line3(3)"))).x(), 2026.5);
    }

    // Opened by name as the other windows open it: maximised, with the
    // shared throw counter started afresh.
    void opensByName()
    {
        Navigator& nav = Navigator::instance();
        nav.setQuitOnEnd(false);
        registerCompareWindows(nav);
        module1().NbLancer = 42;
        Form* window = nav.switchTo(QStringLiteral("frm1Mdesdivers"));
        QVERIFY(window);
        QVERIFY(window->isMaximized());
        QCOMPARE(module1().NbLancer, 0);
        nav.closeCurrent();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Ctrl+C copies both populations from throw 0 to the last throw, as the
    // counters showed them; after R.A.Z. only throw 0 is left.
    void copiedDataIsTheGame()
    {
        window_->activateWindow(); // shortcuts go to the active window only
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        QStringList expected = {QStringLiteral("Lancer\tDés à 6 faces restants\tDés à 10 faces restants"),
                                QStringLiteral("0\t1000000\t1000000")};
        for (int n = 1; n <= 3; ++n) {
            throwOnce();
            expected << QStringLiteral("%1\t%2\t%3").arg(n).arg(text("lblNbRest")).arg(text("lblNbRest10"));
        }
        QTest::keyClick(window_.get(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts), expected);
        QTest::mouseClick(button("cmdRAZ"), Qt::LeftButton);
        window_->findChild<QAction*>(QStringLiteral("mnuCopierDonnees"))->trigger();
        QCOMPARE(QApplication::clipboard()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts), expected.mid(0, 2));
    }

    // "Courbe théorique" draws both average curves in their markers' colours,
    // with half-lives 3,8 and 6,6 throws; turned off, nothing of them stays.
    void theoreticalCurves()
    {
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        QAction* toggle = window_->findChild<QAction*>(QStringLiteral("mnuCourbeTheorique"));
        QVERIFY(!toggle->isChecked());
        toggle->trigger();
        const DesignCanvas& canvas = window_->canvas();
        for (const auto& [faces, halfLife, colour] :
             {std::tuple{6, QStringLiteral("3,8"), kGreen}, std::tuple{10, QStringLiteral("6,6"), kRed}}) {
            const auto curve = canvas.curve(QStringLiteral("Courbe%1").arg(faces));
            QVERIFY(curve.size() > 40);
            QCOMPARE(curve.front(), QPointF(1800, 840)); // throw 0, all dice in play
            QLabel* halfLifeLabel = window_->chart().halfLifeLabel(faces);
            QVERIFY(halfLifeLabel->isVisible());
            QCOMPARE(halfLifeLabel->text(), QStringLiteral("%1 faces : demi-vie %2 lancers").arg(faces).arg(halfLife));
            QCOMPARE(halfLifeLabel->palette().color(QPalette::WindowText), colour);
        }
        toggle->trigger();
        QVERIFY(canvas.curve(QStringLiteral("Courbe6")).empty());
        QVERIFY(canvas.curve(QStringLiteral("Courbe10")).empty());
        QVERIFY(!window_->chart().halfLifeLabel(6)->isVisible());
        QVERIFY(!window_->chart().halfLifeLabel(10)->isVisible());
    }
};

QTEST_MAIN(Frm1MdesdiversTest)
#include "frm1Mdesdivers_test.moc"
