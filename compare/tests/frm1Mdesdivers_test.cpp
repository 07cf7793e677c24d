// SPDX-License-Identifier: GPL-3.0-or-later
#include "application_setup.h"
#include "all_windows.h"
#include "decay_chart_view.h"
#include "frm1Mdesdivers.h"
#include "graphic_controls.h"
#include "navigator.h"
#include "twip_mapper.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <QtMath>

#include <memory>

using namespace kubalia;

namespace {

// A fixed time makes the re-seed at each throw repeatable, so a second generator with the same
// seed and clock gives the same dice.
constexpr std::uint64_t kClock = 1'700'000'000'000'000'000ULL;
const QColor kGreen(0x00, 0xC0, 0x00);
const QColor kRed(0xFF, 0x00, 0x00);

// In twips. The two strokes of a cross share their centre, so either one gives the point that the
// marker stands for.
QPointF centre(const LineControl* stroke) { return stroke->line().center(); }

// Whether a segment passes through a rectangle (both in pixels).
bool crosses(QLineF segment, QRectF rect)
{
    // An end inside the rectangle settles it, and this also catches a segment lying wholly inside,
    // which cuts no edge.
    if (rect.contains(segment.p1()) || rect.contains(segment.p2()))
        return true;
    // Listed in order round the rectangle, so that joining corner i to corner (i + 1) % 4 gives
    // its four edges, the last one from bottom left back to top left.
    const QPointF corners[] = {rect.topLeft(), rect.topRight(), rect.bottomRight(), rect.bottomLeft()};
    for (int i = 0; i < 4; ++i)
        if (segment.intersects(QLineF(corners[i], corners[(i + 1) % 4]), nullptr) == QLineF::BoundedIntersection)
            return true;
    return false;
}

// Where a label's text is drawn, in the canvas's pixels (left and top aligned).
QRectF inkOf(const QLabel* label)
{
    // The width is that of the text but the height is the font's full height, so the rectangle
    // does not depend on which letters have tails.
    const QRect text = label->fontMetrics().boundingRect(label->text());
    return QRectF(label->geometry().topLeft(), QSizeF(text.width(), label->fontMetrics().height()));
}

} // namespace

// Drives the real window through its buttons, menu actions and shortcuts, then compares the
// labels, the chart strokes and the shared counters. Each test gets a new window, while the
// counters and the generator belong to the fixture and are put back to a known state in init().
class Frm1MdesdiversTest : public QObject {
    Q_OBJECT

private:
    // The window is given references to shared_ and rng_, so it is declared after them and
    // destroyed before them.
    Module1 shared_;
    Random rng_{77};
    std::unique_ptr<frm1Mdesdivers> window_;

    // Looks a label up by its object name and gives null if there is none; text() uses the result
    // at once, so it needs a name that exists.
    QLabel* label(const QString& name) const { return window_->findChild<QLabel*>(name); }
    QString text(const char* name) const { return label(QString::fromLatin1(name))->text(); }
    QPushButton* button(const char* name) const { return window_->findChild<QPushButton*>(QString::fromLatin1(name)); }
    LineControl* line(const QString& name) const { return window_->canvas().line(name); }
    // Counts strokes, not crosses. Two strokes per throw, throw 0 included, make 2(n + 1) after n
    // throws, as long as markers are placed.
    int greenShown() const { return window_->sixFaceMarkers().visibleCount(); }
    int redShown() const { return window_->tenFaceMarkers().visibleCount(); }
    // A mouse click rather than a call: a disabled button ignores it, as it would for a user.
    void throwOnce() { QTest::mouseClick(button("Command1"), Qt::LeftButton); }
    void throwUntil(int n)
    {
        // The button's state is part of the condition, so the loop ends at the throw limit even if
        // n is out of reach; the comparison below then reports it.
        while (shared_.NbLancer < n && button("Command1")->isEnabled())
            throwOnce();
        QCOMPARE(shared_.NbLancer, n);
    }

