// SPDX-License-Identifier: GPL-3.0-or-later
#include "application_setup.h"
#include "decay_windows.h"
#include "fixed_clock_random.h"
#include "frm1Mdes.h"
#include "graphic_controls.h"
#include "navigator.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

using namespace kubalia;

namespace {

// Tests the million-dice window as the Navigator opens it, with its confirmation dialog, against a
// plain replay of the same game. The window is registered with this test's counters and generator,
// so open() can choose the seed and the tests can read the counters directly. ReferenceGame starts
// from the same seed and fixed clock and predicts the dice each throw removes. A throw is a click
// on "Command1"; a reset takes a click or key press on "cmdRAZ" and then answerConfirmation().
// Both init() and cleanup() close the current window and flush deferred deletions, so a test
// starts with a newly built one.
constexpr std::uint64_t kSeed = 2026;

// The million-dice game as it reads, from a generator in the window's state:
// re-seed from the clock, then one face per die in play, in order.
class ReferenceGame {
public:
    explicit ReferenceGame(std::uint64_t seed) : rng_(fixedClockRandom(seed)) {}

    // Returns the dice removed by the throw.
    int throwOnce()
    {
        // Must come before the draws, as in the window's own throw; otherwise the two would give
        // different faces.
        rng_.reseedFromClock();
        int sixes = 0;
        for (auto& cell : cells_) {
            if (cell == 6)
                continue;
            cell = static_cast<std::int16_t>(rng_.nextFace(6));
            sixes += cell == 6;
        }
        left_ -= sixes;
        return sixes;
    }
    int left() const { return left_; }

private:
    Random rng_;
    // 0 is a die not yet thrown: it differs from 6, so the first throw takes all of them.
    std::vector<std::int16_t> cells_ = std::vector<std::int16_t>(1000000, 0);
    int left_ = 1000000;
};

// shownControls() returns names in this order, so the lists compared with its result must follow
// it too.
const QStringList kPairsAndButtons = {"lbl4(1)",   "lblNbLancer", "Label3(0)", "lblNbAvant", "lbl1(0)", "lbl1(1)",
                                      "Label3(1)", "lblNbRest",   "Label5",    "Command1",   "cmdRAZ"};
const QStringList kFresh = {"Label3(0)", "lblNbAvant", "Command1", "cmdRAZ"};
// During a game everything above is shown except the closing message in "Label5".
const QStringList kPlaying = {"lbl4(1)", "lblNbLancer", "Label3(0)", "lblNbAvant", "lbl1(0)",
                              "lbl1(1)", "Label3(1)",   "lblNbRest", "Command1",   "cmdRAZ"};

} // namespace

class Frm1MdesTest : public QObject {
    Q_OBJECT

private:
    Module1 shared_;
    Random rng_;

    Navigator& nav() { return Navigator::instance(); }
    // Looked up at each call, because open() replaces the window; gives null if the current form
    // is of another class.
    frm1Mdes* window() { return qobject_cast<frm1Mdes*>(nav().current()); }
    QString text(const char* name) { return window()->findChild<QLabel*>(QString::fromLatin1(name))->text(); }
    bool shown(const QString& name) { return window()->findChild<QWidget*>(name)->isVisibleTo(window()); }
    QPushButton* button(const char* name) { return window()->findChild<QPushButton*>(QString::fromLatin1(name)); }
    int visibleMarkers() { return window()->chart().markers().visibleCount(); }
    void throwOnce() { QTest::mouseClick(button("Command1"), Qt::LeftButton); }

    // Comparing the whole list catches a control that is shown when it should be hidden as well as
    // the reverse.
    QStringList shownControls()
    {
        QStringList names;
        for (const QString& name : kPairsAndButtons)
            if (shown(name))
                names << name;
        return names;
    }

