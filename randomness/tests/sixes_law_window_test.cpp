// SPDX-License-Identifier: GPL-3.0-or-later
// The context menu's additions to the sixes chart and the hundred-dice
// window, driven as a teacher does: the entry clicked in the menu opened by a
// right click, series thrown, and what shows read back (texts, their
// accessible names, what a screen reader hears, the marks drawn, the copy).
// Expected values are worked out apart: 200 × P(X = 16) = 200 × 0.10650142
// throws expected in class 16; class k stands at x = 960 + 231 k twips and a
// throw is 3600 / EchelleY twips of height above the axis at y = 8160.
#include "application_setup.h"
#include "context_menu.h"
#include "design_style.h"
#include "fixed_clock_random.h"
#include "frmalea100des.h"
#include "frmalea100deshisto.h"
#include "graphic_controls.h"
#include "navigator.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QTest>

using namespace kubalia;

namespace {

constexpr double kExpectedIn16Per200 = 21.300285; // 200 × C(100, 16) (1/6)^16 (5/6)^84

// A figure as a French reader writes it.
QString french(double value, int decimals)
{
    return QString::number(value, 'f', decimals).replace(QLatin1Char('.'), QLatin1Char(','));
}

} // namespace

class SixesLawWindowTest : public QObject {
    Q_OBJECT

private:
    Module1 shared_;
    Random rng_ = fixedClockRandom(39);
    SixesChartMemory memory_;

