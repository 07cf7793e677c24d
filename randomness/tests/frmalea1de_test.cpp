// SPDX-License-Identifier: GPL-3.0-or-later
#include "application_setup.h"
#include "frmalea1de.h"
#include "graphic_controls.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace kubalia;

// Exercises the one-die window: its opening state and layout, the course of a roll, the counts and
// bars, and the lock that only a reset lifts. A click starts a roll, then most tests call tick()
// themselves in place of Timer1, so they need not wait in real time. init() builds a new window on
// shared_ and rng_ for each test. The seed is not restored between tests, so faces and counts are
// read from the window's game and compared with what is displayed.
class Frmalea1deTest : public QObject {
    Q_OBJECT

private:
    Module1 shared_;
    Random rng_{2026};
    std::unique_ptr<frmalea1de> window_;

    QPushButton* button(const char* name) const { return window_->findChild<QPushButton*>(QString::fromLatin1(name)); }
    QLabel* label(const char* name) const { return window_->findChild<QLabel*>(QString::fromLatin1(name)); }
    QString text(const char* name) const { return label(name)->text(); }
    bool shown(const char* name) const
    {
        return window_->findChild<QWidget*>(QString::fromLatin1(name))->isVisibleTo(window_.get());
    }
    QTimer* timer() const { return window_->findChild<QTimer*>(QStringLiteral("Timer1")); }
    // Faces run from 1 to 6 and the bar shapes from 0 to 5.
    ShapeControl* bar(int face) const { return window_->canvas().shape(QStringLiteral("Shape1(%1)").arg(face - 1)); }
    QRectF twips(const char* name) const
    {
        return window_->canvas().twipRect(window_->findChild<QWidget*>(QString::fromLatin1(name)));
    }
    // Every counted throw adds to exactly one face, so this sum must agree with the number of
    // throws.
    int countSum() const
    {
        int sum = 0;
        for (int face = 1; face <= 6; ++face)
            sum += window_->game().effectif(face);
        return sum;
    }

    // Runs the ticks of the throw under way, as Timer1 would.
    void finishRoll()
    {
        // The limit on ticks keeps a roll that fails to end from hanging the test. The state check
        // stops at the real end, and makes the call harmless when no roll was started.
        for (int t = 0; t < OneDieGame::kTicksPerThrow && window_->game().state() == OneDieState::Rolling; ++t)
            window_->tick();
    }
    void throwWith(const char* name)
    {
        QTest::mouseClick(button(name), Qt::LeftButton);
        finishRoll();
    }
    // One single throw, then ten-throws, then single ones, up to `count`.
    void throwUpTo(int count)
    {
        // The first throw has to be a single one, because Command2 stays hidden until a throw has
        // been counted.
        if (shared_.NbLancer == 0 && count > 0)
            throwWith("Command1");
        // Ten-throws are used only while they cannot overshoot. For 301 this gives 1 + 30 * 10 and
        // no further single throw; for 3 it gives three single ones. The count must be one the
        // window can reach before it locks, or these loops would not end.
        while (shared_.NbLancer + 10 <= count)
            throwWith("Command2");
        while (shared_.NbLancer < count)
            throwWith("Command1");
    }

    // Used after opening and after R.A.Z., which must lead to the same state. Command2 is expected
    // hidden yet enabled, so a reset also has to undo the disabling done by the lock.
    void verifyInitial()
    {
        QCOMPARE(text("Label1(0)"), QStringLiteral("?"));
        QVERIFY(shown("Command1"));
        QVERIFY(button("Command1")->isEnabled());
        QVERIFY(!shown("Command2"));
        QVERIFY(button("Command2")->isEnabled());
        QVERIFY(!shown("cmdRAZ"));
        QVERIFY(!shown("lblNbLancer"));
        QVERIFY(!shown("cmdCapteFocus"));
        for (int face = 1; face <= 6; ++face)
            QVERIFY(!bar(face)->isVisible());
        QVERIFY(!timer()->isActive());
        QCOMPARE(shared_.NbLancer, 0);
    }

