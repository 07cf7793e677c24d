// SPDX-License-Identifier: GPL-3.0-or-later
// The decay windows with a board of dice, 200 and 1000, driven as a user
// does: every test runs once per window.
#include "application_setup.h"
#include "dice_board.h"
#include "frm1000des.h"
#include "frm200des.h"
#include "graphic_controls.h"
#include "system_colors.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <cmath>
#include <memory>

using namespace kubalia;

namespace {

// Plays the two board windows through their own buttons and compares the labels, cells and markers
// with what the counters and a second generator predict. The global data table describes the two
// windows, and the test functions run once for each of its rows. init() seeds the generator, fixes
// the clock and opens a new window; cleanup() destroys it, so no game carries over. The window
// works directly on shared_ and rng_, which lets a test read the counters or re-seed between
// games.
const QColor kMagenta(0xFF, 0x00, 0xFF);
// Given to the window's generator and to the reference copy alike, so both re-seed from the same
// reading.
constexpr std::uint64_t kClockReading = 1'700'000'000;

// Row steps such as 2280 / 7 have no exact binary value, hence a tolerance instead of equality.
bool sameCorner(const QPointF& a, const QPointF& b) { return std::abs(a.x() - b.x()) < 1e-6 && std::abs(a.y() - b.y()) < 1e-6; }

} // namespace

class DecayBoardWindowTest : public QObject {
    Q_OBJECT

private:
    // The window uses these by reference, so they are declared before window_ and destroyed after
    // it.
    Module1 shared_;
    Random rng_;
    int clockReads_ = 0;
    std::unique_ptr<DecayBoardWindow> window_;

    // The name must be that of a label in the window: findChild gives null for an unknown name,
    // and the result is used at once.
    QString text(const char* name) const { return window_->findChild<QLabel*>(QString::fromLatin1(name))->text(); }
    bool shown(const char* name) const
    {
        // Asks whether the control itself is hidden relative to the window, whatever the state of
        // the window on the screen.
        return window_->findChild<QWidget*>(QString::fromLatin1(name))->isVisibleTo(window_.get());
    }
    QPushButton* button(const char* name) const { return window_->findChild<QPushButton*>(QString::fromLatin1(name)); }
    // Counts strokes, not crosses: a throw has two, and throw 0 has its own cross.
    int visibleMarkers() const { return window_->chart().markers().visibleCount(); }
    void throwOnce() { QTest::mouseClick(button("Command1"), Qt::LeftButton); }

    // A failed check returns from this helper only; the calling test is marked as failed but goes
    // on.
    void verifyFresh()
    {
        QFETCH_GLOBAL(int, dice);
        QFETCH_GLOBAL(QColor, freshColour);
        QCOMPARE(text("lblNbLancer"), QStringLiteral("0"));
        QCOMPARE(text("lblNbRest"), QString::number(dice));
        QCOMPARE(text("lblNb6"), QStringLiteral("0"));
        QVERIFY(!shown("lbl1(0)"));
        QVERIFY(!shown("lbl1(1)"));
        QVERIFY(!shown("Label5"));
        QVERIFY(shown("Command1"));
        QVERIFY(button("Command1")->isEnabled());
        const DiceBoard& board = window_->board();
        QCOMPARE(board.cellCount(), dice);
        for (int i = 0; i < dice; ++i) {
            QVERIFY(board.cellText(i).isEmpty());
            QCOMPARE(board.cellColor(i), freshColour);
        }
        // Only the two strokes of the throw-0 cross are left.
        QCOMPARE(visibleMarkers(), 2);
    }

private slots:
    void initTestCase() { setUpApplication(*qApp); }

