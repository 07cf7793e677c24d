// SPDX-License-Identifier: GPL-3.0-or-later
#include "application_setup.h"
#include "decay_windows.h"
#include "fixed_clock_random.h"
#include "frmDesChoix.h"
#include "navigator.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>

#include <vector>

using namespace kubalia;

namespace {

constexpr std::uint64_t kSeed = 41;

// A decay game of `faces`-face dice as it reads, from a generator in the
// window's state: a re-seed from the clock, then one face per die in play.
class ReferenceGame {
public:
    ReferenceGame(std::uint64_t seed, int dice, int faces)
        : rng_(fixedClockRandom(seed)), cells_(static_cast<std::size_t>(dice), 0), faces_(faces), left_(dice)
    {
    }
    int throwOnce()
    {
        rng_.reseedFromClock();
        int removed = 0;
        for (auto& cell : cells_) {
            if (cell == faces_)
                continue;
            cell = static_cast<std::int16_t>(rng_.nextFace(faces_));
            removed += cell == faces_;
        }
        left_ -= removed;
        return removed;
    }
    int left() const { return left_; }

private:
    Random rng_;
    std::vector<std::int16_t> cells_;
    int faces_;
    int left_;
};

} // namespace

class FrmDesChoixTest : public QObject {
    Q_OBJECT

private:
    Module1 shared_;
    Random rng_ = fixedClockRandom(kSeed);

