// SPDX-License-Identifier: GPL-3.0-or-later
#include "application_setup.h"
#include "dice_board.h"
#include "frmalea100des.h"
#include "frmalea100deshisto.h"
#include "frmalea1de.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTest>

using namespace kubalia;

// Ctrl+C in each randomness window copies the window's own table; the sixes
// chart's statistics are the texts it shows, in the user's locale.
class RandomnessCopyTest : public QObject {
    Q_OBJECT

private:
    // Shared by the windows of all the tests and declared here so that they outlive each window,
    // which is local to its test.
    Module1 shared_;
    Random rng_{11};
    SixesChartMemory memory_;

    // Returns what Ctrl+C put on the clipboard, going through a real key press so that the
    // window's shortcut is tested too.
    static QString copy(QWidget& window)
    {
        window.activateWindow(); // shortcuts go to the active window only
        // A readable marker is returned in place of a table, so the caller's comparison fails with
        // the cause in its message.
        if (!QTest::qWaitForWindowActive(&window))
            return QStringLiteral("(window never active)");
        QTest::keyClick(&window, Qt::Key_C, Qt::ControlModifier);
        return QApplication::clipboard()->text();
    }
    static void click(QWidget& window, const char* name)
    {
        // Buttons are found by object name, so renaming one in a window breaks the tests that
        // click it.
        QTest::mouseClick(window.findChild<QPushButton*>(QString::fromLatin1(name)), Qt::LeftButton);
    }

private slots:
    void initTestCase()
    {
        setUpApplication(*qApp);
        // With the clock held still, reseeding gives the same draws on each run.
        rng_.setClock([] { return std::uint64_t{1'700'000'000}; });
    }
    // Runs after each test and each data row, so the default locale set by sixesChart() does not
    // leak into the next one.
    void cleanup() { QLocale::setDefault(QLocale(QLocale::French, QLocale::France)); }

    void oneDie()
    {
        frmalea1de window(shared_, rng_);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Before any throw: every face counted 0 times.
        QCOMPARE(copy(window), QStringLiteral("Face\tEffectif\n1\t0\n2\t0\n3\t0\n4\t0\n5\t0\n6\t0\nTotal\t0\n"));
    }

    void hundredDice()
    {
        frmalea100des window(shared_, rng_);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        click(window, "Command1");
        // The copy holds what the window shows: each die's face in board
        // order, then the count under each face.
        QString shown = QStringLiteral("Dé\tFace\n");
        // Cells are numbered from 0 on the board, but dice from 1 in the copied table.
        for (int cell = 0; cell < 100; ++cell)
            shown += QStringLiteral("%1\t%2\n").arg(cell + 1).arg(window.board().cellText(cell));
        // The leading line break leaves an empty line between the two tables.
        shown += QStringLiteral("\nFace\tEffectif\n");
        // The labels count from 0: lblNbobtenu(0) holds the count of face 1.
        for (int face = 1; face <= 6; ++face)
            shown += QStringLiteral("%1\t%2\n")
                         .arg(face)
                         .arg(window.findChild<QLabel*>(QStringLiteral("lblNbobtenu(%1)").arg(face - 1))->text());
        QCOMPARE(copy(window), shown);
    }

    void sixesChart_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QChar>("separator");
        QTest::addRow("French") << QLocale(QLocale::French, QLocale::France) << QChar(u',');
        QTest::addRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << QChar(u'.');
    }
    void sixesChart()
    {
        QFETCH(QLocale, locale);
        QFETCH(QChar, separator);
        // Set before the window is built, so that all the texts it formats already use this
        // locale.
        QLocale::setDefault(locale);
        frmalea100deshisto window(shared_, rng_, memory_);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        click(window, "Command2");
        // Dropping empty parts removes the piece after a final line break, so the rows can be
        // counted from the end below.
        const QStringList rows = copy(window).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        const QString mean = window.findChild<QLabel*>(QStringLiteral("lblmoyenne"))->text();
        // Makes sure the mean really shows a decimal separator, otherwise the comparison could not
        // tell the two locales apart.
        QVERIFY(mean.contains(separator));
        QCOMPARE(rows.at(rows.size() - 3), QStringLiteral("Moyenne\t") + mean);
        QCOMPARE(rows.at(rows.size() - 1),
                 QStringLiteral("Ecart type\t") + window.findChild<QLabel*>(QStringLiteral("lblecarttype"))->text());
        int throws = 0;
        // Row 0 is skipped as the heading. The second column of the next 40 rows must add up to
        // the 20 throws of the series.
        for (int k = 1; k <= 40; ++k)
            throws += rows.at(k).section(QLatin1Char('\t'), 1).toInt();
        QCOMPARE(throws, 20);
    }
};

QTEST_MAIN(RandomnessCopyTest)
#include "randomness_copy_test.moc"
