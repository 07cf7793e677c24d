// SPDX-License-Identifier: GPL-3.0-or-later
#include "application_setup.h"
#include "context_menu.h"
#include "decay_chart_view.h"
#include "design_style.h"
#include "frm1000des.h"
#include "frm1Mdes.h"
#include "frm200des.h"
#include "graphic_controls.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

using namespace kubalia;

namespace {

using Opener = std::function<std::unique_ptr<Form>(Module1&, Random&)>;

// Wraps a window's constructor in one common type, so that a data row can carry any of the three
// windows.
template <typename Window>
Opener opener()
{
    return [](Module1& shared, Random& rng) { return std::make_unique<Window>(shared, rng); };
}

// Takes every window that is not a board for the million-dice one: the cast is unchecked, so no
// other kind of form may be passed.
DecayChartView& chartOf(Form& window)
{
    if (auto* board = qobject_cast<DecayBoardWindow*>(&window))
        return board->chart();
    return static_cast<frm1Mdes&>(window).chart();
}

void resetGame(Form& window)
{
    // The million-dice window asks first; its "oui" runs this same reset.
    if (auto* board = qobject_cast<DecayBoardWindow*>(&window))
        QTest::mouseClick(board->findChild<QPushButton*>(QStringLiteral("cmdRAZ")), Qt::LeftButton);
    else
        static_cast<frm1Mdes&>(window).reset();
}

// Where the cross of each throw on the chart is painted, in the client
// area's pixels: both strokes with their square caps, so the whole pen;
// by throw number.
std::vector<std::pair<int, QRectF>> paintedMarkers(const DesignCanvas& canvas, const MarkerArray& markers)
{
    std::vector<std::pair<int, QRectF>> crosses;
    // Strokes come in pairs, 2n and 2n + 1 for throw n; the condition keeps the second index
    // inside the array.
    for (int first = 0; first + 1 < markers.size(); first += 2) {
        QRectF cross;
        for (const LineControl* stroke : {markers.member(first), markers.member(first + 1)}) {
            // A throw without a visible stroke leaves the rectangle null, and is then left out of
            // the result.
            if (!stroke->isVisible())
                continue;
            // Strokes are stored in twips; the mapper turns both the line and the pen width into
            // pixels at the window's present size.
            const QLineF line = canvas.mapper().map(stroke->line());
            const double halfPen = canvas.mapper().penWidth(stroke->width()) / 2;
            // A stroke's own rectangle has no width or no height, and intersects() finds nothing
            // in an empty rectangle. Widening it by half the pen on each side gives it the area
            // really painted; normalized() first orders the ends of a line drawn backwards.
            cross |= QRectF(line.p1(), line.p2()).normalized().adjusted(-halfPen, -halfPen, halfPen, halfPen);
        }
        if (!cross.isNull())
            crosses.emplace_back(first / 2, cross);
    }
    return crosses;
}

} // namespace

// Lets QtTest keep an Opener in a data column; the macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Opener)

class DecayContextMenuTest : public QObject {
    Q_OBJECT

private:
    // The window works on these two by reference, so they come before window_ and outlive it.
    Module1 shared_;
    Random rng_{2026};
    std::unique_ptr<Form> window_;