    // Everything a person sees of the window, to tell whether anything changed.
    QStringList snapshot()
    {
        QStringList seen;
        for (QLabel* label : window()->findChildren<QLabel*>())
            seen << label->objectName() + QLatin1Char('|') + label->text() + QLatin1Char('|')
                    + QString::number(label->isVisibleTo(window()));
        // The shared counters form the last entry; ouiResetsInPlace() relies on that position to
        // leave them out.
        seen << QStringLiteral("markers %1").arg(visibleMarkers())
             << QStringLiteral("lancer %1 %2").arg(shown(QStringLiteral("Command1"))).arg(button("Command1")->isEnabled())
             << QStringLiteral("%1 %2 %3").arg(shared_.NbLancer).arg(shared_.Nb6).arg(shared_.Nb6DernierLancer);
        return seen;
    }

    // Answers the confirmation "R.A.Z." has just put up: "oui", "non" or the
    // title bar's close button.
    void answerConfirmation(const QString& answer)
    {
        // The click on "R.A.Z." returns while the dialog is still up, so the test can find it here
        // and answer it afterwards.
        QWidget* dialog = QApplication::activeModalWidget();
        QVERIFY(dialog);
        QCOMPARE(dialog->objectName(), QStringLiteral("frmConfirm"));
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        if (answer == QLatin1String("close"))
            dialog->close();
        else
            QTest::mouseClick(dialog->findChild<QPushButton*>(answer), Qt::LeftButton);
    }