    // What differs between the two windows, worked out from their designs.
    void initTestCase_data()
    {
        // The values in the rows below follow the order of these columns.
        QTest::addColumn<int>("dice");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QColor>("freshColour");
        QTest::addColumn<bool>("reseedsEachThrow");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QRectF>("firstCell");
        QTest::addColumn<QRectF>("lastCell");
        QTest::addColumn<double>("rowStep");
        // For 200 dice: 1110 + 42 * (10620 - 1110) / 40 = 11095.5.
        QTest::addColumn<double>("marker42x"); // axis x + 42 * (40-throw tick - axis x) / 40
        QTest::addColumn<double>("axisY");
        QTest::addColumn<int>("seed");
        // Belongs to the seed beside it: another seed, or another order of draws, can change the
        // answer.
        QTest::addColumn<bool>("outlastsMarkers"); // does this seed's game last past throw 42?
        // The 200-dice window paints its cells light grey; the 1000-dice
        // window leaves them the system's button face.
        QTest::newRow("200 dés") << 200 << "Lancer des dés : avec 200 dés" << QColor(0xC0, 0xC0, 0xC0) << true << 25
                                 << QRectF(360, 240, 350, 350) << QRectF(10980, 2520, 350, 350) << 2280.0 / 7
                                 << 11095.5 << 7500.0 << 2 << false;
        QTest::newRow("1000 dés") << 1000 << "Lancer des dés : avec 1000 dés" << buttonFace() << false << 50
                                  << QRectF(270, 90, 179, 179) << QRectF(11700, 3330, 179, 179) << 3240.0 / 19
                                  << 11412.0 << 7530.0 << 2026 << true;
    }
    void init()
    {
        QFETCH_GLOBAL(int, dice);
        QFETCH_GLOBAL(int, seed);
        // A fixed seed and clock: every run plays the same games, whatever ran before.
        shared_ = {};
        // A value other than 0 lets opensFresh() prove that opening the window clears the counter.
        shared_.NbLancer = 7; // left by another window
        rng_ = Random(static_cast<std::uint64_t>(seed));
        clockReads_ = 0;
        // Counting the reads shows later whether a throw re-seeded. The clock is set before the
        // window exists, so a read made while opening would be counted too.
        rng_.setClock([this] { ++clockReads_; return kClockReading; });
        if (dice == 200)
            window_ = std::make_unique<frm200des>(shared_, rng_);
        else
            window_ = std::make_unique<frm1000des>(shared_, rng_);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }
    void cleanup() { window_.reset(); }

    void opensFresh()
    {
        QFETCH_GLOBAL(QString, caption);
        QCOMPARE(window_->windowTitle(), caption);
        QCOMPARE(shared_.NbLancer, 0);
        verifyFresh();
    }

    // Checks the four cells that pin down the row-by-row numbering: the first, the end of the
    // first row, the start of the second and the last. With 200 dice these are cells 0, 24, 25 and
    // 199.
    void boardLayout()
    {
        QFETCH_GLOBAL(int, dice);
        QFETCH_GLOBAL(int, columns);
        QFETCH_GLOBAL(QRectF, firstCell);
        QFETCH_GLOBAL(QRectF, lastCell);
        QFETCH_GLOBAL(double, rowStep);
        const DiceBoard& board = window_->board();
        const struct {
            int cell;
            QPointF topLeft;
        } cells[] = {
            {0, firstCell.topLeft()},
            {columns - 1, {lastCell.left(), firstCell.top()}},
            {columns, {firstCell.left(), firstCell.top() + rowStep}},
            {dice - 1, lastCell.topLeft()},
        };
        for (const auto& [cell, topLeft] : cells) {
            const QRectF actual = board.cellRect(cell);
            QVERIFY2(sameCorner(actual.topLeft(), topLeft),
                     qPrintable(QStringLiteral("cell %1 at (%2, %3)").arg(cell).arg(actual.left()).arg(actual.top())));
            QCOMPARE(actual.size(), firstCell.size());
        }
    }