    Navigator& nav() { return Navigator::instance(); }
    Form* window() { return nav().current(); }
    frmalea100deshisto* sixes() { return qobject_cast<frmalea100deshisto*>(window()); }
    template <typename Window>
    Window* open(WindowId id)
    {
        auto* opened = qobject_cast<Window*>(nav().switchTo(id));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (opened) {
            opened->activateWindow(); // shortcuts go to the active window only
            if (!QTest::qWaitForWindowActive(opened))
                return nullptr;
        }
        return opened;
    }
    QLabel* label(const QString& name) { return window()->findChild<QLabel*>(name); }
    QAction* entry(const char* name) { return window()->findChild<QAction*>(QString::fromLatin1(name)); }
    void click(const char* name)
    {
        QTest::mouseClick(window()->findChild<QPushButton*>(QString::fromLatin1(name)), Qt::LeftButton);
    }
    // A right click on the client area opens the menu; a click on the entry toggles it.
    bool chooseInMenu(const char* name)
    {
        DesignCanvas& canvas = window()->canvas();
        const QPoint at = canvas.rect().center();
        QContextMenuEvent rightClick(QContextMenuEvent::Mouse, at, canvas.mapToGlobal(at));
        QApplication::sendEvent(&canvas, &rightClick);
        QMenu* menu = window()->contextMenu()->menu();
        if (!QTest::qWaitFor([menu] { return menu->isVisible(); }))
            return false;
        QAction* action = entry(name);
        if (!action || !menu->actions().contains(action))
            return false;
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
        return QTest::qWaitFor([menu] { return !menu->isVisible(); });
    }
    QStringList copied()
    {
        QTest::keyClick(window(), Qt::Key_C, Qt::ControlModifier);
        return QApplication::clipboard()->text().split(QLatin1Char('\n'));
    }
    // What a screen reader is told after the throw.
    QString told() { return window()->findChild<QPushButton*>(QStringLiteral("Command1"))->accessibleDescription(); }
    LineControl* line(const QString& name) { return window()->canvas().line(name); }
    int visibleMarks()
    {
        int shown = 0;
        for (int k = 1; k <= 40; ++k)
            shown += line(QStringLiteral("LineLoiBinomiale(%1)").arg(k))->isVisible();
        return shown;
    }
    double pixelsPerThrow() { return 3600.0 / label(QStringLiteral("Label4(1)"))->text().toInt(); }
    void verifyShownAndNamed(const QString& name, const QString& text)
    {
        QLabel* l = label(name);
        QVERIFY2(l->isVisibleTo(window()), qPrintable(name));
        QCOMPARE(l->text(), text);
        QCOMPARE(l->accessibleName(), text);
    }

private slots:
    void initTestCase()
    {
        setUpApplication(*qApp);
        nav().setQuitOnEnd(false);
        nav().registerWindow(WindowId::frmalea100deshisto,
                             [this] { return new frmalea100deshisto(shared_, rng_, memory_); }, false);
        nav().registerWindow(WindowId::frmalea100des, [this] { return new frmalea100des(shared_, rng_); }, false);
    }
    void init()
    {
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        shared_ = {};
        memory_ = {};
        rng_ = fixedClockRandom(39);
    }
    void cleanup()
    {
        nav().closeCurrent();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // "Loi binomiale" draws the throws expected over the bars, follows every
    // series and the scale, is off again after R.A.Z., and goes into the copy.
    void binomialLawFollowsTheSeries()
    {
        QVERIFY(open<frmalea100deshisto>(WindowId::frmalea100deshisto));
        QAction* law = entry("mnuLoiBinomiale");
        QVERIFY(law && law->isCheckable() && !law->isChecked());
        const QStringList plainCopy = copied();
        QCOMPARE(plainCopy.first(), QStringLiteral("Nombre de 6\tEffectif"));

        click("Command3");
        QCOMPARE(visibleMarks(), 0);
        QVERIFY(!label(QStringLiteral("lblLoiBinomiale"))->isVisibleTo(window()));
        QVERIFY(chooseInMenu("mnuLoiBinomiale"));
        QVERIFY(law->isChecked());
        verifyShownAndNamed(QStringLiteral("lblLoiBinomiale"), QStringLiteral("Loi binomiale B(100 ; 1/6) : effectifs attendus"));
        // 200 throws: classes 5 (0.058 expected) to 30 (0.076) are marked,
        // 4 (0.015) and 31 (0.034) are not.
        QCOMPARE(visibleMarks(), 26);
        QVERIFY(!line(QStringLiteral("LineLoiBinomiale(4)"))->isVisible());
        QVERIFY(!line(QStringLiteral("LineLoiBinomiale(31)"))->isVisible());
        LineControl* mark = line(QStringLiteral("LineLoiBinomiale(16)"));
        QCOMPARE(mark->color(), kBinomialExpectation);
        QCOMPARE(mark->line().center().x(), 960 + 16 * 231.0);
        QVERIFY(mark->line().dx() > 168); // wider than the bar
        QCOMPARE(mark->line().dy(), 0.0);
        QVERIFY(qAbs(mark->line().y1() - (8160 - kExpectedIn16Per200 * pixelsPerThrow())) < 1e-3);

        // The next series moves every mark: 220 throws now.
        click("Command2");
        QVERIFY(qAbs(mark->line().y1() - (8160 - 1.1 * kExpectedIn16Per200 * pixelsPerThrow())) < 1e-3);
        QStringList rows = copied();
        QCOMPARE(rows.first(), QStringLiteral("Nombre de 6\tEffectif\tEffectif attendu (loi binomiale)"));
        QCOMPARE(rows.at(1 + 16).section(QLatin1Char('\t'), 2), french(1.1 * kExpectedIn16Per200, 3));
        QCOMPARE(rows.at(1 + 16).section(QLatin1Char('\t'), 0, 1),
                 QStringLiteral("16\t%1").arg(sixes()->chart().tally(16)));
        QCOMPARE(rows.size(), plainCopy.size()); // a column more, no row more

        QVERIFY(chooseInMenu("mnuLoiBinomiale"));
        QCOMPARE(visibleMarks(), 0);
        QVERIFY(!label(QStringLiteral("lblLoiBinomiale"))->isVisibleTo(window()));
        QCOMPARE(copied().first(), QStringLiteral("Nombre de 6\tEffectif"));

        law->trigger();
        click("cmdRAZ"); // opens the window afresh: every addition off
        QVERIFY(!entry("mnuLoiBinomiale")->isChecked());
        QCOMPARE(visibleMarks(), 0);
    }

    // "Intervalle de fluctuation à 95 %" marks [10 ; 24] and counts the
    // throws inside it, live, in the user's locale, heard after each series.
    void intervalCountsTheSeriesInside_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("probability");
        QTest::addColumn<QChar>("separator");
        QTest::addRow("French") << QLocale(QLocale::French, QLocale::France) << QStringLiteral("0,957") << QChar(u',');
        QTest::addRow("English") << QLocale(QLocale::English, QLocale::UnitedKingdom) << QStringLiteral("0.957")
                                 << QChar(u'.');
    }
    void intervalCountsTheSeriesInside()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, probability);
        QFETCH(QChar, separator);
        QLocale::setDefault(locale);
        QVERIFY(open<frmalea100deshisto>(WindowId::frmalea100deshisto));
        QVERIFY(chooseInMenu("mnuIntervalleFluctuation"));
        verifyShownAndNamed(QStringLiteral("lblIntervalleFluctuation"),
                            QStringLiteral("Intervalle de fluctuation à 95 % : [10 ; 24], P = ") + probability);
        verifyShownAndNamed(QStringLiteral("lblSeriesDansIntervalle"), QStringLiteral("Séries dans l'intervalle : 0 sur 0"));
        // The bounds at the edges of classes 10 and 24, from the axis to the full scale.
        const QLineF bounds[] = {line(QStringLiteral("LineIntervalle(0)"))->line(),
                                 line(QStringLiteral("LineIntervalle(1)"))->line()};
        QCOMPARE(bounds[0], QLineF(960 + 9.5 * 231, 8160, 960 + 9.5 * 231, 4560));
        QCOMPARE(bounds[1], QLineF(960 + 24.5 * 231, 8160, 960 + 24.5 * 231, 4560));
        QVERIFY(line(QStringLiteral("LineIntervalle(0)"))->isVisible());

        for (const auto& [button, played] : {std::pair{"Command3", 200}, std::pair{"Command2", 220}, std::pair{"Command1", 221}}) {
            click(button);
            int inside = 0;
            for (int k = 10; k <= 24; ++k)
                inside += sixes()->chart().tally(k);
            QVERIFY(inside > 0.9 * played && inside < played); // a sound draw, not a count of everything
            const QString share = QString::number(100.0 * inside / played, 'f', 1).replace(QLatin1Char('.'), separator);
            const QString live = QStringLiteral("Séries dans l'intervalle : %1 sur %2 (%3 %)").arg(inside).arg(played).arg(share);
            verifyShownAndNamed(QStringLiteral("lblSeriesDansIntervalle"), live);
            QVERIFY2(told().endsWith(QStringLiteral(" ; ") + live), qPrintable(told()));
        }
        const QStringList rows = copied();
        const int at = static_cast<int>(rows.indexOf(QStringLiteral("Intervalle de fluctuation à 95 %\t[10 ; 24]")));
        QVERIFY(at > 40);
        QCOMPARE(rows.at(at + 1), QStringLiteral("Probabilité de l'intervalle\t") + probability);
        QCOMPARE(rows.at(at + 3), QStringLiteral("Séries jouées\t221"));
        const int inside = rows.at(at + 2).section(QLatin1Char('\t'), 1).toInt();
        QCOMPARE(rows.at(at + 2), QStringLiteral("Séries dans l'intervalle\t%1").arg(inside));
        QCOMPARE(rows.at(at + 4), QStringLiteral("Part dans l'intervalle (%)\t") +
                                      QString::number(100.0 * inside / 221, 'f', 1).replace(QLatin1Char('.'), separator));

        QVERIFY(chooseInMenu("mnuIntervalleFluctuation"));
        QVERIFY(!label(QStringLiteral("lblSeriesDansIntervalle"))->isVisibleTo(window()));
        QVERIFY(!line(QStringLiteral("LineIntervalle(1)"))->isVisible());
        click("Command1");
        QVERIFY(!told().contains(QStringLiteral("intervalle")));
    }

    // "Fréquences" shows each face's frequency over every throw since the
    // opening, beside 1/6 ≈ 0,167, heard after each throw, and copied.
    void frequenciesOverEveryThrow()
    {
        auto* window = open<frmalea100des>(WindowId::frmalea100des);
        QVERIFY(window);
        QVERIFY(!entry("mnuFrequences")->isChecked());
        click("Command1");
        QVERIFY(!label(QStringLiteral("lblFrequences"))->isVisibleTo(window));
        const QStringList plainCopy = copied();
        QVERIFY(chooseInMenu("mnuFrequences"));
        std::array<int, 6> counted{};
        const auto countBoard = [&] {
            for (int face = 1; face <= 6; ++face)
                counted[static_cast<std::size_t>(face - 1)] +=
                    label(QStringLiteral("lblNbobtenu(%1)").arg(face - 1))->text().toInt();
        };
        countBoard(); // the throw made before the entry was on counts too
        for (int throws = 2; throws <= 3; ++throws) {
            click("Command1");
            countBoard();
            verifyShownAndNamed(QStringLiteral("lblFrequences"),
                                QStringLiteral("Fréquences sur %1 lancers (%2 dés) ; probabilité de chaque face : 1/6 ≈ 0,167")
                                    .arg(throws)
                                    .arg(100 * throws));
            for (int face = 1; face <= 6; ++face) {
                const QString frequency = french(counted[static_cast<std::size_t>(face - 1)] / (100.0 * throws), 3);
                verifyShownAndNamed(QStringLiteral("lblFrequence(%1)").arg(face - 1), frequency);
                QVERIFY2(told().contains(QStringLiteral("Fréquence de la face %1 : %2").arg(face).arg(frequency)),
                         qPrintable(told()));
            }
        }
        const QStringList rows = copied();
        const int at = static_cast<int>(rows.indexOf(QStringLiteral("Face\tDés sur 3 lancers\tFréquence\tProbabilité")));
        QVERIFY(at > 100);
        for (int face = 1; face <= 6; ++face)
            QCOMPARE(rows.at(at + face), QStringLiteral("%1\t%2\t%3\t0,167")
                                             .arg(face)
                                             .arg(counted[static_cast<std::size_t>(face - 1)])
                                             .arg(french(counted[static_cast<std::size_t>(face - 1)] / 300.0, 3)));

        QVERIFY(chooseInMenu("mnuFrequences"));
        for (int face = 0; face < 6; ++face)
            QVERIFY(!label(QStringLiteral("lblFrequence(%1)").arg(face))->isVisibleTo(window));
        // Off, the copy is the last throw's table as before; on, the same and the frequencies after it.
        const QStringList off = copied();
        QCOMPARE(off.size(), plainCopy.size());
        QCOMPARE(rows.mid(0, off.size() - 1), off.mid(0, off.size() - 1));
        click("Command1");
        QVERIFY(!told().contains(QStringLiteral("Fréquence")));
    }
};

QTEST_MAIN(SixesLawWindowTest)
#include "sixes_law_window_test.moc"
