// SPDX-License-Identifier: GPL-3.0-or-later
#include "application_setup.h"
#include "dice_board.h"
#include "frmalea100des.h"
#include "graphic_controls.h"
#include "system_colors.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace kubalia;

// Drives the hundred-dice window through its own button, labels and board, and checks what it
// shows on opening and after throws. init() builds a new window on shared_ and rng_ before each
// test and cleanup() destroys it. The tests do not put rng_ back to its seed, so they never expect
// particular faces: they recount the dice on the board and compare the result with the counters
// the window displays.
class Frmalea100desTest : public QObject {
    Q_OBJECT

private:
    Module1 shared_;
    Random rng_{2027};
    // Declared after shared_ and rng_, on which the window is built, so that it is also destroyed
    // before them.
    std::unique_ptr<frmalea100des> window_;

    QLabel* label(const QString& name) const { return window_->findChild<QLabel*>(name); }
    QString count(int k) const { return label(QStringLiteral("lblNbobtenu(%1)").arg(k))->text(); }
    // isVisibleTo() tells whether the label itself is hidden within the window, whatever the state
    // of the window on the screen.
    bool totalShown() const { return label(QStringLiteral("lblTotal"))->isVisibleTo(window_.get()); }

private slots:
    void initTestCase() { setUpApplication(*qApp); }
    void init()
    {
        // Done before the window is built, so that the 0 that opensCleared() finds in Nb6 must
        // come from the opening.
        shared_ = {};
        shared_.Nb6 = 17; // left by a decay window
        window_ = std::make_unique<frmalea100des>(shared_, rng_);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }
    void cleanup() { window_.reset(); }

    void opensCleared()
    {
        QCOMPARE(window_->windowTitle(), QStringLiteral("Lancer des dés : avec 100 dés"));
        QCOMPARE(shared_.Nb6, 0);
        const DiceBoard& board = window_->board();
        QCOMPARE(board.cellCount(), 100);
        for (int i = 0; i < 100; ++i) {
            QVERIFY(board.cellText(i).isEmpty());
            QCOMPARE(board.cellColor(i), buttonFace());
        }
        for (int k = 0; k < 6; ++k)
            QCOMPARE(count(k), QStringLiteral("0"));
        QVERIFY(!totalShown());
        QCOMPARE(label(QStringLiteral("lblTotal"))->text(), QStringLiteral("total = 100"));
        QCOMPARE(label(QStringLiteral("Label2(2)"))->text(),
                 QStringLiteral("et surtout combien de dés affichent un \"6\" ?"));
        QCOMPARE(label(QStringLiteral("lblnb6(5)"))->palette().color(QPalette::Window), QColor(0xFF, 0x00, 0xFF));
        for (int k = 0; k < 4; ++k) {
            const LineControl* line = window_->canvas().line(QStringLiteral("Line1(%1)").arg(k));
            QVERIFY(line && line->isVisible());
            QCOMPARE(line->color(), QColor(0xFF, 0x00, 0xFF));
            QCOMPARE(line->width(), 3.0);
        }
    }

    void cellsOnTheGrid_data()
    {
        QTest::addColumn<int>("cell");
        QTest::addColumn<double>("left");
        QTest::addColumn<double>("top");
        QTest::addRow("first") << 0 << 90.0 << 1260.0;
        QTest::addRow("end of the first row") << 19 << 11520.0 << 1260.0;
        QTest::addRow("start of the second row") << 20 << 90.0 << 1815.0;
        // Cell 47 is row 2, column 7 with 20 cells to a row. Twenty columns between 90 and 11520
        // leave 19 gaps of 11430 / 19, and rows are 555 apart, so its top is 1260 + 2 * 555 =
        // 2370.
        QTest::addRow("middle") << 47 << 90 + 7 * 11430.0 / 19 << 2370.0;
        QTest::addRow("last") << 99 << 11520.0 << 3480.0;
    }
    void cellsOnTheGrid()
    {
        QFETCH(int, cell);
        QFETCH(double, left);
        QFETCH(double, top);
        const QRectF r = window_->board().cellRect(cell);
        QCOMPARE(r.left(), left);
        QCOMPARE(r.top(), top);
        QCOMPARE(r.size(), QSizeF(435, 435));
        QCOMPARE(window_->board().cellName(cell), QStringLiteral("Label1(%1)").arg(cell));
    }

    void eachThrowShowsAndCountsEveryDie_data()
    {
        QTest::addColumn<int>("throws");
        QTest::addRow("first throw") << 1;
        // Counters that went on adding from throw to throw would pass with one throw, but would
        // add up to 300 here instead of 100.
        QTest::addRow("third throw") << 3;
    }
    void eachThrowShowsAndCountsEveryDie()
    {
        QFETCH(int, throws);
        QPushButton* lancer = window_->findChild<QPushButton*>(QStringLiteral("Command1"));
        // Nothing is awaited after the clicks: a throw has to be complete when the button's
        // handler returns.
        for (int t = 0; t < throws; ++t)
            QTest::mouseClick(lancer, Qt::LeftButton);

        const DiceBoard& board = window_->board();
        std::array<int, 6> onBoard{};
        int magenta = 0;
        for (int i = 0; i < 100; ++i) {
            const QString face = board.cellText(i);
            // Also guards the index below, since a failed check leaves the test before onBoard is
            // touched.
            QVERIFY2(face.size() == 1 && face[0] >= u'1' && face[0] <= u'6', qPrintable(face));
            ++onBoard[static_cast<std::size_t>(face.toInt() - 1)];
            const bool six = face == QLatin1String("6");
            QCOMPARE(board.cellColor(i), six ? QColor(0xFF, 0x00, 0xFF) : QColor(0xC0, 0xC0, 0xC0));
            magenta += board.cellColor(i) == QColor(0xFF, 0x00, 0xFF);
        }
        int sum = 0;
        for (int k = 0; k < 6; ++k) {
            QCOMPARE(count(k), QString::number(onBoard[static_cast<std::size_t>(k)])); // this throw only
            sum += count(k).toInt();
        }
        QCOMPARE(sum, 100);
        QCOMPARE(count(5), QString::number(magenta));
        QVERIFY(totalShown());
        QVERIFY(lancer->isEnabled());
        // However many sixes came up, the shared counter keeps the 0 it got at opening.
        QCOMPARE(shared_.Nb6, 0);
    }
};

QTEST_MAIN(Frmalea100desTest)
#include "frmalea100des_test.moc"
