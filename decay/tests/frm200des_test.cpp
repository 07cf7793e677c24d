// SPDX-License-Identifier: GPL-3.0-or-later
#include "application_setup.h"
#include "dice_board.h"
#include "frm200des.h"
#include "graphic_controls.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace kubalia;

// Plays the 200-dice window through its real buttons and compares what it shows with the counters
// it writes to the shared state. Each test starts with a new window built on a reset Module1 and a
// freshly seeded generator, both held by reference, so these members are declared before the
// window and outlive it. Widgets are found by object name, and results are read straight after a
// click, so a throw has to finish within its click handler.
class Frm200desTest : public QObject {
    Q_OBJECT

private:
    Module1 shared_;
    Random rng_{2026};
    std::unique_ptr<frm200des> window_;

    // The name must match a QLabel's object name exactly, index included, as in "lbl1(0)".
    QString text(const char* name) const { return window_->findChild<QLabel*>(QString::fromLatin1(name))->text(); }
    bool shown(const char* name) const
    {
        // Asks whether the widget would be visible with the window open, so the answer does not
        // depend on the state of the window itself.
        return window_->findChild<QWidget*>(QString::fromLatin1(name))->isVisibleTo(window_.get());
    }
    QPushButton* button(const char* name) const { return window_->findChild<QPushButton*>(QString::fromLatin1(name)); }
    int visibleMarkers() const { return const_cast<frm200des&>(*window_).chart().markers().visibleCount(); }
    void throwOnce() { QTest::mouseClick(button("Command1"), Qt::LeftButton); }

    // A failing check returns from this helper only, not from the test that called it; both
    // callers therefore run it as their last step.
    void verifyFresh()
    {
        QCOMPARE(text("lblNbLancer"), QStringLiteral("0"));
        QCOMPARE(text("lblNbRest"), QStringLiteral("200"));
        QCOMPARE(text("lblNb6"), QStringLiteral("0"));
        QVERIFY(!shown("lbl1(0)"));
        QVERIFY(!shown("lbl1(1)"));
        QVERIFY(!shown("Label5"));
        QVERIFY(shown("Command1"));
        QVERIFY(button("Command1")->isEnabled());
        const DiceBoard& board = window_->board();
        QCOMPARE(board.cellCount(), 200);
        for (int i = 0; i < 200; ++i) {
            QVERIFY(board.cellText(i).isEmpty());
            QCOMPARE(board.cellColor(i), QColor(0xC0, 0xC0, 0xC0));
        }
        QCOMPARE(visibleMarkers(), 2);
    }

private slots:
    void initTestCase() { setUpApplication(*qApp); }
    void init()
    {
        // A fixed seed and clock: every run plays the same games, whatever ran before.
        rng_.seed(2);
        rng_.setClock([] { return std::uint64_t{1'700'000'000}; });
        // Cleared before the window is built, because the constructor already receives the
        // reference.
        shared_ = {};
        window_ = std::make_unique<frm200des>(shared_, rng_);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }
    void cleanup() { window_.reset(); }

    void opensFresh() { verifyFresh(); }

    void throwShowsFacesAndRemovedDice()
    {
        throwOnce();
        const DiceBoard& board = window_->board();
        int magenta = 0;
        for (int i = 0; i < 200; ++i) {
            const QString face = board.cellText(i);
            QVERIFY2(face.size() == 1 && face[0] >= u'1' && face[0] <= u'6', qPrintable(face));
            const bool six = face == QLatin1String("6");
            // Comparing two booleans tests both directions: a six must be magenta, and any other
            // face must not be.
            QCOMPARE(board.cellColor(i) == QColor(0xFF, 0x00, 0xFF), six);
            magenta += six;
        }
        // With 33 sixes, for example, both counts read "33" and the remaining dice "167".
        QCOMPARE(text("lblNb6"), QString::number(magenta));
        QCOMPARE(text("lbl1(1)"), QString::number(magenta));
        QCOMPARE(text("lblNbRest"), QString::number(200 - magenta));
        QCOMPARE(text("lblNbLancer"), QStringLiteral("1"));
        QVERIFY(shown("lbl1(0)"));
        QCOMPARE(visibleMarkers(), 4);
        QVERIFY(button("Command1")->isEnabled());
    }

    void removedDieNeverChanges()
    {
        throwOnce();
        QList<int> removed;
        for (int i = 0; i < 200; ++i)
            if (window_->board().cellText(i) == QLatin1String("6"))
                removed << i;
        // Only the state after the fifth extra throw is compared. A die wrongly thrown again would
        // still show a six one time in six, so the check gains strength from the number of removed
        // dice.
        for (int t = 0; t < 5; ++t)
            throwOnce();
        for (int i : removed) {
            QCOMPARE(window_->board().cellText(i), QStringLiteral("6"));
            QCOMPARE(window_->board().cellColor(i), QColor(0xFF, 0x00, 0xFF));
        }
        QCOMPARE(shared_.Nb6, text("lblNb6").toInt());
    }

    void wholeGameEndsThenResets()
    {
        int throws = 0;
        // The button disappears when the game is over; the limit of 1000 keeps a game that never
        // ends from hanging the run, and the next check then fails.
        while (shown("Command1") && throws < 1000) {
            throwOnce();
            ++throws;
        }
        QVERIFY(shown("Label5"));
        QCOMPARE(text("Label5"), QStringLiteral("Il n'y a plus de dés !"));
        QCOMPARE(text("lblNbRest"), QStringLiteral("0"));
        QCOMPARE(text("lblNb6"), QStringLiteral("200"));
        // One pair of markers stands before the first throw and each plotted throw adds a pair: 28
        // throws give 2 * 29 = 58.
        QCOMPARE(visibleMarkers(), 2 * (std::min(throws, 42) + 1));
        // The last marker lies on the horizontal axis (this seed's game is
        // over after 28 throws, within the 42 that get a marker).
        QVERIFY2(throws <= 42, qPrintable(QString::number(throws)));
        // Throw n owns members 2n and 2n + 1, so after 28 throws this reads member 57.
        QCOMPARE(window_->chart().markers().member(2 * throws + 1)->y1(), 7500.0);

        QTest::mouseClick(button("cmdRAZ"), Qt::LeftButton);
        verifyFresh();
    }

    void markersStopAfterThrow42()
    {
        // Search deterministically for a game that lasts past throw 43.
        for (std::uint64_t seed = 1; seed < 500; ++seed) {
            // Seeded before the reset so that the whole game comes from this seed. The window is
            // reused, so the reset must also bring NbLancer back to 0 for the loop below.
            rng_.seed(seed);
            QTest::mouseClick(button("cmdRAZ"), Qt::LeftButton);
            while (shown("Command1") && shared_.NbLancer < 42)
                throwOnce();
            // Over by throw 42, so try the next seed. A die survives 42 throws with chance
            // (5/6)^42, about 0.00047, so roughly one game in eleven gets past this point.
            if (!shown("Command1"))
                continue;
            QCOMPARE(visibleMarkers(), 2 * 43);
            const QLineF marker42 = window_->chart().markers().member(84)->line();
            QCOMPARE(marker42.x1(), 11095.5);
            throwOnce(); // throw 43 is still thrown and counted, with no marker
            QCOMPARE(text("lblNbLancer"), QStringLiteral("43"));
            QCOMPARE(visibleMarkers(), 2 * 43);
            return;
        }
        QFAIL("no game lasted 43 throws");
    }
};

QTEST_MAIN(Frm200desTest)
#include "frm200des_test.moc"