    // Bars are shown exactly for the faces thrown, standing on their tick.
    void verifyBars()
    {
        for (int face = 1; face <= 6; ++face) {
            const int count = window_->game().effectif(face);
            QCOMPARE(bar(face)->isVisible(), count > 0);
            // The height is 66.5 per throw. Face 3 thrown 4 times is centred on 1620 + 3 * 1190 =
            // 5190, so the bar starts at 4840, is 266 high and has its top at 7264. For a face
            // never thrown, only the hiding matters.
            if (count > 0)
                QCOMPARE(bar(face)->rect(), QRectF(1620 + 1190 * face - 350, 7530 - 66.5 * count, 700, 66.5 * count));
        }
    }

private slots:
    void initTestCase() { setUpApplication(*qApp); }
    void init()
    {
        shared_ = {};
        shared_.NbLancer = 42; // left by another window
        window_ = std::make_unique<frmalea1de>(shared_, rng_);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }
    void cleanup() { window_.reset(); }

    void opensInInitialState()
    {
        QCOMPARE(window_->windowTitle(), QStringLiteral("Lancer d'un seul dé"));
        verifyInitial();
        QCOMPARE(timer()->interval(), 30);
        // Qt's default coarse timer may be off by some 5 per cent; the precise type keeps to the
        // millisecond where the system can.
        QCOMPARE(timer()->timerType(), Qt::PreciseTimer);
        // Leaves the trap out of the Tab order: the focus gets there through the program, not by
        // tabbing.
        QCOMPARE(button("cmdCapteFocus")->focusPolicy() & Qt::TabFocus, 0);
    }

