// SPDX-License-Identifier: GPL-3.0-or-later
// The ln N view of the decay and comparison windows, driven as a teacher
// does: the right-click menu, throws, R.A.Z., and what the chart then shows.
#include "application_setup.h"
#include "context_menu.h"
#include "decay_chart.h"
#include "decay_lesson.h"
#include "design_canvas.h"
#include "design_style.h"
#include "frm1000des.h"
#include "frm1Mdes.h"
#include "frm1Mdesdivers.h"
#include "frm200des.h"
#include "graphic_controls.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>

using namespace kubalia;

namespace {

using Opener = std::function<std::unique_ptr<DecayWindow>(Module1&, Random&)>;

template <typename Window>
Opener opener()
{
    return [](Module1& shared, Random& rng) { return std::make_unique<Window>(shared, rng); };
}

// What each window plots: the dice left after each throw, by population.
std::vector<std::pair<int, std::span<const std::int32_t>>> populations(DecayWindow& window)
{
    if (auto* board = qobject_cast<DecayBoardWindow*>(&window))
        return {{6, board->game().history().left()}};
    if (auto* million = qobject_cast<frm1Mdes*>(&window))
        return {{6, million->game().history().left()}};
    auto& compare = static_cast<frm1Mdesdivers&>(window);
    return {{6, compare.game().sixFaceHistory().left()}, {10, compare.game().tenFaceHistory().left()}};
}

MarkerArray& markersOf(DecayWindow& window, int faces)
{
    if (faces == 10)
        return static_cast<frm1Mdesdivers&>(window).tenFaceMarkers();
    return window.chart().markers();
}

// The hand-worked mapping: throw n at x0 + (x40 − x0) n / 40, ln N at
// y0 + (yN0 − y0) ln N / ln N0, whatever the view's own code says.
QPointF lnPoint(const ChartFrame& f, int n, int left, int total)
{
    return {f.xOrigine + (f.xRepere - f.xOrigine) * n / 40.0,
            f.yOrigine + (f.yRepere - f.yOrigine) * std::log(double(left)) / std::log(double(total))};
}

// Where the cross of throw n is centred: the middle of its first stroke.
QPointF crossCentre(const MarkerArray& markers, int n) { return markers.member(2 * n)->line().center(); }

bool near(QPointF a, QPointF b) { return std::abs(a.x() - b.x()) < 0.05 && std::abs(a.y() - b.y()) < 0.05; }

} // namespace

Q_DECLARE_METATYPE(Opener)

class LnViewTest : public QObject {
    Q_OBJECT

private:
    Module1 shared_;
    Random rng_{2026};
    std::unique_ptr<DecayWindow> window_;