    // Seed, clock and counters are set before the window is made, so each test starts from the
    // same state whatever ran before it.
    void open(const Opener& make)
    {
        rng_.seed(5);
        rng_.setClock([] { return std::uint64_t{1'700'000'000}; });
        shared_ = {};
        window_ = make(shared_, rng_);
        window_->show();
        // Shortcuts go to the active window only.
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    }
    void throwOnce() { QTest::mouseClick(window_->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton); }
    QAction* entry(const char* name) const { return window_->findChild<QAction*>(QString::fromLatin1(name)); }
    // The text ends with a line feed, which would otherwise add an empty last row.
    QStringList copiedRows() const
    {
        return QApplication::clipboard()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // The rows shared by the tests that need only a window and its number of dice.
    static void windows()
    {
        QTest::addColumn<Opener>("make");
        QTest::addColumn<int>("dice");
        QTest::addRow("200 dice") << opener<frm200des>() << 200;
        QTest::addRow("1000 dice") << opener<frm1000des>() << 1000;
        QTest::addRow("million dice") << opener<frm1Mdes>() << 1000000;
    }

private slots:
    void initTestCase() { setUpApplication(*qApp); }
    void cleanup()
    {
        // The window goes first, then the default locale that theoreticalCurve() may have changed,
        // so that later tests format numbers in French again.
        window_.reset();
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    }

    // Ctrl+C copies throw 0 to the last throw, as the counters showed them;
    // after R.A.Z. only throw 0 is left.
    void copiedDataIsTheGame_data() { windows(); }
    void copiedDataIsTheGame()
    {
        QFETCH(Opener, make);
        QFETCH(int, dice);
        open(make);
        QStringList expected = {QStringLiteral("Lancer\tDés restants\tNombre de 6 à ce lancer"),
                                QStringLiteral("0\t%1\t0").arg(dice)};
        for (int n = 1; n <= 3; ++n) {
            throwOnce();
            // The dice left come from the running total of sixes, the last column from this throw
            // alone.
            expected << QStringLiteral("%1\t%2\t%3").arg(n).arg(dice - shared_.Nb6).arg(shared_.Nb6DernierLancer);
        }
        // Sent to the window and not to the action, so the shortcut is tested as well.
        QTest::keyClick(window_.get(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(copiedRows(), expected);
        // One row per line, each ended by a line feed.
        QCOMPARE(QApplication::clipboard()->text(), expected.join(QLatin1Char('\n')) + QLatin1Char('\n'));

        resetGame(*window_);
        // The clipboard still holds the four rows of the old game, so the check below passes only
        // if this copy replaced them.
        entry("mnuCopierDonnees")->trigger();
        // The heading and throw 0.
        QCOMPARE(copiedRows(), expected.mid(0, 2));
    }

    // Ctrl+Shift+C copies the client area as drawn: its size, and the grey
    // marker of throw 1 where the chart shows it.
    void copiedImageIsTheClientArea_data() { windows(); }
    void copiedImageIsTheClientArea()
    {
        QFETCH(Opener, make);
        open(make);
        throwOnce();
        QTest::keyClick(window_.get(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        const QImage image = QApplication::clipboard()->image();
        const DesignCanvas& canvas = window_->canvas();
        // The canvas size is in logical pixels, the image in device pixels: at a ratio of 2, an
        // 800-pixel-wide canvas gives an image 1600 wide.
        QCOMPARE(image.size(), canvas.size() * canvas.devicePixelRatio());
        // Members 0 and 1 are the cross of throw 0, so throw 1 begins at 2.
        const LineControl* stroke = chartOf(*window_).markers().member(2); // throw 1, vertical
        QVERIFY(stroke->isVisible());
        // From twips to logical pixels, then to the image's device pixels.
        const QPointF centre = canvas.mapper().map(stroke->line().center()) * canvas.devicePixelRatio();
        QCOMPARE(image.pixelColor(centre.toPoint()), kDecaySeries);
    }

    // "Courbe théorique" draws the average decay from throw 0 with its
    // half-life in the locale; throws and R.A.Z. keep it; off removes all of it.
    void theoreticalCurve_data()
    {
        QTest::addColumn<Opener>("make");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("halfLife");
        QTest::addColumn<QPointF>("start"); // the vertical axis at the N-dice tick
        QTest::addRow("200 dice, French") << opener<frm200des>() << QLocale(QLocale::French, QLocale::France)
                                          << QStringLiteral("3,8") << QPointF(1110, 3570);
        QTest::addRow("1000 dice, English") << opener<frm1000des>() << QLocale(QLocale::English, QLocale::UnitedStates)
                                            << QStringLiteral("3.8") << QPointF(1080, 4170);
        // A million dice measure it to two decimals: the law's is given to as many.
        QTest::addRow("million dice, French") << opener<frm1Mdes>() << QLocale(QLocale::French, QLocale::France)
                                              << QStringLiteral("3,80") << QPointF(1800, 840);
    }
    void theoreticalCurve()
    {
        QFETCH(Opener, make);
        QFETCH(QLocale, locale);
        QFETCH(QString, halfLife);
        QFETCH(QPointF, start);
        QLocale::setDefault(locale);
        open(make);
        const DesignCanvas& canvas = window_->canvas();
        QAction* toggle = entry("mnuCourbeTheorique");
        QVERIFY(toggle->isCheckable());
        QVERIFY(!toggle->isChecked());
        QVERIFY(canvas.curve(QStringLiteral("Courbe6")).empty());

        toggle->trigger();
        const auto curve = canvas.curve(QStringLiteral("Courbe6"));
        QVERIFY(curve.size() > 40);
        QCOMPARE(curve.front(), start);
        QLabel* label = chartOf(*window_).halfLifeLabel(6);
        QVERIFY(label->isVisible());
        QCOMPARE(label->text(), QStringLiteral("6 faces : demi-vie %1 lancers").arg(halfLife));

        throwOnce();
        resetGame(*window_);
        QCOMPARE(canvas.curve(QStringLiteral("Courbe6")), curve);
        QVERIFY(label->isVisible());

        toggle->trigger();
        QVERIFY(canvas.curve(QStringLiteral("Courbe6")).empty());
        QVERIFY(!label->isVisible());
    }

    // The half-life label stands where no throw's cross can fall, whatever
    // the game and the window's size: many seeded games played to their
    // last cross, the curve shown, and no cross meets the label.
    void halfLifeLabelClearOfMarkers_data()
    {
        QTest::addColumn<Opener>("make");
        QTest::addColumn<QSize>("size");
        const std::pair<const char*, Opener> windows[] = {{"200 dice", opener<frm200des>()},
                                                          {"1000 dice", opener<frm1000des>()},
                                                          {"million dice", opener<frm1Mdes>()}};
        // Three windows at three sizes, nine rows; the size is in the row's name so that a failure
        // tells which one.
        for (const auto& [name, make] : windows)
            for (const QSize size : {QSize(800, 600), QSize(1280, 800), QSize(3840, 2160)})
                QTest::addRow("%s at %dx%d", name, size.width(), size.height()) << make << size;
    }
    void halfLifeLabelClearOfMarkers()
    {
        QFETCH(Opener, make);
        QFETCH(QSize, size);
        open(make);
        // A maximised or full-screen window would not take the size asked for.
        window_->showNormal();
        window_->resize(size);
        const DesignCanvas& canvas = window_->canvas();
        // The resize may arrive later through the event loop. Label and crosses are measured on
        // the canvas, so the test waits for its final width.
        QTRY_COMPARE(canvas.width(), size.width());
        entry("mnuCourbeTheorique")->trigger();
        const QLabel* label = chartOf(*window_).halfLifeLabel(6);
        const auto* lancer = window_->findChild<QPushButton*>(QStringLiteral("Command1"));

        // The throws go straight to the window, not through clicks: a click
        // repaints the window, and thousands of them at 3840 x 2160 take a minute.
        auto& decay = dynamic_cast<DecayWindow&>(*window_);
        for (std::uint64_t seed = 1; seed <= 100; ++seed) {
            // Seed first, then reset, so that game n is the same in every run.
            rng_.seed(seed);
            decay.reset();
            // Both conditions are needed: the button hides once no die is left, but in the
            // million-dice window it stays visible and is only disabled when the limit of throws
            // is reached.
            while (lancer->isVisible() && lancer->isEnabled())
                decay.throwDice();
            QVERIFY(label->isVisible());
            // A label pushed off the canvas would meet no cross either, so its place is checked
            // before the crosses are.
            QVERIFY(canvas.rect().contains(label->geometry()));
            const QRectF text(label->geometry());
            // Crosses stay until the reset, so one look after the last throw covers the whole
            // game.
            const auto crosses = paintedMarkers(canvas, chartOf(*window_).markers());
            // Guards against an empty success: with few or no crosses found, the loop below would
            // prove nothing.
            QVERIFY(crosses.size() > 20);
            for (const auto& [n, cross] : crosses)
                QVERIFY2(!cross.intersects(text),
                         qPrintable(QStringLiteral("game %1: the cross of throw %2 meets \"%3\"")
                                        .arg(seed)
                                        .arg(n)
                                        .arg(label->text())));
        }
    }

    // The menu opens from the keyboard and a screen reader reads its entries.
    void keyboardOpensTheMenu_data()
    {
        // Both are stored as plain numbers and turned back into Qt's own types when the key is
        // sent.
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addRow("menu key") << int(Qt::Key_Menu) << int(Qt::NoModifier);
        QTest::addRow("Shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier);
    }
    void keyboardOpensTheMenu()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        open(opener<frm200des>());
        QWidget* focus = window_->findChild<QPushButton*>(QStringLiteral("Command1"));
        // A context menu asked for by key goes to the widget with the focus, so a known one is
        // chosen.
        focus->setFocus();
        // Sent to the native window's handle and not to a widget, so that Qt itself passes the key
        // on to the focus, as with a real keyboard.
        QTest::keyClick(window_->windowHandle(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QMenu* menu = window_->contextMenu()->menu();
        // The menu opens through the event loop, so its appearance is waited for.
        QTRY_VERIFY(menu->isVisible());

        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(menu);
        QCOMPARE(reader->role(), QAccessible::PopupMenu);
        QStringList names;
        // Collects the names a screen reader would speak. The checks after it ask only that the
        // three entries are present, so others may be added in any order.
        for (int i = 0; i < reader->childCount(); ++i)
            names << reader->child(i)->text(QAccessible::Name);
        QVERIFY(names.contains(QStringLiteral("Copier les données")));
        QVERIFY(names.contains(QStringLiteral("Copier l'image")));
        QVERIFY(names.contains(QStringLiteral("Courbe théorique")));
        QCOMPARE(entry("mnuCopierDonnees")->shortcut(), QKeySequence(QStringLiteral("Ctrl+C")));
        QCOMPARE(entry("mnuCopierImage")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+C")));
        // An open popup takes the keyboard and mouse, so it is closed, and seen to be closed,
        // before the window is destroyed.
        QTest::keyClick(menu, Qt::Key_Escape);
        QTRY_VERIFY(!menu->isVisible());
    }
};

// Supplies main() with a QApplication, which the widgets, the clipboard and qApp in initTestCase()
// need.
QTEST_MAIN(DecayContextMenuTest)
#include "decay_context_menu_test.moc"