    void open(std::uint64_t seed)
    {
        nav().closeCurrent();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Set after the old window is gone and before the new one is built, so the window starts
        // from exactly this seed.
        rng_ = fixedClockRandom(seed);
        nav().switchTo(WindowId::frm1Mdes);
        QVERIFY(QTest::qWaitForWindowExposed(window()));
    }

private slots:
    void initTestCase()
    {
        setUpApplication(*qApp);
        nav().setQuitOnEnd(false);
        registerDecayDialogs(nav());
        // The window under test shares this test's state and generator.
        nav().registerWindow(WindowId::frm1Mdes, [this] { return new frm1Mdes(shared_, rng_); }, true);
    }
    void init()
    {
        shared_ = {};
        shared_.Nb6 = 17; // left by another window
        open(kSeed);
    }
    void cleanup()
    {
        nav().closeCurrent();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void opensFresh()
    {
        QCOMPARE(window()->windowTitle(), QStringLiteral("Lancer des dés : avec 1 million de dés"));
        QVERIFY(window()->isMaximized());
        QCOMPARE(shownControls(), kFresh);
        QCOMPARE(text("Label3(0)"), QStringLiteral(" Nombre de dés avant le lancer :"));
        QCOMPARE(text("lblNbAvant"), QStringLiteral("1000000"));
        QVERIFY(button("Command1")->isEnabled());
        QCOMPARE(visibleMarkers(), 2);
        QCOMPARE(shared_.Nb6, 0);
        QCOMPARE(shared_.NbLancer, 0);
    }

    // throwNumber 0: the first throw that removes no die.
    void subtraction_data()
    {
        // For a positive number the replay stops at that throw; for 0 it goes on until a throw
        // removes nothing. The replay runs first because the window must be clicked exactly that
        // many times.
        QTest::addColumn<int>("throwNumber");
        QTest::addRow("first throw") << 1;
        QTest::addRow("second throw") << 2;
        QTest::addRow("throw without a six") << 0;
    }
    void subtraction()
    {
        QFETCH(int, throwNumber);
        ReferenceGame reference(kSeed);
        int before = 0, removed = 0, n = 0;
        do {
            ++n;
            before = reference.left();
            // With throwNumber 2, n = 1 goes round again and n = 2 stops. With 0, the loop goes
            // round as long as dice were removed. An empty board or the hundredth throw ends it in
            // either case.
            removed = reference.throwOnce();
        } while ((throwNumber > 0 ? n < throwNumber : removed != 0) && reference.left() > 0 && n < 100);
        // Makes sure the search ended on a throw without a six and not on one of its other stops.
        if (throwNumber == 0)
            QCOMPARE(removed, 0);

        for (int t = 0; t < n; ++t)
            throwOnce();
        QCOMPARE(text("lblNbLancer"), QString::number(n));
        QCOMPARE(text("lblNbAvant"), QString::number(before));
        QCOMPARE(text("lbl1(1)"), QString::number(removed));
        // The label spells out the subtraction: 1000000 dice of which 166667 are removed would
        // read "1000000 - 166667 = 833333". A throw without a six must still show "- 0".
        QCOMPARE(text("lblNbRest"), QStringLiteral("%1 - %2 = %3").arg(before).arg(removed).arg(before - removed));
        QCOMPARE(shownControls(), kPlaying);
        QVERIFY(button("Command1")->isEnabled());
        // Throw 0 has a pair as well: 2 throws give 6 markers, and from throw 54 on the count
        // stays at 110.
        QCOMPARE(visibleMarkers(), 2 * (std::min(n, 54) + 1));
    }

    void markersStopAfterThrow54()
    {
        for (int t = 1; t <= 54; ++t)
            throwOnce();
        // The game must still be running here, or the extra throw below would prove nothing about
        // the markers.
        QVERIFY(shown(QStringLiteral("Command1")));
        QCOMPARE(visibleMarkers(), 2 * 55);
        // Past the end of the horizontal axis, drawn all the same.
        QCOMPARE(window()->chart().markers().member(108)->line().x1(), 13059.0);
        const QString before = text("lblNbAvant");
        throwOnce();
        QCOMPARE(text("lblNbLancer"), QStringLiteral("55"));
        // The label shows the dice before the latest throw, so it changes here only if throw 54
        // removed at least one die, which depends on the seed.
        QVERIFY(text("lblNbAvant") != before);
        QCOMPARE(visibleMarkers(), 2 * 55);
    }

    void gameEndsWithItsMessage()
    {
        int throws = 0;
        // Stops on a hidden button, the normal end, but also on a disabled one, which is how the
        // window halts at its throw limit; the check after the loop tells the two apart.
        while (shown(QStringLiteral("Command1")) && button("Command1")->isEnabled() && throws < 100) {
            throwOnce();
            ++throws;
        }
        QVERIFY2(!shown(QStringLiteral("Command1")), "this seed's game should end before throw 100");
        QCOMPARE(shared_.Nb6, 1000000);
        QCOMPARE(text("Label5"), QStringLiteral("Il n'y a plus de dés !"));
        // Compared with a game in progress, the message takes the place of "Label3(1)" and
        // "lblNbRest", and the throw button is gone.
        QCOMPARE(shownControls(),
                 (QStringList{"lbl4(1)", "lblNbLancer", "Label3(0)", "lblNbAvant", "lbl1(0)", "lbl1(1)", "Label5",
                              "cmdRAZ"}));
        // The last throw removes all the dice that were left, so both labels show the same number.
        QCOMPARE(text("lbl1(1)"), text("lblNbAvant"));
        QCOMPARE(text("lblNbLancer"), QString::number(throws));
    }

    void hundredthThrowStopsUntilOui()
    {
        // A game that still has dice after 100 throws is rare (about one in
        // eighty): find one through the game alone, then play it in the window.
        std::uint64_t seed = 0;
        // 0 stands for "not found", so the search starts at 1. Each candidate gets its own
        // counters and generator, built like the window's, so the seed found here gives the same
        // game when clicked through.
        for (std::uint64_t s = 1; s < 5000 && seed == 0; ++s) {
            Module1 shared;
            Random rng = fixedClockRandom(s);
            DecayGame game(kMillionDiceRules, shared, rng);
            game.reset();
            while (game.canThrow())
                game.throwDice();
            // canThrow() turns false both for an empty board and at the limit; over() separates
            // them, and only a game stopped at the limit is wanted.
            if (!game.over())
                seed = s;
        }
        QVERIFY(seed != 0);
        open(seed);

        for (int t = 1; t <= 100; ++t)
            throwOnce();
        QCOMPARE(text("lblNbLancer"), QStringLiteral("100"));
        QCOMPARE(shownControls(), kPlaying);
        // Disabled but still shown, unlike the end of a game, where the button is hidden.
        QVERIFY(!button("Command1")->isEnabled());
        // A click on a disabled button has no effect, so the counter must stay at 100.
        throwOnce();
        QCOMPARE(shared_.NbLancer, 100);

        // A QPointer becomes null when its object is deleted, so the comparison below fails if the
        // window was replaced, even by one at the same address.
        QPointer<frm1Mdes> stopped = window();
        QTest::mouseClick(button("cmdRAZ"), Qt::LeftButton);
        answerConfirmation(QStringLiteral("cmdOK"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(window(), stopped.data()); // the same window, started afresh
        QVERIFY(window()->isMaximized());
        QCOMPARE(shownControls(), kFresh);
        QCOMPARE(text("lblNbAvant"), QStringLiteral("1000000"));
        QCOMPARE(visibleMarkers(), 2);
        QCOMPARE(shared_.NbLancer, 0);
        QVERIFY(button("Command1")->isEnabled());
        throwOnce();
        QCOMPARE(text("lblNbLancer"), QStringLiteral("1"));
    }

    // "oui" starts afresh in the open window: it keeps full screen and its
    // place, and nothing of the old game is left, down to the focus, which is
    // where a window opened afresh puts it (not on "R.A.Z.").
    void ouiResetsInPlace()
    {
        // Without an active window QApplication::focusWidget() would give null, and there would be
        // no starting focus to compare with.
        QVERIFY(QTest::qWaitForWindowActive(window()));
        const QStringList fresh = snapshot();
        QWidget* freshFocus = QApplication::focusWidget();
        QCOMPARE(freshFocus, button("Command1"));
        QTest::keyClick(window(), Qt::Key_F11);
        // The switch to full screen can take effect some time after the key press, so this and the
        // geometry are polled.
        QTRY_VERIFY(window()->isFullScreen());
        QTRY_COMPARE(window()->geometry(), window()->screen()->geometry());
        for (int t = 0; t < 5; ++t)
            throwOnce();
        QPointer<frm1Mdes> before = window();
        const QRect place = window()->geometry();
        // Attached after the window is open, so it counts only switches caused by the reset.
        QSignalSpy switched(&nav(), &Navigator::switched);

        // Puts the focus on "R.A.Z." deliberately and presses it by keyboard; the focus check
        // further down then shows that the reset moved it away.
        button("cmdRAZ")->setFocus();
        QTest::keyClick(button("cmdRAZ"), Qt::Key_Space);
        answerConfirmation(QStringLiteral("cmdOK"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(window(), before.data());
        QCOMPARE(switched.count(), 0);
        QVERIFY(window()->isFullScreen());
        QCOMPARE(window()->geometry(), place);
        // Everything shown, and the shared counters but the last throw's sixes,
        // which a window opened afresh inherits too and shows nowhere.
        QCOMPARE(snapshot().mid(0, fresh.size() - 1), fresh.mid(0, fresh.size() - 1));
        QCOMPARE(shared_.NbLancer, 0);
        QCOMPARE(shared_.Nb6, 0);
        // Asks the window for its own focus child, which does not depend on the window being
        // active once the dialog has closed.
        QCOMPARE(window()->focusWidget(), freshFocus);
        throwOnce();
        QCOMPARE(text("lblNbLancer"), QStringLiteral("1"));
    }

    void declineChangesNothing_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addRow("non") << "cmdNo";
        QTest::addRow("title bar") << "close";
    }
    void declineChangesNothing()
    {
        QFETCH(QString, answer);
        for (int t = 0; t < 3; ++t)
            throwOnce();
        frm1Mdes* before = window();
        // Taken after three throws and compared in full later, last entry included: declining must
        // leave even the sixes of the last throw as they were.
        const QStringList seen = snapshot();
        QTest::mouseClick(button("cmdRAZ"), Qt::LeftButton);
        answerConfirmation(answer);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(window(), before);
        QCOMPARE(snapshot(), seen);
        QVERIFY(!QApplication::activeModalWidget());
        // Not left on "R.A.Z.", where two stray Spaces (R.A.Z., then "oui") would wipe the game.
        QCOMPARE(window()->focusWidget(), button("Command1"));
        // The game must go on from where it stood: three throws before the dialog, so this one is
        // the fourth.
        throwOnce();
        QCOMPARE(text("lblNbLancer"), QStringLiteral("4"));
    }
};

QTEST_MAIN(Frm1MdesTest)
#include "frm1Mdes_test.moc"
