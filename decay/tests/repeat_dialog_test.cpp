// SPDX-License-Identifier: GPL-3.0-or-later
// "Répéter l'expérience…" as a teacher uses it: opened from each decay
// window's right-click menu, a number of games chosen, the games played
// while the dialog answers, "Annuler" in the middle, the numbers read,
// copied and saved; and the window's own game exactly as it was.
#include "application_setup.h"
#include "context_menu.h"
#include "data_file.h"
#include "frm1000des.h"
#include "frm1Mdes.h"
#include "frm200des.h"
#include "frmRepeter.h"
#include "repeat_plot.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

using namespace kubalia;

namespace {

using Opener = std::function<std::unique_ptr<Form>(Module1&, Random&)>;

template <typename Window>
Opener opener()
{
    return [](Module1& shared, Random& rng) { return std::make_unique<Window>(shared, rng); };
}

const DecayGame& gameOf(Form& window)
{
    if (auto* board = qobject_cast<DecayBoardWindow*>(&window))
        return board->game();
    return static_cast<frm1Mdes&>(window).game();
}

// What the window's game is: its counters, every throw's dice left, its cells.
struct GameState {
    std::vector<int> counters; // NbLancer, Nb6, Nb6DernierLancer
    std::vector<std::int32_t> left;
    std::vector<std::int16_t> cells;
    bool operator==(const GameState&) const = default;
};

GameState stateOf(Form& window)
{
    const DecayGame& game = gameOf(window);
    const Module1& m = game.shared();
    GameState s{.counters = {m.NbLancer, m.Nb6, m.Nb6DernierLancer}, .left = {}, .cells = {game.dice().cells().begin(), game.dice().cells().end()}};
    for (int n = 0; n <= game.history().lastThrow(); ++n)
        s.left.push_back(game.history().diceLeft(n));
    return s;
}

QString textOf(QWidget& dialog, const char* name)
{
    return dialog.findChild<QLabel*>(QString::fromLatin1(name))->text();
}

} // namespace

Q_DECLARE_METATYPE(Opener)

class RepeatDialogTest : public QObject {
    Q_OBJECT

    Module1 shared_;
    Random rng_{2026};
    std::unique_ptr<Form> window_;