    void textsAsDesigned_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addRow("title") << "Label2(0)" << "Lancer d'un dé";
        QTest::addRow("question") << "Label2(1)" << "Quel est le résultat ?";
        QTest::addRow("zero") << "Label4(0)" << "0";
        QTest::addRow("sixty") << "Label4(1)" << "60";
        QTest::addRow("thirty") << "Label4(2)" << "30";
        QTest::addRow("count axis") << "Label4(3)" << "effectif";
        QTest::addRow("face axis") << "Label4(4)" << "valeur du caractère";
        QTest::addRow("face axis note") << "Label4(11)" << "(= valeur affichée)";
        QTest::addRow("face 6") << "Label4(5)" << "6";
        QTest::addRow("face 1") << "Label4(10)" << "1";
        QTest::addRow("throw") << "Command1" << "lancer";
        QTest::addRow("ten throws") << "Command2" << "10 lancers rapides";
        QTest::addRow("reset") << "cmdRAZ" << "R.A.Z.";
        QTest::addRow("trap") << "cmdCapteFocus" << "";
    }
    void textsAsDesigned()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QWidget* control = window_->findChild<QWidget*>(name);
        QVERIFY(control);
        // The table mixes buttons and labels, so the control's own class decides how its text is
        // read.
        if (auto* b = qobject_cast<QPushButton*>(control))
            QCOMPARE(b->text(), text);
        else
            QCOMPARE(qobject_cast<QLabel*>(control)->text(), text);
    }

    void axesPlacedFromTheAnchorLines_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QLineF>("line");
        // Sixty throws span 7530 - 3540 = 3990, or 66.5 each, so the tick for 45 lies at 7530 - 45
        // * 66.5 = 4537.5.
        QTest::addRow("45 tick") << "Line1(7)" << QLineF(1710, 4537.5, 1530, 4537.5);
        QTest::addRow("30 tick") << "Line1(6)" << QLineF(1710, 5535, 1530, 5535);
        QTest::addRow("15 tick") << "Line1(5)" << QLineF(1710, 6532.5, 1530, 6532.5);
        // Six faces share 8760 - 1620 = 7140, or 1190 each, so face 5 lies at 1620 + 5 * 1190 =
        // 7570.
        QTest::addRow("face 5 tick") << "Line1(11)" << QLineF(7570, 7530, 7570, 7680);
        QTest::addRow("face 1 tick") << "Line1(15)" << QLineF(2810, 7530, 2810, 7680);
    }
    void axesPlacedFromTheAnchorLines()
    {
        QFETCH(QString, name);
        QFETCH(QLineF, line);
        const LineControl* control = window_->canvas().line(name);
        QVERIFY(control);
        QVERIFY(control->isVisible());
        QCOMPARE(control->line(), line);
        // The origin of the axes and the far anchor point, at face 6 and 60 throws. Ticks, labels
        // and bars all follow from these four numbers.
        QCOMPARE(window_->game().axisLayout().frame,
                 (ChartFrame{.xOrigine = 1620, .yOrigine = 7530, .xRepere = 8760, .yRepere = 3540}));
        // Labels keep a fixed offset from their tick: 240 above it for counts, 3540 - 240 = 3300,
        // and 220 to its left for faces, 8760 - 220 = 8540.
        QCOMPARE(twips("Label4(1)"), QRectF(660, 3300, 735, 375));
        QCOMPARE(twips("Label4(2)"), QRectF(660, 5295, 765, 375));
        QCOMPARE(twips("Label4(5)"), QRectF(8540, 7650, 495, 375));
        QCOMPARE(twips("Label4(10)"), QRectF(2590, 7650, 495, 375));
    }

    void rollingOffersNoThrowAndNoReset()
    {
        QTest::mouseClick(button("Command1"), Qt::LeftButton);
        QVERIFY(timer()->isActive());
        QVERIFY(!shown("Command1"));
        QVERIFY(!shown("Command2"));
        QVERIFY(!shown("cmdRAZ")); // still hidden during the first throw
        QVERIFY(!shown("lblNbLancer"));
        // Nine ticks only change the face on show. The throw is counted at the tenth, so the
        // shared counter must stay at 0 until then.
        for (int t = 1; t <= 9; ++t) {
            window_->tick();
            const QString face = text("Label1(0)");
            QVERIFY2(face.size() == 1 && face[0] >= u'1' && face[0] <= u'6', qPrintable(face));
            QCOMPARE(shared_.NbLancer, 0);
        }
        window_->tick();
        QVERIFY(!timer()->isActive());

        // The second roll differs from the first: R.A.Z. is now visible, but disabled until the
        // die comes to rest.
        QTest::mouseClick(button("Command1"), Qt::LeftButton);
        QVERIFY(timer()->isActive());
        QVERIFY(shown("cmdRAZ"));
        QVERIFY(!button("cmdRAZ")->isEnabled());
        QVERIFY(shown("lblNbLancer"));
        // Still the count before this roll, since the throw under way has not been added.
        QCOMPARE(text("lblNbLancer"), QStringLiteral("nombre de lancers = 1"));
        QVERIFY(!shown("Command1"));
        QVERIFY(!shown("Command2"));
    }

    void firstThrowLandsOnTheChart()
    {
        throwWith("Command1");
        QVERIFY(!timer()->isActive());
        QCOMPARE(text("Label1(0)"), QString::number(window_->game().ValeurDe()));
        QCOMPARE(text("lblNbLancer"), QStringLiteral("nombre de lancers = 1"));
        QVERIFY(shown("lblNbLancer"));
        QVERIFY(shown("Command2") && button("Command2")->isEnabled());
        QVERIFY(shown("cmdRAZ") && button("cmdRAZ")->isEnabled());
        QVERIFY(!shown("cmdCapteFocus"));
        // The focus goes back to the button that started the throw, although it was hidden
        // meanwhile. After a ten-throw that is Command2.
        QCOMPARE(window_->focusWidget(), button("Command1"));
        QCOMPARE(window_->game().effectif(window_->game().ValeurDe()), 1);
        verifyBars();
    }

    void tenThrowAfterOneThrow()
    {
        throwWith("Command1");
        throwWith("Command2");
        QCOMPARE(text("lblNbLancer"), QStringLiteral("nombre de lancers = 11"));
        // One roll of Command2 counts ten throws: 1 + 10 = 11. The die then shows the last of
        // them.
        QCOMPARE(countSum(), 11);
        QCOMPARE(window_->focusWidget(), button("Command2"));
        QCOMPARE(text("Label1(0)"), QString::number(window_->game().ValeurDe()));
        verifyBars();
    }

    void lockedUntilReset()
    {
        throwUpTo(301);
        QCOMPARE(text("lblNbLancer"), QStringLiteral("nombre de lancers = 301"));
        QVERIFY(shown("Command1") && !button("Command1")->isEnabled());
        QVERIFY(shown("Command2") && !button("Command2")->isEnabled());
        QVERIFY(shown("cmdRAZ") && button("cmdRAZ")->isEnabled());
        QVERIFY(shown("cmdCapteFocus"));
        // Both throw buttons are disabled here, and Qt moves the focus away from a disabled
        // widget. Holding it on the trap keeps it off R.A.Z., where Space would wipe out the 301
        // throws.
        QCOMPARE(window_->focusWidget(), button("cmdCapteFocus"));
        verifyBars();

        // Enter and Space on the trap do nothing, in particular no reset.
        QApplication::setActiveWindow(window_.get());
        for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter})
            QTest::keyClick(button("cmdCapteFocus"), key);
        QCOMPARE(shared_.NbLancer, 301);
        QCOMPARE(window_->game().state(), OneDieState::Locked);

        QTest::mouseClick(button("cmdRAZ"), Qt::LeftButton);
        verifyInitial();
        // One more throw shows that the reset has lifted the lock as well as cleared the display.
        throwWith("Command1");
        QCOMPARE(shared_.NbLancer, 1);
    }

    // Whatever is clicked or pressed, a roll ends with one throw counted and a
    // locked window stays locked.
    void inputsNeverStartASecondThrow_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<bool>("roll");
        QTest::addColumn<int>("after");
        QTest::addRow("during the first roll") << 0 << true << 1;
        QTest::addRow("during a later roll") << 3 << true << 4;
        QTest::addRow("locked") << 301 << false << 301;
    }
    void inputsNeverStartASecondThrow()
    {
        QFETCH(int, before);
        QFETCH(bool, roll);
        QFETCH(int, after);
        throwUpTo(before);
        if (roll) {
            QTest::mouseClick(button("Command1"), Qt::LeftButton);
            // One tick puts the window in the middle of a roll; without a roll, throwUpTo() has
            // already brought it to the lock.
            window_->tick();
        }
        // The tick counter is the witness: a second throw started by one of the inputs below would
        // change it.
        const int ticks = window_->game().NbTops();
        QApplication::setActiveWindow(window_.get());
        for (const char* name : {"Command1", "Command2", "cmdRAZ", "cmdCapteFocus"}) {
            if (!roll && qstrcmp(name, "cmdRAZ") == 0)
                continue; // R.A.Z. is what unlocks the window
            QPushButton* b = button(name);
            // Each button is tried by mouse, by a direct click() and by keys, as a hidden or
            // disabled button may stop one route but not another.
            QTest::mouseClick(b, Qt::LeftButton);
            b->click(); // reaches a hidden button's handler
            for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return})
                QTest::keyClick(b, key);
            QVERIFY2(window_->game().NbTops() == ticks, name);
            QCOMPARE(shared_.NbLancer, before);
        }
        // Calls past the buttons altogether, for a single throw and for a ten-throw: startThrow()
        // itself must refuse while rolling or locked.
        window_->startThrow(false);
        window_->startThrow(true);
        QCOMPARE(window_->game().NbTops(), ticks);
        finishRoll();
        // A roll adds one throw, 3 to 4 for instance, even though a ten-throw was asked for
        // meanwhile. When locked, finishRoll() had nothing to play and the count stays at 301.
        QCOMPARE(shared_.NbLancer, after);
        QCOMPARE(countSum(), after);
        QVERIFY(window_->game().state() != OneDieState::Rolling);
        window_->tick(); // a stray tick changes nothing
        QCOMPARE(shared_.NbLancer, after);
        verifyBars();
    }

    // The one test that waits for Timer1 itself: ten real ticks end the throw.
    void timerDrivesTheRoll()
    {
        QTest::mouseClick(button("Command1"), Qt::LeftButton);
        // Runs the event loop until the count is reached. Ten ticks of 30 ms take about 0.3 s, so
        // 5 s leaves ample room on a slow machine.
        QTRY_COMPARE_WITH_TIMEOUT(shared_.NbLancer, 1, 5000);
        QVERIFY(!timer()->isActive());
        QVERIFY(shown("Command2"));
    }
};

QTEST_MAIN(Frmalea1deTest)
#include "frmalea1de_test.moc"
