// SPDX-License-Identifier: GPL-3.0-or-later
#include "application_setup.h"
#include "frmalea100des.h"
#include "frmalea100deshisto.h"
#include "frmalea1de.h"
#include "randomness_tables.h"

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
    Module1 shared_;
    Random rng_{11};
    SixesChartMemory memory_;

    static QString copy(QWidget& window)
    {
        window.activateWindow(); // shortcuts go to the active window only
        if (!QTest::qWaitForWindowActive(&window))
            return QStringLiteral("(window never active)");
        QTest::keyClick(&window, Qt::Key_C, Qt::ControlModifier);
        return QApplication::clipboard()->text();
    }
    static void click(QWidget& window, const char* name)
    {
        QTest::mouseClick(window.findChild<QPushButton*>(QString::fromLatin1(name)), Qt::LeftButton);
    }

private slots:
    void initTestCase()
    {
        setUpApplication(*qApp);
        rng_.setClock([] { return std::uint64_t{1'700'000'000}; });
    }
    void cleanup() { QLocale::setDefault(QLocale(QLocale::French, QLocale::France)); }

    void oneDie()
    {
        frmalea1de window(shared_, rng_);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(copy(window), QString::fromStdString(oneDieTable(window.game())));
        QVERIFY(copy(window).endsWith(QStringLiteral("Total\t0\n")));
    }

    void hundredDice()
    {
        frmalea100des window(shared_, rng_);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        click(window, "Command1");
        const QString text = copy(window);
        QCOMPARE(text, QString::fromStdString(hundredDiceTable(window.dice())));
        QCOMPARE(text.section(QLatin1Char('\n'), 1, 1), QStringLiteral("1\t%1").arg(window.dice().face(1)));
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
        QLocale::setDefault(locale);
        frmalea100deshisto window(shared_, rng_, memory_);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        click(window, "Command2");
        const QStringList rows = copy(window).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        const QString mean = window.findChild<QLabel*>(QStringLiteral("lblmoyenne"))->text();
        QVERIFY(mean.contains(separator));
        QCOMPARE(rows.at(rows.size() - 3), QStringLiteral("Moyenne\t") + mean);
        QCOMPARE(rows.at(rows.size() - 1),
                 QStringLiteral("Ecart type\t") + window.findChild<QLabel*>(QStringLiteral("lblecarttype"))->text());
        int throws = 0;
        for (int k = 1; k <= 40; ++k)
            throws += rows.at(k).section(QLatin1Char('\t'), 1).toInt();
        QCOMPARE(throws, 20);
    }
};

QTEST_MAIN(RandomnessCopyTest)
#include "randomness_copy_test.moc"
