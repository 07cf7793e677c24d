// SPDX-License-Identifier: GPL-3.0-or-later
#include "application_setup.h"
#include "dice_board.h"
#include "frm1000des.h"
#include "graphic_controls.h"
#include "system_colors.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <cmath>
#include <memory>

using namespace kubalia;

// Drives the 1000-dice window by clicking its buttons and reads the result from its labels, board
// and chart markers. Before each test, init() restores the counters and the generator and then
// builds a new window on them, so the test can look at the same state the window uses. The
// expected faces come from a copy of that generator taken before the first click. The clock counts
// its readings, which shows that a throw here does not re-seed.
class Frm1000desTest : public QObject {
    Q_OBJECT

private:
    Module1 shared_;
    Random rng_{2026};
    int clockReads_ = 0;
    // Declared after the state and generator it is given, so it is destroyed before them.
    std::unique_ptr<frm1000des> window_;

    QString text(const char* name) const { return window_->findChild<QLabel*>(QString::fromLatin1(name))->text(); }
    // isVisibleTo() tells whether the control would show with the window, leaving aside whether
    // the window itself is on screen.
    bool shown(const char* name) const
    {
        return window_->findChild<QWidget*>(QString::fromLatin1(name))->isVisibleTo(window_.get());
    }
    QPushButton* button(const char* name) const { return window_->findChild<QPushButton*>(QString::fromLatin1(name)); }
    int visibleMarkers() const { return window_->chart().markers().visibleCount(); }
    void throwOnce() { QTest::mouseClick(button("Command1"), Qt::LeftButton); }

    // Used both after opening and after "R.A.Z.", so a reset window has to meet the same
    // conditions as a new one.
    void verifyFresh()
    {
        QCOMPARE(text("lblNbLancer"), QStringLiteral("0"));
        QCOMPARE(text("lblNbRest"), QStringLiteral("1000"));
        QCOMPARE(text("lblNb6"), QStringLiteral("0"));
        QVERIFY(!shown("lbl1(0)"));
        QVERIFY(!shown("lbl1(1)"));
        QVERIFY(!shown("Label5"));
        QVERIFY(shown("Command1"));
        QVERIFY(button("Command1")->isEnabled());
        const DiceBoard& board = window_->board();
        QCOMPARE(board.cellCount(), 1000);
        for (int i = 0; i < 1000; ++i) {
            QVERIFY(board.cellText(i).isEmpty());
            QCOMPARE(board.cellColor(i), buttonFace());
        }
        // The pair for throw 0, which is there before any throw.
        QCOMPARE(visibleMarkers(), 2);
    }

private slots:
    void initTestCase() { setUpApplication(*qApp); }
    void init()
    {
        shared_ = {};
        shared_.NbLancer = 7; // left by another window
        rng_ = Random(2026);
        clockReads_ = 0;
        rng_.setClock([this] { ++clockReads_; return std::uint64_t{42}; });
        // Built last: opening the window already resets the counters, so the leftover 7 and the
        // counting clock must be in place by now.
        window_ = std::make_unique<frm1000des>(shared_, rng_);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }
    void cleanup() { window_.reset(); }

    void opensFresh()
    {
        QCOMPARE(window_->windowTitle(), QStringLiteral("Lancer des dés : avec 1000 dés"));
        QCOMPARE(shared_.NbLancer, 0);
        verifyFresh();
    }

    void boardLayout_data()
    {
        QTest::addColumn<int>("cell");
        QTest::addColumn<QRectF>("rect");
        QTest::addRow("first") << 0 << QRectF(270, 90, 179, 179);
        QTest::addRow("end of the first row") << 49 << QRectF(11700, 90, 179, 179);
        // Each row holds 50 cells, so cell 50 starts the second one. The 20 rows have 19 gaps over
        // 3240 units, about 170.5 each: the second row lies near 260.5 and the last at 90 + 3240 =
        // 3330.
        QTest::addRow("second row") << 50 << QRectF(270, 90 + 3240.0 / 19, 179, 179);
        QTest::addRow("last") << 999 << QRectF(11700, 3330, 179, 179);
    }
    void boardLayout()
    {
        QFETCH(int, cell);
        QFETCH(QRectF, rect);
        const QRectF actual = window_->board().cellRect(cell);
        // The row step is not a whole number, so positions are compared with a small tolerance.
        QVERIFY2(std::abs(actual.left() - rect.left()) < 1e-6 && std::abs(actual.top() - rect.top()) < 1e-6,
                 qPrintable(QStringLiteral("(%1, %2)").arg(actual.left()).arg(actual.top())));
        QCOMPARE(actual.size(), rect.size());
    }

    // The throw continues the program's generator: the faces are the next
    // draws of a copy taken before the click, and the clock is never read.
    void throwContinuesTheGenerator()
    {
        // Copied before the first click; a later copy would have lost the draws of throw 1.
        Random reference = rng_;
        std::vector<int> faces(1000, 0);
        int removed = 0;
        for (int t = 1; t <= 3; ++t) {
            throwOnce();
            int sixes = 0;
            // Dice are visited in board order and those already on 6 are skipped without a draw,
            // which keeps the reference in step with the window over all three throws.
            for (int& face : faces) {
                if (face == 6)
                    continue;
                face = reference.nextFace(6);
                sixes += face == 6;
            }
            removed += sixes;
            const DiceBoard& board = window_->board();
            for (int i = 0; i < 1000; ++i) {
                const int face = faces[static_cast<std::size_t>(i)];
                QCOMPARE(board.cellText(i), QString::number(face));
                QCOMPARE(board.cellColor(i), face == 6 ? QColor(0xFF, 0x00, 0xFF) : buttonFace());
            }
            QCOMPARE(text("lblNbLancer"), QString::number(t));
            QCOMPARE(text("lblNb6"), QString::number(removed));
            QCOMPARE(text("lblNbRest"), QString::number(1000 - removed));
            QCOMPARE(text("lbl1(1)"), QString::number(sixes));
            QVERIFY(shown("lbl1(0)"));
            // One pair for throw 0 and one for each throw so far: 4 after the first throw, 8 after
            // the third.
            QCOMPARE(visibleMarkers(), 2 * (t + 1));
        }
        QCOMPARE(clockReads_, 0);
    }

    void wholeGameEndsThenResets()
    {
        int throws = 0;
        // The button disappears when the dice run out; the cap keeps the test from looping forever
        // if it does not.
        while (shown("Command1") && throws < 1000) {
            throwOnce();
            ++throws;
        }
        QVERIFY(shown("Label5"));
        QCOMPARE(text("Label5"), QStringLiteral("Il n'y a plus de dés !"));
        QCOMPARE(text("lblNbRest"), QStringLiteral("0"));
        QCOMPARE(text("lblNb6"), QStringLiteral("1000"));
        QCOMPARE(text("lblNbLancer"), QString::number(throws));
        // Markers stop after throw 42 even though the game went on.
        QVERIFY2(throws > 42, "this seed's game should outlast the markers");
        // Throws 0 to 42 make 43 pairs, 86 markers, however long the game lasted.
        QCOMPARE(visibleMarkers(), 2 * 43);

        QTest::mouseClick(button("cmdRAZ"), Qt::LeftButton);
        verifyFresh();
        throwOnce();
        QCOMPARE(text("lblNbLancer"), QStringLiteral("1"));
    }
};

QTEST_MAIN(Frm1000desTest)
#include "frm1000des_test.moc"