    void open(const Opener& make)
    {
        rng_.seed(5);
        shared_ = {};
        window_ = make(shared_, rng_);
        window_->show();
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        for (int i = 0; i < 3; ++i)
            QTest::mouseClick(window_->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
    }
    // The entry of the window's right-click menu, triggered as a click on it does.
    frmRepeter* openDialog()
    {
        QAction* entry = window_->findChild<QAction*>(QStringLiteral("mnuRepeterExperience"));
        if (!entry || entry->text() != QStringLiteral("&Répéter l'expérience…")
            || !window_->contextMenu()->menu()->actions().contains(entry))
            return nullptr;
        entry->trigger();
        return qobject_cast<frmRepeter*>(QApplication::activeModalWidget());
    }

private slots:
    void initTestCase()
    {
        setUpApplication(*qApp);
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    }
    void cleanup()
    {
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
        window_.reset();
    }

    void runsGamesAndShowsTheirScatter_data()
    {
        QTest::addColumn<Opener>("make");
        QTest::addColumn<int>("dice");
        QTest::addColumn<int>("games");
        QTest::addColumn<QString>("title");
        QTest::addRow("200 dice, 1 000 games") << opener<frm200des>() << 200 << 1000
                                               << QStringLiteral("Des parties entières de 200 dés à six faces, chacune jusqu'au dernier dé");
        QTest::addRow("1000 dice, 100 games") << opener<frm1000des>() << 1000 << 100
                                              << QStringLiteral("Des parties entières de 1 000 dés à six faces, chacune jusqu'au dernier dé");
        QTest::addRow("million dice, 10 games") << opener<frm1Mdes>() << 1000000 << 10
                                                << QStringLiteral("Des parties entières de 1 000 000 dés à six faces, chacune jusqu'au dernier dé");
    }
    // The menu opens the dialog over the window; the games chosen are
    // played while the dialog shows its progress; then the mean and the
    // deviation of the half-lives, both plots and the slope, in French
    // decimals; the window's game is as it was and goes on.
    void runsGamesAndShowsTheirScatter()
    {
        QFETCH(Opener, make);
        QFETCH(int, dice);
        QFETCH(int, games);
        QFETCH(QString, title);
        open(make);
        const GameState before = stateOf(*window_);
        frmRepeter* dialog = openDialog();
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Répéter l'expérience"));
        QCOMPARE(textOf(*dialog, "Label1"), title);
        QVERIFY(dialog->isVisible());
        auto* choice = dialog->findChild<QRadioButton*>(QStringLiteral("optParties%1").arg(games));
        QVERIFY(choice);
        QTest::mouseClick(choice, Qt::LeftButton, {}, QPoint(8, choice->height() / 2));
        QVERIFY(choice->isChecked());
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdLancerParties")), Qt::LeftButton);
        QVERIFY(dialog->running());
        QVERIFY(dialog->findChild<QPushButton*>(QStringLiteral("cmdAnnuler"))->isEnabled());
        QVERIFY(textOf(*dialog, "lblProgression").startsWith(QStringLiteral("Parties jouées : ")));
        // The dialog answers between slices: the event loop runs while it plays.
        int ticks = 0;
        QTimer counter;
        connect(&counter, &QTimer::timeout, this, [&ticks] { ++ticks; });
        counter.start(5);
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->running(), 120000);
        QVERIFY2(ticks > 0 || games < 1000, "the event loop never ran during the games");
        QVERIFY(dialog->finished());
        const int inAll = games * (dice == 200 ? 6 : 5);
        QCOMPARE(textOf(*dialog, "lblProgression"),
                 QStringLiteral("Parties jouées : %1 sur %2")
                     .arg(QString::fromStdString(groupedCount(inAll)), QString::fromStdString(groupedCount(inAll))));
        QCOMPARE(dialog->findChild<RepeatProgress*>(QStringLiteral("prgParties"))->value(), 1000);

        // "1 000 parties de 200 dés. Moyenne : 3,80 lancers ; écart type : 0,38"
        static const QRegularExpression spread(QStringLiteral(
            "^([0-9 ]+) parties de ([0-9 ]+) dés\\. Moyenne : (\\d+,\\d+) lancers ; écart type : (\\d+,\\d+)$"));
        const auto read = spread.match(textOf(*dialog, "lblMoyenne"));
        QVERIFY2(read.hasMatch(), qPrintable(textOf(*dialog, "lblMoyenne")));
        QCOMPARE(read.captured(1), QString::fromStdString(groupedCount(games)));
        QCOMPARE(read.captured(2), QString::fromStdString(groupedCount(dice)));
        const double mean = read.captured(3).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
        const double deviation = read.captured(4).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
        // The mean of M half-lives scatters by 1,44 × 3,8 / √(N0 M) ≤ 0,055
        // (200 dice, 1 000 games; 10 games of a million: 0,002): 0,3 off the
        // law's 3,80 is beyond 5 scatters, under 10⁻⁶.
        QVERIFY2(std::abs(mean - 3.80) < 0.3, qPrintable(textOf(*dialog, "lblMoyenne")));
        // The deviation is 1,44 × 3,8 / √N0 (0,39 with 200 dice); its own
        // scatter with 10 games is under a quarter of it: within a factor
        // of 2,5 both ways is beyond 3 of those scatters below, 6 above (10⁻³).
        const double law = 1.4427 * 3.8 / std::sqrt(dice);
        QVERIFY2(deviation > law / 2.5 && deviation < law * 2.5, qPrintable(textOf(*dialog, "lblMoyenne")));
        static const QRegularExpression slope(QStringLiteral(
            "^Pente mesurée : \u2212?0,\\d\\d ; 1/√N₀ prédit \u22120,5 \\(en rouge ; en vert, la droite mesurée\\)$"));
        QVERIFY2(slope.match(textOf(*dialog, "lblPente")).hasMatch(), qPrintable(textOf(*dialog, "lblPente")));

        // Ctrl+C in the dialog copies its table.
        QApplication::clipboard()->clear();
        dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        QTest::keyClick(dialog, Qt::Key_C, Qt::ControlModifier);
        const QStringList rows = QApplication::clipboard()->text().split(QLatin1Char('\n'));
        QCOMPARE(rows.value(0), QStringLiteral("Partie\tDemi-vie mesurée avec %1 dés (lancers)").arg(dice));
        QVERIFY(rows.value(games).startsWith(QStringLiteral("%1\t").arg(games)));
        QVERIFY(rows.contains(QStringLiteral("Pente que prédit 1/√N0\t\u22120,5")));

        QCOMPARE(stateOf(*window_), before);
        dialog->close();
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QTest::mouseClick(window_->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
        QCOMPARE(gameOf(*window_).shared().NbLancer, 4);
    }

    // "Annuler" in the middle of 10 000 games: the run stops at once, nothing
    // of it is shown, the window's game is as it was, and a new run can start.
    void cancelStopsAtOnce()
    {
        open(opener<frm1Mdes>());
        const GameState before = stateOf(*window_);
        frmRepeter* dialog = openDialog();
        QVERIFY(dialog);
        QTest::mouseClick(dialog->findChild<QRadioButton*>(QStringLiteral("optParties10000")), Qt::LeftButton, {},
                          QPoint(8, 8));
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdLancerParties")), Qt::LeftButton);
        QTRY_VERIFY(dialog->findChild<RepeatProgress*>(QStringLiteral("prgParties"))->value() > 0);
        QVERIFY(dialog->running());
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdAnnuler")), Qt::LeftButton);
        QVERIFY(!dialog->running());
        QVERIFY(!dialog->finished());
        QVERIFY2(textOf(*dialog, "lblProgression").startsWith(QStringLiteral("Annulé après ")),
                 qPrintable(textOf(*dialog, "lblProgression")));
        QVERIFY(textOf(*dialog, "lblProgression").endsWith(QStringLiteral(" sur 50 000 : rien n'est montré.")));
        const QString said = textOf(*dialog, "lblProgression");
        QTest::qWait(200);
        QCOMPARE(textOf(*dialog, "lblProgression"), said);
        QCOMPARE(textOf(*dialog, "lblMoyenne"), QString());
        QVERIFY(!dialog->findChild<QPushButton*>(QStringLiteral("cmdAnnuler"))->isEnabled());
        QVERIFY(dialog->findChild<QPushButton*>(QStringLiteral("cmdLancerParties"))->isEnabled());
        QCOMPARE(stateOf(*window_), before);
        QCOMPARE(dialog->table(), QStringLiteral("Aucune série de parties jouée jusqu'au bout\n"));

        // Ten games after that run to their end.
        QTest::mouseClick(dialog->findChild<QRadioButton*>(QStringLiteral("optParties10")), Qt::LeftButton, {},
                          QPoint(8, 8));
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdLancerParties")), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(dialog->finished(), 60000);
        // Ten games of a million dice: their mean half-life scatters by
        // 0,0055 / √10 = 0,0017 about 3,80; 0,02 off is beyond 10 scatters.
        // Their deviation shows four decimals, three from 0,01 (5·10⁻⁴ of
        // the time with ten games).
        static const QRegularExpression million(
            QStringLiteral("^10 parties de 1 000 000 dés\\. Moyenne : (3,\\d{3,4}) lancers ; écart type : 0,\\d{3,4}$"));
        const auto read = million.match(textOf(*dialog, "lblMoyenne"));
        QVERIFY2(read.hasMatch(), qPrintable(textOf(*dialog, "lblMoyenne")));
        QVERIFY2(std::abs(read.captured(1).replace(QLatin1Char(','), QLatin1Char('.')).toDouble() - 3.80) < 0.02,
                 qPrintable(textOf(*dialog, "lblMoyenne")));
        QCOMPARE(stateOf(*window_), before);
    }

    // "Enregistrer les données…" of the dialog's right-click menu writes its
    // table as the .csv file a French spreadsheet opens.
    void savesItsTable()
    {
        open(opener<frm200des>());
        frmRepeter* dialog = openDialog();
        QVERIFY(dialog);
        dialog->setNextSeed(7);
        QTest::mouseClick(dialog->findChild<QRadioButton*>(QStringLiteral("optParties10")), Qt::LeftButton, {},
                          QPoint(8, 8));
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdLancerParties")), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(dialog->finished(), 60000);
        QTemporaryDir folder;
        QString proposed;
        setDataFileAsker([&](QWidget&, const QString& offered, std::function<void(const QString&)> chosen) {
            proposed = offered;
            chosen(folder.filePath(QStringLiteral("parties")));
        });
        dialog->findChild<QAction*>(QStringLiteral("mnuEnregistrerDonnees"))->trigger();
        setDataFileAsker({});
        QVERIFY(proposed.endsWith(QStringLiteral("/kubalia-repeter-200-des.csv")));
        QFile file(folder.filePath(QStringLiteral("parties.csv")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.startsWith("\xef\xbb\xbf" "Partie;Demi-vie mesurée avec 200 dés (lancers)\r\n1;"));
        QVERIFY(bytes.contains("\r\nPente que prédit 1/√N0;-0,5\r\n"));
        // The same seed, the same games: the table is the logic's.
        RepeatStudy study(200, LeavingRule::onFace(6), 10, 7);
        study.advance(std::int64_t{1} << 40);
        QCOMPARE(dialog->table(), QString::fromStdString(repeatTable(study, ",")));
    }
};

QTEST_MAIN(RepeatDialogTest)
#include "repeat_dialog_test.moc"
