// SPDX-License-Identifier: GPL-3.0-or-later
#include "application_setup.h"
#include "controls.h"
#include "dice_board.h"
#include "form.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace kubalia;

class FormsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplication(*qApp); }

    void controlsScaleWithTheWindow()
    {
        Form form(QStringLiteral("frmTest"), QStringLiteral("Essai"), {1500, 1500}, Qt::white);
        QLabel* label = addLabel(form.canvas(), {.name = QStringLiteral("Label1"), .text = QStringLiteral("Bonjour"),
                                                 .rect = {150, 300, 600, 300}, .background = Qt::yellow,
                                                 .font = {QStringLiteral("Arial"), 12}});
        form.show();
        form.canvas().resize(100, 100);
        QCOMPARE(label->geometry(), QRect(10, 20, 40, 20));
        QCOMPARE(label->font().pixelSize(), 16);
        form.canvas().resize(300, 200); // height decides: scale 2
        QCOMPARE(label->geometry(), QRect(20, 40, 80, 40));
        QCOMPARE(label->font().pixelSize(), 32);
        form.canvas().moveTwips(label, {0, 0});
        QCOMPARE(label->geometry(), QRect(0, 0, 80, 40));
    }

    void carriageReturnsShowAsLineBreaks()
    {
        Form form(QStringLiteral("frmTest"), QStringLiteral("Essai"), {1500, 1500}, Qt::white);
        QLabel* label = addLabel(form.canvas(), {.name = QStringLiteral("Label2"), .rect = {0, 0, 1500, 1500}});
        setLabelText(label, QStringLiteral("un\r\rdeux\rtrois"));
        QCOMPARE(label->text(), QStringLiteral("un\n\ndeux\ntrois"));
        QCOMPARE(label->accessibleName(), label->text());
    }

    void coloredButtonShowsItsExactColour()
    {
        Form form(QStringLiteral("frmTest"), QStringLiteral("Essai"), {3000, 3000}, Qt::white);
        QPushButton* button = addButton(form.canvas(), {.name = QStringLiteral("Command1"),
                                                        .text = QStringLiteral("lancer"), .rect = {0, 0, 3000, 3000},
                                                        .face = QColor(0xFF, 0xFF, 0x80)});
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QImage image = button->grab().toImage();
        QCOMPARE(image.pixelColor(image.width() / 4, image.height() - 6), QColor(0xFF, 0xFF, 0x80));
    }

    void lineControlsAreFoundByName()
    {
        Form form(QStringLiteral("frmTest"), QStringLiteral("Essai"), {1500, 1500}, Qt::white);
        form.canvas().addLine(QStringLiteral("Line1(3)"), {0, 10, 20, 30}, Qt::black, 2);
        LineControl* line = form.findChild<LineControl*>(QStringLiteral("Line1(3)"));
        QVERIFY(line);
        QCOMPARE(line->x2(), 20.0);
    }

    void boardExposesEveryCell()
    {
        QAccessible::setActive(true);
        Form form(QStringLiteral("frmTest"), QStringLiteral("Essai"), {3000, 1500}, Qt::white);
        auto* board = new DiceBoard(QStringLiteral("Label1"), QStringLiteral("Label1"), {}, form.canvas());
        board->setCellRects({{0, 0, 300, 300}, {300, 0, 300, 300}, {600, 0, 300, 300}});
        board->setAllCells(QString(), Qt::gray);
        board->setCell(1, QStringLiteral("6"), Qt::magenta);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));

        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(board);
        QVERIFY(face);
        QCOMPARE(face->role(), QAccessible::List);
        QCOMPARE(face->text(QAccessible::Name), QStringLiteral("dés"));
        QCOMPARE(face->childCount(), 3);
        QAccessibleInterface* cell = face->child(1);
        QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("6"));
        QCOMPARE(cell->text(QAccessible::Description), QStringLiteral("dé 2"));
        QCOMPARE(face->indexOfChild(cell), 1);
        QCOMPARE(cell->rect().size(), QSize(20, 20));
        QCOMPARE(board->cellName(1), QStringLiteral("Label1(1)"));
    }
};

QTEST_MAIN(FormsTest)
#include "forms_test.moc"