    // The throw continues the program's generator: the faces are the next
    // draws of a copy taken before the click (re-seeded from the clock first
    // where the window re-seeds each throw). A "6" leaves the game for good:
    // its cell stays magenta and is never thrown again.
    void throwContinuesTheGenerator()
    {
        QFETCH_GLOBAL(int, dice);
        QFETCH_GLOBAL(QColor, freshColour);
        QFETCH_GLOBAL(bool, reseedsEachThrow);
        Random reference = rng_;
        // The reference gets a clock of its own, so that its re-seeding leaves clockReads_ alone.
        reference.setClock([] { return kClockReading; });
        // 0 stands for a die not thrown yet, so the first pass draws for every die.
        std::vector<int> faces(static_cast<std::size_t>(dice), 0);
        int removed = 0;
        for (int t = 1; t <= 3; ++t) {
            throwOnce();
            // Has to come before the draws, as in the window, or the faces would differ.
            if (reseedsEachThrow)
                reference.reseedFromClock();
            int sixes = 0;
            for (int& face : faces) {
                // A die already out takes no draw. One draw too many here would shift all the
                // faces after it.
                if (face == 6)
                    continue;
                face = reference.nextFace(6);
                sixes += face == 6;
            }
            removed += sixes;
            const DiceBoard& board = window_->board();
            for (int i = 0; i < dice; ++i) {
                const int face = faces[static_cast<std::size_t>(i)];
                // Dice removed by earlier throws are compared as well: they must still show their
                // 6.
                QCOMPARE(board.cellText(i), QString::number(face));
                QCOMPARE(board.cellColor(i), face == 6 ? kMagenta : freshColour);
            }
            QCOMPARE(text("lblNbLancer"), QString::number(t));
            QCOMPARE(text("lblNb6"), QString::number(removed));
            QCOMPARE(shared_.Nb6, removed);
            QCOMPARE(text("lblNbRest"), QString::number(dice - removed));
            QCOMPARE(text("lbl1(1)"), QString::number(sixes));
            QVERIFY(shown("lbl1(0)"));
            // Throw 0 counts too: 4 strokes after the first throw, 8 after the third.
            QCOMPARE(visibleMarkers(), 2 * (t + 1));
            QVERIFY(button("Command1")->isEnabled());
        }
        // Three throws, three reads at most: opening the window must not have read the clock.
        QCOMPARE(clockReads_, reseedsEachThrow ? 3 : 0);
    }

    void wholeGameEndsThenResets()
    {
        QFETCH_GLOBAL(int, dice);
        QFETCH_GLOBAL(double, axisY);
        QFETCH_GLOBAL(bool, outlastsMarkers);
        int throws = 0;
        // The limit of 1000 ends the loop if the button never hides.
        while (shown("Command1") && throws < 1000) {
            throwOnce();
            ++throws;
        }
        QVERIFY(shown("Label5"));
        QCOMPARE(text("Label5"), QStringLiteral("Il n'y a plus de dés !"));
        QCOMPARE(text("lblNbRest"), QStringLiteral("0"));
        QCOMPARE(text("lblNb6"), QString::number(dice));
        QCOMPARE(text("lblNbLancer"), QString::number(throws));
        // Confirms that the seed still gives the kind of game its row promises, so that the
        // intended branch below is the one tested.
        QCOMPARE(throws > 42, outlastsMarkers);
        if (outlastsMarkers) {
            // Markers stop after throw 42 even though the game went on.
            QCOMPARE(visibleMarkers(), 2 * 43);
        } else {
            // The last marker lies on the horizontal axis.
            QCOMPARE(visibleMarkers(), 2 * (throws + 1));
            // Throw n owns members 2n and 2n + 1, the second being the horizontal stroke. With
            // every die gone, its height is that of the axis.
            QCOMPARE(window_->chart().markers().member(2 * throws + 1)->y1(), axisY);
        }

        // Resets from a finished game, where the throw button is hidden and the end message shown;
        // the throw after it proves that the button works again.
        QTest::mouseClick(button("cmdRAZ"), Qt::LeftButton);
        verifyFresh();
        throwOnce();
        QCOMPARE(text("lblNbLancer"), QStringLiteral("1"));
    }

    void markersStopAfterThrow42()
    {
        QFETCH_GLOBAL(double, marker42x);
        // Search deterministically for a game that lasts past throw 43.
        for (std::uint64_t seed = 1; seed < 500; ++seed) {
            // Seeded before the reset, so that the new game starts from this seed.
            rng_.seed(seed);
            QTest::mouseClick(button("cmdRAZ"), Qt::LeftButton);
            while (shown("Command1") && shared_.NbLancer < 42)
                throwOnce();
            // The dice ran out by throw 42, so this seed cannot show what happens at throw 43.
            if (!shown("Command1"))
                continue;
            QCOMPARE(visibleMarkers(), 2 * 43);
            // Member 84 = 2 * 42 is the vertical stroke of throw 42, whose x is the throw's
            // position.
            QCOMPARE(window_->chart().markers().member(84)->line().x1(), marker42x);
            throwOnce(); // throw 43 is still thrown and counted, with no marker
            QCOMPARE(text("lblNbLancer"), QStringLiteral("43"));
            QCOMPARE(visibleMarkers(), 2 * 43);
            // One long enough game settles the question; the failure below is reached only when no
            // seed gave one.
            return;
        }
        QFAIL("no game lasted 43 throws");
    }
};

QTEST_MAIN(DecayBoardWindowTest)
#include "decay_board_window_test.moc"
