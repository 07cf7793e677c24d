// SPDX-License-Identifier: GPL-3.0-or-later
// "Garder les parties" in the three decay windows, driven as a teacher does:
// the entry on, a game, "R.A.Z." (or "oui" in the million-dice window's
// confirmation), another game; what the window then shows and copies.
#include "all_windows.h"
#include "application_setup.h"
#include "context_menu.h"
#include "decay_board_window.h"
#include "decay_lesson.h"
#include "design_canvas.h"
#include "frm1Mdes.h"
#include "kept_games.h"
#include "kept_games_view.h"
#include "navigator.h"
#include "random.h"
#include "studies.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTest>

#include <cmath>
#include <vector>

using namespace kubalia;

namespace {

using Left = std::vector<std::int32_t>;

// Uses the default locale, which initTestCase() makes French, so 3.8 with two places reads "3,80"
// as in the expected lines.
QString decimals(double value, int places) { return QLocale().toString(value, 'f', places); }

} // namespace

// Plays games in each decay window by mouse clicks and compares the table of half-lives, the pale
// curves and the copied rows with values worked out from the dice counts that play() returned. A
// game enters the list only at the reset that ends it, so the tests alternate play() and
// resetGame() and look at the window after each. The windows share one seeded generator and come
// one at a time from the navigator, and cleanup() closes the current one between cases.
class KeptGamesWindowTest : public QObject {
    Q_OBJECT

private:
    Navigator& nav() { return Navigator::instance(); }
    // Asked of the navigator at each call and not stored, so the helpers follow open() to the new
    // window and hold no pointer to a closed one.
    DecayWindow* window() { return dynamic_cast<DecayWindow*>(nav().current()); }
    QAction* entry() { return window()->findChild<QAction*>(QStringLiteral("mnuGarderParties")); }
    QPushButton* button(const char* name) { return window()->findChild<QPushButton*>(QString::fromLatin1(name)); }
    // The board windows and the million-dice window have no common way to their game here, so each
    // type is tried in turn; the last cast takes for granted that one of these windows is current.
    const DecayGame& game()
    {
        if (auto* board = qobject_cast<DecayBoardWindow*>(window()))
            return board->game();
        return qobject_cast<frm1Mdes*>(window())->game();
    }
    // The count before throw 0 is played on, which is the number of dice in the game.
    int dice() { return game().history().diceLeft(0); }

    void open(const QString& name)
    {
        nav().switchTo(windowNamed(name).value());
        // Objects left to deleteLater() go now, before the new window is driven, instead of at
        // some later turn of the event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(QTest::qWaitForWindowExposed(nav().current()));
    }
    // Throws until `throws` are made or the game allows no more; the dice left after each.
    Left play(int throws)
    {
        for (int n = 0; n < throws && button("Command1")->isVisible() && button("Command1")->isEnabled(); ++n)
            QTest::mouseClick(button("Command1"), Qt::LeftButton);
        const auto left = game().history().left();
        // A copy, since the caller still needs these counts after the reset has begun another
        // game. Entry 0 is the full set of dice, so nine throws give ten entries.
        return {left.begin(), left.end()};
    }
    // "R.A.Z."; in the million-dice window it asks first, and "oui" answers.
    void resetGame()
    {
        QTest::mouseClick(button("cmdRAZ"), Qt::LeftButton);
        if (!qobject_cast<frm1Mdes*>(window()))
            return;
        // The click has returned with the dialog still open, so it can be found and answered from
        // here.
        QWidget* dialog = QApplication::activeModalWidget();
        QVERIFY(dialog);
        QCOMPARE(dialog->objectName(), QStringLiteral("frmConfirm"));
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
        // The tests read the window right after a reset, so the dialog must be gone first.
        QTRY_VERIFY(!QApplication::activeModalWidget());
    }
    // The table's lines a person reads: the title, each column of games, the mean.
    QStringList shownTable()
    {
        QStringList lines;
        for (const char* name : {"lblPartiesGardees", "lblPartiesGardees1", "lblPartiesGardees2", "lblMoyenneParties"}) {
            const auto* label = window()->findChild<QLabel*>(QString::fromLatin1(name));
            if (label && label->isVisibleTo(window())) {
                lines << label->text().split(QLatin1Char('\n'));
                // A label whose spoken name differs from its text adds a line that no expected
                // table has, and the comparison then fails and shows it.
                if (label->accessibleName() != label->text())
                    lines << QStringLiteral("(heard: %1)").arg(label->accessibleName());
            }
        }
        return lines;
    }
    int paleCurves()
    {
        int curves = 0;
        // Looks one slot past the capacity, so a curve too many would be counted.
        for (int slot = 0; slot <= KeptGames::kCapacity; ++slot)
            curves += !window()->canvas().curve(KeptGamesView::curveName(slot)).empty();
        return curves;
    }
    QStringList copiedRows()
    {
        window()->contextMenu()->copyData();
        return QApplication::clipboard()->text().split(QLatin1Char('\n'));
    }
    static int placesFor(int dice) { return dice == 1000000 ? 3 : 2; }
    // A game that never fell to half its dice has no measured half-life and gets a dash. The
    // decimals depend on the current window's dice, so call this while that window is open.
    QString halfLifeLine(int number, const Left& left)
    {
        const std::optional<double> halfLife = measuredHalfLife(left);
        if (!halfLife)
            return QStringLiteral("Partie %1 : —").arg(number);
        return QStringLiteral("Partie %1 : %2").arg(number).arg(decimals(*halfLife, placesFor(dice())));
    }