    void open(const Opener& make)
    {
        rng_.seed(7);
        rng_.setClock([] { return std::uint64_t{1'700'000'000}; });
        shared_ = {};
        window_ = make(shared_, rng_);
        window_->resize(1280, 800);
        window_->show();
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }
    QPushButton* button(const char* name) const { return window_->findChild<QPushButton*>(QString::fromLatin1(name)); }
    void throwOnce() { QTest::mouseClick(button("Command1"), Qt::LeftButton); }
    QLabel* label(const QString& name) const { return window_->findChild<QLabel*>(name); }
    // A right click on the chart, then the entry chosen in the menu.
    void choose(const char* entry)
    {
        DesignCanvas& canvas = window_->canvas();
        // Through the window, as the platform delivers it: the press becomes a context-menu event.
        const QPoint at = canvas.mapTo(window_.get(), QPoint(canvas.width() / 10, canvas.height() - 20));
        QTest::mouseClick(window_->windowHandle(), Qt::RightButton, {}, at);
        QMenu* menu = window_->contextMenu()->menu();
        QTRY_VERIFY(menu->isVisible());
        QAction* action = window_->findChild<QAction*>(QString::fromLatin1(entry));
        QVERIFY(action && menu->actions().contains(action));
        menu->setActiveAction(action);
        QTest::keyClick(menu, Qt::Key_Return);
        QTRY_VERIFY(!menu->isVisible());
    }
    void resetGame()
    {
        // The million-dice window asks first; its "oui" runs this same reset.
        if (qobject_cast<frm1Mdes*>(window_.get()))
            window_->reset();
        else
            QTest::mouseClick(button("cmdRAZ"), Qt::LeftButton);
    }
    QImage picture() const { return window_->canvas().grab().toImage(); }

private slots:
    void initTestCase()
    {
        setUpApplication(*qApp);
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    }
    void cleanup() { window_.reset(); }

    void lnView_data()
    {
        QTest::addColumn<Opener>("make");
        QTest::addColumn<QStringList>("ticks"); // the numbers the ln N axis gains
        QTest::addRow("200 dice") << opener<frm200des>() << QStringList{"1", "2", "3", "4", "5"};
        QTest::addRow("1000 dice") << opener<frm1000des>() << QStringList{"1", "2", "3", "4", "5", "6"};
        QTest::addRow("million dice") << opener<frm1Mdes>() << QStringList{"2", "4", "6", "8", "10", "12"};
        QTest::addRow("comparison") << opener<frm1Mdesdivers>() << QStringList{"2", "4", "6", "8", "10", "12"};
    }

    // Off at opening; on, the axis is in ln N, each throw's point at ln of
    // its dice, the fit's line and texts follow every throw and R.A.Z.;
    // off again, the chart is to the pixel what it was.
    void lnView()
    {
        QFETCH(Opener, make);
        QFETCH(QStringList, ticks);
        open(make);
        QAction* entry = window_->findChild<QAction*>(QStringLiteral("mnuEchelleLog"));
        QVERIFY(entry && entry->isCheckable() && !entry->isChecked());
        QCOMPARE(entry->text(), QStringLiteral("Échelle &logarithmique (ln N)"));
        for (int n = 0; n < 6; ++n)
            throwOnce();
        const QImage design = picture();
        const QString designNews = window_->counterNews();

        choose("mnuEchelleLog");
        QVERIFY(entry->isChecked());
        const DesignCanvas& canvas = window_->canvas();
        const ChartFrame& frame = window_->chart().frame();
        const int total = populations(*window_).front().second[0];
        QCOMPARE(window_->chart().label(3)->text(), QStringLiteral("ln N (dés restants)"));
        QVERIFY(!window_->chart().label(1)->isVisible());
        QVERIFY(!window_->chart().label(2)->isVisible());
        for (int i = 0; i < ticks.size(); ++i) {
            QLabel* number = label(QStringLiteral("Label4Ln(%1)").arg(i + 1));
            QVERIFY(number && number->isVisible());
            QCOMPARE(number->text(), ticks[i]);
            QCOMPARE(number->accessibleName(), ticks[i]);
            // 240 twips above its tick, as the design's numbers stand.
            const double tickY = frame.yOrigine + (frame.yRepere - frame.yOrigine) * ticks[i].toDouble() / std::log(double(total));
            QVERIFY(std::abs(canvas.twipRect(number).y() - (tickY - 240)) < 0.05);
        }

        // Off: the design's chart to the pixel, markers and all, told as before.
        choose("mnuEchelleLog");
        QVERIFY(!entry->isChecked());
        QCOMPARE(picture(), design);
        QCOMPARE(window_->counterNews(), designNews);
        choose("mnuEchelleLog");

        for (int n = 7; n <= 12; ++n) {
            throwOnce();
            for (const auto& [faces, left] : populations(*window_)) {
                const MarkerArray& markers = markersOf(*window_, faces);
                for (int k = 0; k <= n; ++k)
                    QVERIFY2(near(crossCentre(markers, k), lnPoint(frame, k, left[k], total)),
                             qPrintable(QStringLiteral("%1 faces, throw %2 of %3").arg(faces).arg(k).arg(n)));
                const std::optional<LogLine> fit = fitLogDecay(left);
                QVERIFY(fit);
                QLabel* fitText = label(QStringLiteral("lblLnN%1").arg(faces));
                QLabel* lambda = label(QStringLiteral("lblLambda%1").arg(faces));
                QVERIFY(fitText->isVisible() && lambda->isVisible());
                QCOMPARE(fitText->text(), QString::fromStdString(kubalia::fitText(*fit, ",")));
                QCOMPARE(lambda->accessibleName(), lambda->text());
                QVERIFY(lambda->text().endsWith(faces == 6 ? QStringLiteral("théorie : ln(6/5) = 0,1823")
                                                           : QStringLiteral("théorie : ln(10/9) = 0,1054"))
                        || total < 1000000);
                QVERIFY(lambda->text().startsWith(QStringLiteral("λ mesuré : 0,")));
                QCOMPARE(fitText->palette().color(QPalette::WindowText),
                         faces == 10 ? kTenFaceSeries : populations(*window_).size() == 2 ? kSixFaceSeries : kDecaySeries);
                // The line starts at throw 0 on the fit's intercept.
                const auto line = canvas.curve(QStringLiteral("DroiteLn%1").arg(faces));
                QCOMPARE(line.size(), std::size_t{2});
                QVERIFY(std::abs(line[0].x() - frame.xOrigine) < 0.05);
                QVERIFY(std::abs(line[0].y() - (frame.yOrigine + (frame.yRepere - frame.yOrigine) * fit->intercept
                                                                 / std::log(double(total)))) < 0.05);
                // What is told after the throw holds the fit's texts.
                QVERIFY(window_->counterNews().contains(fitText->text()));
                QVERIFY(window_->counterNews().contains(lambda->text()));
                // Fewer than half the dice after 12 throws: the half-life shows.
                QLabel* halfLife = label(QStringLiteral("lblDemiVieMesuree%1").arg(faces));
                QVERIFY(halfLife->isVisible() || left.back() * 2 >= total);
                if (halfLife->isVisible())
                    QCOMPARE(halfLife->text(),
                             QString::fromStdString(measuredHalfLifeText(*measuredHalfLife(left), total, faces, ",")));
            }
        }

        // R.A.Z.: the view stays, nothing of the last game.
        resetGame();
        QVERIFY(entry->isChecked());
        QCOMPARE(window_->chart().label(3)->text(), QStringLiteral("ln N (dés restants)"));
        for (const auto& [faces, left] : populations(*window_)) {
            QCOMPARE(left.size(), std::size_t{1});
            QVERIFY(!label(QStringLiteral("lblLnN%1").arg(faces))->isVisible());
            QVERIFY(!label(QStringLiteral("lblDemiVieMesuree%1").arg(faces))->isVisible());
            QVERIFY(canvas.curve(QStringLiteral("DroiteLn%1").arg(faces)).empty());
            QCOMPARE(markersOf(*window_, faces).visibleCount(), 2);
        }

    }

    // A throw that leaves no die has no point; the last point stays.
    void noPointForNoDie()
    {
        open(opener<frm200des>());
        choose("mnuEchelleLog");
        while (button("Command1")->isVisible())
            throwOnce();
        const auto left = populations(*window_).front().second;
        const int last = static_cast<int>(left.size()) - 1;
        QCOMPARE(left[last], 0);
        QVERIFY(last < 43); // within the markers
        const MarkerArray& markers = window_->chart().markers();
        QVERIFY(!markers.member(2 * last)->isVisible() && !markers.member(2 * last + 1)->isVisible());
        QVERIFY(markers.member(2 * last - 2)->isVisible());
        QVERIFY(near(crossCentre(markers, last - 1), lnPoint(window_->chart().frame(), last - 1, left[last - 1], 200)));
        // The design's view puts it back on the throws axis.
        choose("mnuEchelleLog");
        QVERIFY(markers.member(2 * last)->isVisible());
    }

    // The measured half-life shows with the law's alone, in the design's
    // view, and not with neither.
    void halfLifeBesideTheLaw()
    {
        open(opener<frm1Mdes>());
        QLabel* halfLife = label(QStringLiteral("lblDemiVieMesuree6"));
        for (int n = 0; n < 5; ++n)
            throwOnce();
        QVERIFY(!halfLife->isVisible());
        choose("mnuCourbeTheorique");
        QVERIFY(halfLife->isVisible());
        const auto left = populations(*window_).front().second;
        // A million dice: two decimals, and within 0,05 throw of ln 2 / ln 1,2
        // = 3,80: a game's half-life scatters by 0,0055 throw, so 0,05 is nine
        // scatters, a false failure under 10⁻¹⁸ for another seed.
        QVERIFY(halfLife->text().contains(QRegularExpression(QStringLiteral("^Demi-vie mesurée : 3,[78]\\d lancers$"))));
        QVERIFY(std::abs(*measuredHalfLife(left) - halfLifeThrows(6)) < 0.05);
        QVERIFY(window_->counterNews().endsWith(halfLife->text()));
        choose("mnuCourbeTheorique");
        QVERIFY(!halfLife->isVisible());
        QVERIFY(!window_->counterNews().contains(QStringLiteral("Demi-vie")));
    }

    // "Copier les données" gains the ln N column and the fit in the ln N
    // view only.
    void copiedTable()
    {
        open(opener<frm1Mdesdivers>());
        for (int n = 0; n < 3; ++n)
            throwOnce();
        window_->contextMenu()->copyData();
        const QString design = QApplication::clipboard()->text();
        choose("mnuEchelleLog");
        window_->contextMenu()->copyData();
        const QStringList rows = QApplication::clipboard()->text().split(QLatin1Char('\n'));
        QCOMPARE(rows[0], QStringLiteral("Lancer\tDés à 6 faces restants\tDés à 10 faces restants\tln N (6 faces)\tln N (10 faces)"));
        QCOMPARE(rows[1], QStringLiteral("0\t1000000\t1000000\t13,815511\t13,815511"));
        QVERIFY(rows.contains(QStringLiteral("Dernier lancer ajusté\t3\t3")));
        choose("mnuEchelleLog");
        window_->contextMenu()->copyData();
        QCOMPARE(QApplication::clipboard()->text(), design);
    }
};

QTEST_MAIN(LnViewTest)
#include "ln_view_test.moc"