    Navigator& nav() { return Navigator::instance(); }
    frmDesChoix* window() { return qobject_cast<frmDesChoix*>(nav().current()); }
    QString text(const char* name) { return window()->findChild<QLabel*>(QString::fromLatin1(name))->text(); }
    bool shown(const char* name)
    {
        return window()->findChild<QWidget*>(QString::fromLatin1(name))->isVisibleTo(window());
    }
    QLineEdit* field(const char* name) { return window()->findChild<QLineEdit*>(QString::fromLatin1(name)); }
    QComboBox* list(const char* name) { return window()->findChild<QComboBox*>(QString::fromLatin1(name)); }
    QPushButton* button(const char* name) { return window()->findChild<QPushButton*>(QString::fromLatin1(name)); }
    // What a teacher does: select the box's text and type over it.
    void type(const char* name, const QString& typed)
    {
        QLineEdit* box = field(name);
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, typed);
    }
    void throwOnce() { QTest::mouseClick(button("Command1"), Qt::LeftButton); }
    void reset() { QTest::mouseClick(button("cmdRAZ"), Qt::LeftButton); }
    int axisLabel(int i) { return window()->chart().label(i)->text().toInt(); }

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        setUpApplication(*qApp);
        nav().setQuitOnEnd(false);
        registerDecayDialogs(nav());
        nav().registerWindow(WindowId::frmDesChoix, [this] { return new frmDesChoix(shared_, rng_); }, true);
    }
    void init()
    {
        shared_ = {};
        rng_ = fixedClockRandom(kSeed);
        nav().switchTo(WindowId::frmDesChoix);
        QVERIFY(QTest::qWaitForWindowExposed(window()));
    }
    void cleanup()
    {
        nav().closeCurrent();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void opensWithTheDesignsSixFaces()
    {
        QCOMPARE(window()->windowTitle(), QStringLiteral("Lancer des dés : dés au choix"));
        QCOMPARE(field("txtN0")->text(), QStringLiteral("1000"));
        QCOMPARE(field("txtFaces")->text(), QStringLiteral("6"));
        QCOMPARE(field("txtP")->text(), QStringLiteral("0,167"));
        QCOMPARE(window()->chart().label(1)->text(), QStringLiteral("1000"));
        QCOMPARE(axisLabel(5), 40);
        QVERIFY(!shown("lblReglages"));
        QVERIFY(!shown("txtAge")); // no nucleus, no age
        // Heard as it shows: the box by what it holds, after its caption.
        QCOMPARE(window()->findChild<QLabel*>(QStringLiteral("lblChoixN0"))->buddy(), field("txtN0"));
        type("txtN0", QStringLiteral("5000"));
        QCOMPARE(field("txtN0")->accessibleName(), QStringLiteral("5000"));
    }

    // A value out of range says why beside its field and changes nothing.
    void refusedValuesChangeNothing_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("messageLabel");
        const QString dice = QStringLiteral("Le nombre de dés doit être un entier de 1 à 10 000 000.");
        QTest::addRow("no die") << "txtN0" << "0" << dice << "lblMessageN0";
        QTest::addRow("too many dice") << "txtN0" << "20000000" << dice << "lblMessageN0";
        QTest::addRow("letters") << "txtN0" << "mille" << dice << "lblMessageN0";
        QTest::addRow("101 faces") << "txtFaces" << "101"
                                   << "Le nombre de faces doit être un entier de 2 à 100." << "lblMessageDe";
        QTest::addRow("p too big") << "txtP" << "0,7" << "La probabilité p doit être un nombre de 0,001 à 0,5."
                                   << "lblMessageDe";
        QTest::addRow("p not 1/k") << "txtP" << "0,3"
                                   << "p doit être l'inverse d'un nombre entier de faces (1/2, 1/3 … 1/1000)."
                                   << "lblMessageDe";
        QTest::addRow("negative duration")
            << "txtDuree" << "-2" << "La durée d'un lancer doit être un nombre positif, jusqu'à 10 000 000 000."
            << "lblMessageDuree";
    }
    void refusedValuesChangeNothing()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, messageLabel);
        const ChoiceSettings before = window()->pending();
        type(qPrintable(box), typed);
        QCOMPARE(text(qPrintable(messageLabel)), message);
        QVERIFY(window()->pending() == before);
        QVERIFY(!shown("lblReglages"));
        reset();
        QVERIFY(window()->settings() == before);
        QCOMPARE(field(qPrintable(box))->text(), typed); // the teacher's text stays, to be corrected
    }

    // k = 12 and N0 = 5000, typed then applied by R.A.Z., played to the end.
    void aGameOfTwelveFacesToItsEnd()
    {
        type("txtN0", QStringLiteral("5 000"));
        type("txtFaces", QStringLiteral("12"));
        QCOMPARE(field("txtP")->text(), QStringLiteral("0,0833"));
        QVERIFY(shown("lblReglages"));
        QCOMPARE(text("lblReglages"), QStringLiteral("Les nouveaux réglages s'appliqueront au prochain R.A.Z."));
        reset();
        QVERIFY(!shown("lblReglages"));
        QCOMPARE(window()->game().dice().count(), 5000);
        QCOMPARE(window()->game().dice().faces(), 12);
        // T½ = 7,97 throws: 80 throws on the axis, labelled 80, 60, 40, 20.
        QCOMPARE(window()->chart().label(1)->text(), QStringLiteral("5000"));
        QCOMPARE(window()->chart().label(2)->text(), QStringLiteral("2500"));
        QCOMPARE((std::vector<int>{axisLabel(5), axisLabel(6), axisLabel(7), axisLabel(8)}),
                 (std::vector<int>{80, 60, 40, 20}));

        ReferenceGame reference(kSeed, 5000, 12);
        int throws = 0;
        while (button("Command1")->isVisible()) {
            throwOnce();
            ++throws;
            QCOMPARE(text("lbl1(1)").toInt(), reference.throwOnce());
            QVERIFY(throws < 1000);
        }
        QCOMPARE(reference.left(), 0);
        QCOMPARE(text("lblNbLancer").toInt(), throws);
        QCOMPARE(text("lbl1(0)"), QStringLiteral("Nombre de 12 lors du dernier lancer : "));
        QVERIFY(shown("Label5"));
        // A cross every two throws as far as the axis's 88 throws, and the one of throw 0.
        QCOMPARE(window()->chart().markers().visibleCount(), 2 * (std::min(throws, 88) / 2 + 1));

        window()->findChild<QAction*>(QStringLiteral("mnuCopierDonnees"))->trigger();
        const QStringList lines = QApplication::clipboard()->text().split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.first(), QStringLiteral("Lancer\tDés restants\tNombre de 12 à ce lancer"));
        QCOMPARE(lines.size(), throws + 2);
        QCOMPARE(lines[1], QStringLiteral("0\t5000\t0"));
    }

    // Typing during a game never touches it: the change waits for R.A.Z.
    void aChangeAppliesOnlyAtReset()
    {
        for (int i = 0; i < 3; ++i)
            throwOnce();
        const int left = window()->game().diceLeft();
        type("txtN0", QStringLiteral("200"));
        type("txtP", QStringLiteral("0,25"));
        QCOMPARE(field("txtFaces")->text(), QStringLiteral("4"));
        QVERIFY(shown("lblReglages"));
        QCOMPARE(text("lblNbLancer"), QStringLiteral("3"));
        QCOMPARE(window()->game().diceLeft(), left);
        throwOnce(); // the game goes on, with its six faces and its 1000 dice
        QCOMPARE(text("lblNbLancer"), QStringLiteral("4"));
        QCOMPARE(window()->game().dice().count(), 1000);
        QCOMPARE(window()->game().dice().faces(), 6);
        QCOMPARE(window()->game().history().lastThrow(), 4);
        reset();
        QCOMPARE(window()->game().dice().count(), 200);
        QCOMPARE(window()->game().dice().faces(), 4);
        QCOMPARE(text("lblNbAvant"), QStringLiteral("200"));
        QVERIFY(!shown("lblReglages"));
        // Typing the game's own values back takes the notice away.
        type("txtN0", QStringLiteral("300"));
        QVERIFY(shown("lblReglages"));
        type("txtN0", QStringLiteral("200"));
        QVERIFY(!shown("lblReglages"));
    }

    // The remote's PageDown throws with the focus in a box; the box keeps its
    // arrows and what was typed.
    void theRemoteThrowsFromABox()
    {
        type("txtN0", QStringLiteral("50"));
        QTest::keyClick(field("txtN0"), Qt::Key_PageDown);
        QCOMPARE(text("lblNbLancer"), QStringLiteral("1"));
        QCOMPARE(field("txtN0")->text(), QStringLiteral("50"));
        QTest::keyClick(field("txtN0"), Qt::Key_Left);
        QCOMPARE(field("txtN0")->cursorPosition(), 1);
        QCOMPARE(text("lblNbLancer"), QStringLiteral("1"));
    }

    // Carbon 14: ten-face dice whose throw lasts 871 years; a quarter left is
    // two half-lives, 11 460 years, marked on the curve.
    void carbon14AndTheAgeOfASample()
    {
        QComboBox* nuclei = list("cboNoyau");
        QCOMPARE(nuclei->itemText(1), QStringLiteral("carbone 14 (5 730 ans)"));
        nuclei->setFocus();
        QTest::keyClick(nuclei, Qt::Key_Down); // as the keyboard chooses it
        QCOMPARE(nuclei->currentIndex(), 1);
        QCOMPARE(field("txtFaces")->text(), QStringLiteral("10"));
        QCOMPARE(field("txtDuree")->text(), QStringLiteral("871"));
        QCOMPARE(list("cboUnite")->currentText(), QStringLiteral("an"));
        QVERIFY(!shown("txtAge")); // not before the nucleus's game is on the screen
        reset();
        QVERIFY(shown("txtAge"));
        QCOMPARE(window()->chart().label(4)->text(), QStringLiteral("Temps (milliers d'années)"));
        QCOMPARE(window()->chart().label(5)->text(), QStringLiteral("80"));

        type("txtAge", QStringLiteral("0,25"));
        QCOMPARE(text("lblAge"), QStringLiteral("Âge : 11 460 ans"));
        // 11 460 a is 13,157 throws of 870,98 a, on an axis whose 8340 twips
        // stand for 80 000 a (91,85 throws): x = 1800 + 8340 × 11 460 / 80 000;
        // three quarters gone: y = 840 + 6090 × 0,75.
        const std::vector<QPointF> mark = window()->canvas().curve(QStringLiteral("MarqueAge"));
        QCOMPARE(mark.size(), std::size_t{3});
        QVERIFY(std::abs(mark[1].x() - 2994.7) < 1);
        QVERIFY(std::abs(mark[1].y() - 5407.5) < 1);
        QCOMPARE(mark[0].y(), 6930.0);
        QCOMPARE(mark[2].x(), 1800.0);

        // A count of the 1000 nuclei left; a value refused reads no age, and
        // "1," on the way to "1,5" is not read as all of them left.
        type("txtAge", QStringLiteral("500"));
        QCOMPARE(text("lblAge"), QStringLiteral("Âge : 5730 ans"));
        QVERIFY(text("lblMessageAge").isEmpty());
        type("txtAge", QStringLiteral("1,5"));
        QVERIFY(text("lblAge").isEmpty());
        QVERIFY(window()->canvas().curve(QStringLiteral("MarqueAge")).empty());
        QCOMPARE(text("lblMessageAge"),
                 QStringLiteral("Tapez la part des noyaux restants (0,25, 25 %, 1/4) ou leur nombre (de 1 à N0)."));
        type("txtAge", QStringLiteral("25 %"));
        QCOMPARE(text("lblAge"), QStringLiteral("Âge : 11 460 ans"));

        // Another die takes the nucleus away, at the next R.A.Z.
        type("txtFaces", QStringLiteral("6"));
        QCOMPARE(nuclei->currentIndex(), 0);
        QVERIFY(shown("txtAge"));
        reset();
        QVERIFY(!shown("txtAge"));
        QVERIFY(window()->canvas().curve(QStringLiteral("MarqueAge")).empty());
    }

    // "Courbe théorique" follows the dice of each reset, on the axis's scale.
    void theCurveFollowsTheDice()
    {
        QAction* curve = window()->findChild<QAction*>(QStringLiteral("mnuCourbeTheorique"));
        curve->trigger();
        QCOMPARE(window()->chart().halfLifeLabel(6)->text(), QStringLiteral("6 faces : demi-vie 3,8 lancers"));
        type("txtFaces", QStringLiteral("12"));
        reset();
        QVERIFY(!window()->chart().halfLifeLabel(6)->isVisible());
        QCOMPARE(window()->chart().halfLifeLabel(12)->text(), QStringLiteral("12 faces : demi-vie 8,0 lancers"));
        // Half the dice at 7,966 throws of an 80-throw axis: x = 1800 + 8340 × 7,966 / 80.
        const std::vector<QPointF> points = window()->canvas().curve(QStringLiteral("Courbe12"));
        QVERIFY(!points.empty());
        const auto half = std::find_if(points.begin(), points.end(), [](QPointF p) { return p.y() > 840 + 6090 * 0.5; });
        QVERIFY(half != points.end());
        QVERIFY(std::abs(half->x() - (1800 + 8340 * 7.966 / 80)) < 30);
    }

    // "Garder les parties": games of the same dice kept, on the window's own
    // throw scale; new dice start the list afresh.
    void keptGamesOfTheSameDice()
    {
        type("txtFaces", QStringLiteral("12"));
        reset();
        window()->findChild<QAction*>(QStringLiteral("mnuGarderParties"))->trigger();
        for (int i = 0; i < 8; ++i)
            throwOnce();
        const int left8 = window()->game().history().diceLeft(8);
        reset();
        QCOMPARE(window()->keptGames()->games().games().size(), std::size_t{1});
        // Throw 8 of the kept game on an 80-throw axis: x = 1800 + 8340 × 8 / 80;
        // y = 840 + 6090 × (1000 − left) / 1000.
        const std::vector<QPointF> curve = window()->canvas().curve(QStringLiteral("PartieGardee0"));
        QCOMPARE(curve.size(), std::size_t{9});
        QVERIFY(std::abs(curve[8].x() - (1800 + 8340 * 8.0 / 80)) < 0.5);
        QVERIFY(std::abs(curve[8].y() - (840 + 6090 * (1000 - left8) / 1000.0)) < 0.5);
        throwOnce();
        reset();
        QCOMPARE(window()->keptGames()->games().games().size(), std::size_t{2});
        type("txtN0", QStringLiteral("2000"));
        reset();
        QVERIFY(window()->keptGames()->games().games().empty());
        QVERIFY(window()->canvas().curve(QStringLiteral("PartieGardee0")).empty());
        QVERIFY(window()->findChild<QAction*>(QStringLiteral("mnuGarderParties"))->isChecked());
        throwOnce();
        reset();
        QCOMPARE(window()->keptGames()->games().games().size(), std::size_t{1});
    }

    // Ten million dice: the array is 20 MB, a throw goes through DicePopulation.
    void tenMillionDice()
    {
        type("txtN0", QStringLiteral("10000000"));
        reset();
        QCOMPARE(window()->chart().label(1)->text(), QStringLiteral("10 000 000"));
        QCOMPARE(window()->chart().label(2)->text(), QStringLiteral("5 000 000"));
        throwOnce();
        // 10⁷ / 6 removed on average, σ = 1178: 12 σ either side, never wrong in practice.
        const int removed = text("lbl1(1)").toInt();
        QVERIFY2(std::abs(removed - 1666667) < 15000, qPrintable(text("lbl1(1)")));
    }
};

QTEST_MAIN(FrmDesChoixTest)
#include "frmDesChoix_test.moc"