    // The state shared by a new window and one just reset: the labels, the shared counters, the
    // dice and the chart are checked separately, since each could be left behind on its own.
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
        // Dice are numbered from 1, so these are the first die of one population and the last of
        // the other; 0 means "not thrown".
        QCOMPARE(window_->game().sixFace().face(1), std::int16_t{0});
        QCOMPARE(window_->game().tenFace().face(1000000), std::int16_t{0});
        // Only the starting pair: a green + and a red x, both centred on (1800, 840).
        QCOMPARE(greenShown(), 2);
        QCOMPARE(redShown(), 2);
        for (const char* name : {"Line2(0)", "Line2(1)", "Line3(0)", "Line3(1)"})
            QCOMPARE(centre(line(QString::fromLatin1(name))), QPointF(1800, 840));
        // Arms of 100 twips on each side of (1800, 840): the + runs along the axes and the x along
        // the diagonals, so the two stay distinguishable where they lie on top of each other.
        QCOMPARE(line(QStringLiteral("Line2(0)"))->line(), QLineF(1700, 840, 1900, 840));
        QCOMPARE(line(QStringLiteral("Line2(1)"))->line(), QLineF(1800, 740, 1800, 940));
        QCOMPARE(line(QStringLiteral("Line3(0)"))->line(), QLineF(1900, 740, 1700, 940));
        QCOMPARE(line(QStringLiteral("Line3(1)"))->line(), QLineF(1700, 740, 1900, 940));
    }