    static void windows()
    {
        QTest::addColumn<QString>("name");
        for (const char* name : {"frm200des", "frm1000des", "frm1Mdes"})
            QTest::addRow("%s", name) << QString::fromLatin1(name);
    }

private slots:
    void initTestCase()
    {
        setUpApplication(*qApp);
        nav().setQuitOnEnd(false);
        registerAllWindows(nav());
        // A fixed seed and a clock that stands still make the throws the same on each run, even
        // where the generator is seeded again from the time.
        sharedRandom().seed(39);
        sharedRandom().setClock([] { return std::uint64_t{1'700'000'000}; });
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    }
    void cleanup()
    {
        nav().closeCurrent();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void keepsEachPlayedGame_data() { windows(); }
    void keepsEachPlayedGame()
    {
        QFETCH(QString, name);
        open(name);
        QVERIFY(entry());
        QVERIFY(entry()->isCheckable());
        QVERIFY2(!entry()->isChecked(), "off when the window opens");
        // The copy with no game kept, the base against which the added columns and their removal
        // are compared.
        const QStringList designTable = copiedRows();
        entry()->trigger();

        // Nothing has been thrown yet, so this reset must keep nothing.
        resetGame();
        QCOMPARE(shownTable(), QStringList());
        QCOMPARE(paleCurves(), 0);

        const Left first = play(9);
        resetGame();
        const std::optional<double> a = measuredHalfLife(first);
        QVERIFY(a);
        // With one game the mean is its own half-life, and the deviation, which needs two, is a
        // dash.
        QCOMPARE(shownTable(), QStringList({QStringLiteral("Demi-vie mesurée des parties gardées (lancers) :"),
                                            halfLifeLine(1, first),
                                            QStringLiteral("Moyenne : %1 lancers ; écart type : —")
                                                .arg(decimals(*a, placesFor(dice())))}));
        // The first game's pale curve, through its throws as the chart places them.
        const std::vector<QPointF> curve = window()->canvas().curve(KeptGamesView::curveName(0));
        QCOMPARE(curve.size(), first.size());
        for (std::size_t n = 0; n < first.size(); ++n)
            QCOMPARE(curve[n], window()->chart().place(static_cast<double>(n), first[n]).value());
        QCOMPARE(window()->chart().markers().visibleCount(), 2); // the new game from its throw 0 alone

        // A second game: the first stays drawn under it, and both are listed.
        const Left second = play(9);
        // The second game is being played but not kept yet; it gets its curve at the reset below.
        QCOMPARE(paleCurves(), 1);
        resetGame();
        QCOMPARE(paleCurves(), 2);
        const double b = measuredHalfLife(second).value();
        const int places = placesFor(dice());
        // The deviation divides by n - 1, which for two games comes to |a - b| / √2: 3.6 and 4.0
        // give a mean of 3,80 and a deviation of 0,28.
        QCOMPARE(shownTable(), QStringList({QStringLiteral("Demi-vie mesurée des parties gardées (lancers) :"),
                                            halfLifeLine(1, first), halfLifeLine(2, second),
                                            QStringLiteral("Moyenne : %1 lancers ; écart type : %2")
                                                .arg(decimals((*a + b) / 2, places))
                                                .arg(decimals(std::abs(*a - b) / std::sqrt(2.0), places))}));

        // The copy: a column of dice left per kept game, then their half-lives.
        const Left third = play(3);
        // Copied during the third game, whose three throws give four counts; from throw 4 on its
        // cell is empty while the kept games' columns go on.
        const QStringList rows = copiedRows();
        QCOMPARE(rows[0], designTable[0] + QStringLiteral("\tPartie 1 : dés restants\tPartie 2 : dés restants"));
        for (std::size_t n = 0; n < first.size(); ++n) {
            const QStringList cells = rows[static_cast<qsizetype>(n) + 1].split(QLatin1Char('\t'));
            QCOMPARE(cells[0], QString::number(n));
            QCOMPARE(cells[1], n < third.size() ? QString::number(third[n]) : QString());
            // The kept games are the last two columns, counted from the end. Indexing second by
            // first's rows needs both games to have as many throws.
            QCOMPARE(cells[cells.size() - 2], QString::number(first[n]));
            QCOMPARE(cells.last(), QString::number(second[n]));
        }
        const qsizetype halfLives = rows.indexOf(QStringLiteral("Partie\tDemi-vie mesurée (lancers)"));
        QVERIFY(halfLives > 0);
        QCOMPARE(rows.mid(halfLives + 1, 4),
                 QStringList({QStringLiteral("Partie 1\t") + decimals(*a, places),
                              QStringLiteral("Partie 2\t") + decimals(b, places),
                              QStringLiteral("Moyenne\t") + decimals((*a + b) / 2, places),
                              QStringLiteral("Écart type\t") + decimals(std::abs(*a - b) / std::sqrt(2.0), places)}));

        // Eleven games kept: the ten last stay, the first has gone.
        std::vector<Left> games{first, second};
        for (int g = 3; g <= 11; ++g) {
            // play(0) throws nothing and returns the counts of the game under way, so game g lands
            // at index g - 1.
            games.push_back(play(g == 3 ? 0 : 5)); // the third was played above
            resetGame();
        }
        QCOMPARE(paleCurves(), KeptGames::kCapacity);
        QStringList lines = shownTable();
        QCOMPARE(lines.size(), 2 + KeptGames::kCapacity);
        for (int g = 2; g <= 11; ++g)
            QCOMPARE(lines[g - 1], halfLifeLine(g, games[static_cast<std::size_t>(g - 1)]));
        // Slot 0 goes to the oldest game still kept. Had the eleventh taken the freed slot, its
        // five throws would give six points, not ten.
        QCOMPARE(window()->canvas().curve(KeptGamesView::curveName(0)).size(), second.size());

        // Off forgets them all; on again, the next reset keeps one game.
        entry()->trigger();
        QCOMPARE(shownTable(), QStringList());
        QCOMPARE(paleCurves(), 0);
        QCOMPARE(copiedRows()[0], designTable[0]);
        entry()->trigger();
        const Left again = play(6);
        resetGame();
        // The numbering starts again at 1 once the list has been emptied.
        QCOMPARE(shownTable().mid(1, 1), QStringList{halfLifeLine(1, again)});
        QCOMPARE(paleCurves(), 1);
    }

    // A game not thrown is not kept, and one that never reached half its dice says so.
    void keepsOnlyThrownGames()
    {
        open(QStringLiteral("frm200des"));
        entry()->trigger();
        const Left oneThrow = play(1); // 200 dice lose half in one throw with a chance of about 10⁻²⁵
        resetGame();
        // The game begun by the first reset has no throw, so this one adds no second line.
        resetGame();
        QCOMPARE(shownTable(), QStringList({QStringLiteral("Demi-vie mesurée des parties gardées (lancers) :"),
                                            QStringLiteral("Partie 1 : —"),
                                            QStringLiteral("Moyenne : — ; écart type : —")}));
        QCOMPARE(paleCurves(), 1);
        QCOMPARE(window()->canvas().curve(KeptGamesView::curveName(0)).size(), oneThrow.size());
    }

    // Kubalia keeps nothing between openings: leaving the window forgets the games.
    void leavingForgets_data() { windows(); }
    void leavingForgets()
    {
        QFETCH(QString, name);
        open(name);
        entry()->trigger();
        play(6);
        resetGame();
        QCOMPARE(paleCurves(), 1);
        // Going to another window closes this one, so the next open() builds a new one with the
        // entry off.
        open(QStringLiteral("frmDepart"));
        open(name);
        QVERIFY(!entry()->isChecked());
        QCOMPARE(paleCurves(), 0);
        QCOMPARE(shownTable(), QStringList());
        // With the entry off, even a thrown game leaves no trace at its reset.
        play(4);
        resetGame();
        QCOMPARE(shownTable(), QStringList());
        QVERIFY(!copiedRows()[0].contains(QStringLiteral("Partie")));
    }
};

QTEST_MAIN(KeptGamesWindowTest)
#include "kept_games_window_test.moc"