private slots:
    void initTestCase()
    {
        setUpApplication(*qApp);
        // Set once for all the tests: init() seeds the generator again but leaves this clock in
        // place.
        rng_.setClock([] { return kClock; });
    }
    void init()
    {
        // Cleared and then filled with leftovers before the window exists, so that zeros seen in
        // the new window can only come from its own load.
        shared_ = {};
        shared_.NbLancer = 9; // left over by another window
        shared_.Nb6 = 8;
        shared_.Nb10 = 7;
        rng_.seed(77);
        window_ = std::make_unique<frm1Mdesdivers>(shared_, rng_);
        window_->show();
        // Mouse clicks and pixel checks need a window that is really on the screen.
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }
    void cleanup() { window_.reset(); }

    void opensFresh()
    {
        QCOMPARE(window_->windowTitle(), QStringLiteral("Lancer des dés : avec 1 million de dés"));
        verifyFresh();
    }

    // Positions are in twips, so the rows hold whatever size the window has. Ten-face rows are red
    // with left edge 7200, six-face rows green with left edge 9600.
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
        // The left edge is the axis at 1800 less the label's offset of 1700, which gives 100.
        QTest::addRow("million, grouped") << "Label4(1)" << "1 000 000" << QColor(0xFF, 0xFF, 0xC0)
                                          << QRectF(100, 600, 1455, 375);
        // Left edge 1800 − 1500 = 300. Half the dice lie at (840 + 7560)/2 = 4200, and the label
        // starts 240 twips above that, as the million's label does above 840.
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
        // Checked before use: a name that matches no label fails here and not as a null pointer
        // further down.
        QLabel* shown = label(name);
        QVERIFY(shown);
        QCOMPARE(shown->text(), text);
        QCOMPARE(shown->palette().color(QPalette::Window), background);
        QCOMPARE(window_->canvas().twipRect(shown), rect);
    }

    void chartLabelsAlignAsDesigned()
    {
        // The "0" under the origin is centred because the comparison's design sets
        // centreZeroThrowsLabel; the other chart labels listed here keep to the left.
        QCOMPARE(label(QStringLiteral("Label4(9)"))->alignment(), Qt::AlignHCenter | Qt::AlignTop);
        for (int i : {0, 1, 2, 5, 8})
            QCOMPARE(label(QStringLiteral("Label4(%1)").arg(i))->alignment(), Qt::AlignLeft | Qt::AlignTop);
    }

    // The two arrays differ in size as well as in style: the green one comes with the chart, the
    // red one is made by this window with 120 members and a width of 2.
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
        // The index after the last must not exist, so the array has exactly the given number of
        // members.
        QVERIFY(!line(QStringLiteral("%1(%2)").arg(array).arg(members)));
    }

    void firstThrowMatchesTheSeededGenerator()
    {
        // A second generator repeats what the window does in one throw: same seed, same clock, one
        // re-seed. It must stay separate from rng_, whose sequence the window uses up.
        Random reference(77);
        reference.setClock([] { return kClock; });
        reference.reseedFromClock();
        int sixes = 0, tens = 0;
        // All the six-face dice come before the first ten-face die, with no re-seed between the
        // loops. Mixing the passes or seeding again would change the ten-face count.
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
        // The crosses of throw 0 and throw 1, two strokes each.
        QCOMPARE(greenShown(), 4);
        QCOMPARE(redShown(), 4);
        const QPointF green = centre(line(QStringLiteral("Line2(2)")));
        const QPointF red = centre(line(QStringLiteral("Line3(2)")));
        // One throw is 226.5 twips wide: (10860 − 1800)/40. Throw 1 therefore stands at 1800 +
        // 226.5.
        QCOMPARE(green.x(), 2026.5);
        QCOMPARE(red.x(), 2026.5);
        // One die is 0.00672 twips; single-precision arithmetic is well within 0.01.
        QVERIFY(qAbs(green.y() - (840 + 6720.0 * sixes / 1e6)) < 0.01);
        // The height of the chart is 7560 − 840 = 6720 twips and y grows as dice leave: with a
        // tenth of them gone the marker is at 840 + 672 = 1512.
        QVERIFY(qAbs(red.y() - (840 + 6720.0 * tens / 1e6)) < 0.01);
        QVERIFY(green.y() > red.y()); // the six-face dice decay faster
    }

    void markersStopAfterThrow54()
    {
        // Throws 0 to 54 are 55 crosses, or 110 strokes. Throw 54 has strokes 108 and 109, at x =
        // 1800 + 54 × 226.5 = 14031.
        throwUntil(54);
        QCOMPARE(greenShown(), 110);
        QCOMPARE(redShown(), 110);
        QCOMPARE(centre(line(QStringLiteral("Line2(108)"))).x(), 14031.0);
        QCOMPARE(centre(line(QStringLiteral("Line2(109)"))).x(), 14031.0);
        QCOMPARE(centre(line(QStringLiteral("Line3(108)"))).x(), 14031.0);
        QCOMPARE(centre(line(QStringLiteral("Line3(109)"))).x(), 14031.0);

        // Read before throw 55, so that the last check can show dice still leaving although no
        // marker is added.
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

    // Covers the limit from both sides: the button goes grey at throw 100, and a reset makes the
    // whole window usable again.
    void throw100StopsUntilReset()
    {
        throwUntil(100);
        QVERIFY(!button("Command1")->isEnabled());
        // Calls the window directly, past the disabled button, so the limit has to be held by the
        // window as well.
        window_->throwDice(); // a click that slipped through
        QCOMPARE(shared_.NbLancer, 100);
        QCOMPARE(text("lblNbLancer"), QStringLiteral("100"));
        // On average 1 000 000 × (5/6)^100 = 0.012 six-face dice are left after 100 throws, so a
        // count of none is what the fixed seed is expected to give.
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
        registerAllWindows(nav);
        // A window opened by name works on module1(), not on this fixture's shared_, so the
        // leftover count has to be put there.
        module1().NbLancer = 42;
        Form* window = nav.switchTo(WindowId::frm1Mdesdivers);
        QVERIFY(window);
        QVERIFY(window->isMaximized());
        QCOMPARE(module1().NbLancer, 0);
        nav.closeCurrent();
        // Carries out pending deferred deletions here instead of leaving them to a later test's
        // event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Ctrl+C copies both populations from throw 0 to the last throw, as the
    // counters showed them; after R.A.Z. only throw 0 is left.
    void copiedDataIsTheGame()
    {
        window_->activateWindow(); // shortcuts go to the active window only
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        // The title row and throw 0 are written out by hand; the rows of the throws are added from
        // what the labels show.
        QStringList expected = {QStringLiteral("Lancer\tDés à 6 faces restants\tDés à 10 faces restants"),
                                QStringLiteral("0\t1000000\t1000000")};
        for (int n = 1; n <= 3; ++n) {
            throwOnce();
            // Read from the labels right after each throw, while the copied table comes from the
            // recorded histories: the two must agree.
            expected << QStringLiteral("%1\t%2\t%3").arg(n).arg(text("lblNbRest")).arg(text("lblNbRest10"));
        }
        QTest::keyClick(window_.get(), Qt::Key_C, Qt::ControlModifier);
        // Skipping empty parts drops the piece after the last line break.
        QCOMPARE(QApplication::clipboard()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts), expected);
        QTest::mouseClick(button("cmdRAZ"), Qt::LeftButton);
        // Copied through the menu action this time, so the shortcut and the menu are both covered.
        window_->findChild<QAction*>(QStringLiteral("mnuCopierDonnees"))->trigger();
        QCOMPARE(QApplication::clipboard()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts), expected.mid(0, 2));
    }

    // "Courbe théorique" draws both average curves in their markers' colours,
    // with half-lives 3,8 and 6,6 throws; turned off, nothing of them stays.
    void theoreticalCurves()
    {
        // The expected half-lives have a decimal comma, which comes from the default locale.
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        QAction* toggle = window_->findChild<QAction*>(QStringLiteral("mnuCourbeTheorique"));
        QVERIFY(!toggle->isChecked());
        toggle->trigger();
        const DesignCanvas& canvas = window_->canvas();
        // The half-lives follow from the number of faces: ln 2/ln(6/5) = 3.80 and ln 2/ln(10/9) =
        // 6.58, shown with one decimal as 3,8 and 6,6.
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
        // The second trigger unchecks the action: the curves must lose their points, and the
        // labels are hidden but still exist.
        toggle->trigger();
        QVERIFY(canvas.curve(QStringLiteral("Courbe6")).empty());
        QVERIFY(canvas.curve(QStringLiteral("Courbe10")).empty());
        QVERIFY(!window_->chart().halfLifeLabel(6)->isVisible());
        QVERIFY(!window_->chart().halfLifeLabel(10)->isVisible());
    }

    // After a whole game, the markers of the last throws lie at the height
    // of "Nombre de lancers", beyond the axis's end: none is drawn over the
    // text of a caption (in the marker colours, pure), at a small, the usual
    // and a 4K screen.
    void markersLeaveTheCaptionsClear_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addRow("800 x 600") << QSize(800, 600);
        QTest::addRow("1280 x 800") << QSize(1280, 800);
        QTest::addRow("3840 x 2160") << QSize(3840, 2160);
    }
    void markersLeaveTheCaptionsClear()
    {
        QFETCH(QSize, size);
        // The game is played at the first size and the window resized afterwards, so the markers
        // and the captions' backing also have to follow a change of scale.
        throwUntil(100);
        window_->resize(size);
        // A resize may take effect later, depending on the platform, so this waits for it before
        // taking the picture.
        QTRY_COMPARE(window_->size(), size);
        const QImage picture = window_->canvas().grab().toImage();
        for (const char* name : {"Label4(3)", "Label4(4)"}) {
            const QLabel* title = label(QString::fromLatin1(name));
            // The text's rectangle inside the label, moved by the label's position into the
            // canvas's pixels. It leaves out the label's empty part, where markers may show.
            const QRect ink = title->fontMetrics()
                                  .boundingRect(title->contentsRect(), int(title->alignment()), title->text())
                                  .translated(title->geometry().topLeft());
            int marked = 0;
            // QRect's bottom and right are the last row and column inside the rectangle, hence <=
            // in both loops.
            for (int y = ink.top(); y <= ink.bottom(); ++y)
                for (int x = ink.left(); x <= ink.right(); ++x) {
                    const QColor seen = picture.pixelColor(x, y);
                    // Counts exact matches only: a smoothed edge pixel, blended with the
                    // background, is not taken for a marker.
                    marked += seen == kRed || seen == kGreen;
                }
            QVERIFY2(marked == 0, qPrintable(QStringLiteral("%1 pixels of markers over \"%2\"").arg(marked).arg(title->text())));
        }
    }

    // With the curves on, after a long game (every marker placed), each
    // half-life label stands clear of both curves, every marker, the axis
    // titles and the other label, at a small, a usual and a 4K screen; the
    // curves are not hidden where they pass under a title.
    void halfLifeLabelsStandClear_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addRow("800 x 600") << QSize(800, 600);
        QTest::addRow("1280 x 800") << QSize(1280, 800);
        QTest::addRow("3840 x 2160") << QSize(3840, 2160);
    }
    void halfLifeLabelsStandClear()
    {
        QFETCH(QSize, size);
        throwUntil(100);
        window_->findChild<QAction*>(QStringLiteral("mnuCourbeTheorique"))->trigger();
        window_->resize(size);
        QTRY_COMPARE(window_->size(), size);
        const DesignCanvas& canvas = window_->canvas();
        const TwipMapper& mapper = canvas.mapper();

        // Names are kept beside the segments for the failure messages, and to pick out the curves
        // again further down.
        std::vector<std::pair<QString, QLineF>> ink; // what a label must not touch, in pixels
        for (const QString& curve : {QStringLiteral("Courbe6"), QStringLiteral("Courbe10")}) {
            const auto points = canvas.curve(curve);
            QVERIFY(points.size() > 40);
            // Starts at 1 because a segment joins each point to the one before it.
            for (std::size_t i = 1; i < points.size(); ++i)
                ink.emplace_back(curve, mapper.map(QLineF(points[i - 1], points[i])));
        }
        int markers = 0;
        for (const LineControl* stroke : canvas.findChildren<LineControl*>()) {
            // The axis strokes, named Line1, and the hidden markers are left out of what a label
            // must avoid.
            if (!stroke->isVisible() || stroke->objectName().startsWith(QLatin1String("Line1")))
                continue;
            ++markers;
            ink.emplace_back(stroke->objectName(), mapper.map(stroke->line()));
        }
        // An exact count: if the markers were missing or hidden, the checks below would pass
        // without testing them.
        QCOMPARE(markers, 2 * 2 * 55); // throws 0 to 54, two strokes, two series

        for (const int faces : {6, 10}) {
            const QLabel* halfLife = window_->chart().halfLifeLabel(faces);
            QVERIFY(halfLife->isVisible());
            // A marker stroke is a few pixels wide: keep that margin all round.
            const double margin = mapper.penWidth(4);
            // Growing the label's box by the margin lets the strokes be treated as lines without
            // width.
            const QRectF box = QRectF(halfLife->geometry()).adjusted(-margin, -margin, margin, margin);
            for (const auto& [name, segment] : ink)
                QVERIFY2(!crosses(segment, box), qPrintable(QStringLiteral("%1 crosses %2").arg(name, halfLife->text())));
            for (const QLabel* other : canvas.findChildren<QLabel*>()) {
                // Passes over the label itself, hidden labels and those that are neither chart
                // labels nor half-life labels.
                if (other == halfLife || !other->isVisible()
                    || !(other->objectName().startsWith(QLatin1String("Label4")) || other->objectName().startsWith(QLatin1String("lblDemiVie"))))
                    continue;
                QVERIFY2(!QRectF(other->geometry()).intersects(box),
                         qPrintable(QStringLiteral("%1 meets %2").arg(other->text(), halfLife->text())));
            }
        }

        // The axis titles: no curve runs through their text, and where a curve
        // passes under a title's empty part it is still drawn.
        const QImage picture = window_->canvas().grab().toImage();
        int underTitles = 0;
        for (const char* name : {"Label4(3)", "Label4(4)"}) {
            const QLabel* title = label(QString::fromLatin1(name));
            for (const auto& [curve, segment] : ink) {
                if (!curve.startsWith(QLatin1String("Courbe")))
                    continue;
                // Tested against the text alone: a curve may pass under the rest of the title's
                // rectangle.
                QVERIFY2(!crosses(segment, inkOf(title)), qPrintable(curve + QStringLiteral(" crosses ") + title->text()));
                // The pixel that holds the segment's end point; rounding down avoids moving to the
                // next pixel.
                const QPoint at(qFloor(segment.p2().x()), qFloor(segment.p2().y()));
                if (title->geometry().contains(at)) {
                    ++underTitles;
                    // The curve is thin and smoothed: some pixel next to its
                    // point shows it rather than the title's flat background.
                    bool drawn = false;
                    for (int dy = -1; dy <= 1; ++dy)
                        for (int dx = -1; dx <= 1; ++dx) {
                            const QColor seen = picture.pixelColor(at + QPoint(dx, dy));
                            // The title's background has red + green = 255 + 255 = 510, pure green
                            // 192 and pure red 255. A sum under 414 thus means that a good part of
                            // the pixel, about a third or more, is covered by a curve.
                            drawn = drawn || seen.red() + seen.green() < 2 * 255 - 96;
                        }
                    QVERIFY2(drawn, qPrintable(QStringLiteral("%1 hidden at %2,%3").arg(curve).arg(at.x()).arg(at.y())));
                }
            }
        }
        // Without this, a layout in which no curve point falls under a title would skip the pixel
        // check and still pass.
        QVERIFY(underTitles > 0); // the ten-face curve runs under "Nombre de lancers"
    }
};

QTEST_MAIN(Frm1MdesdiversTest)
#include "frm1Mdesdivers_test.moc"
