// SPDX-License-Identifier: GPL-3.0-or-later
#include "application_setup.h"
#include "design_style.h"
#include "frmConfirm.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace kubalia;

// Drives the reset confirmation with real key and close events and checks its wording, its focus
// order and the result it closes with. init() shows a fresh dialog before each test and each row
// of the key table, and cleanup() destroys it, so text typed in one case can't reach the next. The
// lookups by object name go through dialog_, so they hold only between those two calls.
class FrmConfirmTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<frmConfirm> dialog_;

    QPushButton* button(const char* name) const { return dialog_->findChild<QPushButton*>(QString::fromLatin1(name)); }
    QLineEdit* textBox() const { return dialog_->findChild<QLineEdit*>(QStringLiteral("Text1")); }

private slots:
    void initTestCase() { setUpApplication(*qApp); }
    void init()
    {
        dialog_ = std::make_unique<frmConfirm>();
        dialog_->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog_.get()));
        // An exposed window need not be the active one, and a widget has the keyboard focus only
        // in the active window.
        QApplication::setActiveWindow(dialog_.get());
    }
    void cleanup() { dialog_.reset(); }

    void showsTheQuestionWithFocusOnOui()
    {
        QCOMPARE(dialog_->windowTitle(), QStringLiteral("R.A.Z ?"));
        QCOMPARE(textBox()->text(), QStringLiteral("Etes-vous sur de vouloir revenir à zéro ?"));
        QVERIFY(!textBox()->isReadOnly());
        QCOMPARE(button("cmdOK")->text(), QStringLiteral("oui"));
        QCOMPARE(button("cmdNo")->text(), QStringLiteral("non"));
        QCOMPARE(dialog_->focusWidget(), button("cmdOK"));
        for (const char* name : {"cmdOK", "cmdNo"}) {
            // QDialog makes its push buttons auto-default unless told otherwise, and Enter in the
            // text box would then press one; the "Enter in the text" row counts on both flags
            // being off.
            QVERIFY(!button(name)->isDefault());
            QVERIFY(!button(name)->autoDefault());
        }
        QCOMPARE(button("cmdOK")->nextInFocusChain(), button("cmdNo"));
    }

    // Keys pressed from the start (focus on "oui"); expected: still open, or
    // closed with the given result.
    void keys_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<bool>("open");
        QTest::addColumn<int>("result");
        QTest::addRow("Enter on oui") << QList<int>{Qt::Key_Return} << false << int(QDialog::Accepted);
        QTest::addRow("keypad Enter on oui") << QList<int>{Qt::Key_Enter} << false << int(QDialog::Accepted);
        QTest::addRow("Enter on non") << QList<int>{Qt::Key_Tab, Qt::Key_Return} << false << int(QDialog::Rejected);
        QTest::addRow("space on non") << QList<int>{Qt::Key_Tab, Qt::Key_Space} << false << int(QDialog::Rejected);
        // QDialog rejects on Escape by itself; here it must stay open. The 0 only fills the
        // column, as keys() compares the result of closed dialogs alone.
        QTest::addRow("Escape") << QList<int>{Qt::Key_Escape} << true << 0;
        QTest::addRow("Escape on non") << QList<int>{Qt::Key_Tab, Qt::Key_Escape} << true << 0;
        QTest::addRow("Enter in the text") << QList<int>{Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Return} << true << 0;
    }
    void keys()
    {
        QFETCH(QList<int>, keys);
        QFETCH(bool, open);
        QFETCH(int, result);
        // The focus is asked for again at each key, since Tab moves it from "oui" to "non", then
        // to the text box.
        for (int key : keys)
            QTest::keyClick(dialog_->focusWidget(), static_cast<Qt::Key>(key));
        QCOMPARE(dialog_->isVisible(), open);
        if (!open)
            QCOMPARE(dialog_->result(), result);
    }

    // The third Tab stop, the question, tells a screen reader its text (as it
    // is edited, too) and shows that it has the focus: the keys went there
    // unseen and unheard.
    void theQuestionIsNamedAndShowsItsFocus()
    {
        QLineEdit* box = textBox();
        const auto name = [box] { return QAccessible::queryAccessibleInterface(box)->text(QAccessible::Name); };
        QCOMPARE(name(), box->text());
        const QImage unfocused = box->grab().toImage();
        QTest::keyClick(dialog_->focusWidget(), Qt::Key_Tab);
        QTest::keyClick(dialog_->focusWidget(), Qt::Key_Tab);
        QCOMPARE(dialog_->focusWidget(), box);
        const QImage focused = box->grab().toImage();
        // The buttons' black focus border runs round the box, away from the
        // text and its cursor (Fusion's own mark was a faint tint of the edge).
        const auto black = [](const QImage& image, int x, int y) { return image.pixelColor(x, y) == kFocusBorder; };
        // The middle of each side, one pixel in from the edge: a box of 200 by 30 gives (100, 1),
        // (1, 15), (100, 28) and (198, 15).
        for (const QPoint& at : {QPoint(focused.width() / 2, 1), QPoint(1, focused.height() / 2),
                                 QPoint(focused.width() / 2, focused.height() - 2), QPoint(focused.width() - 2, focused.height() / 2)}) {
            QVERIFY2(black(focused, at.x(), at.y()), qPrintable(QStringLiteral("no focus border at %1,%2").arg(at.x()).arg(at.y())));
            QVERIFY(!black(unfocused, at.x(), at.y()));
        }
        // Reaching a line edit by Tab selects its whole text, so typing at once would replace the
        // question; End drops the selection first.
        QTest::keyClick(box, Qt::Key_End);
        QTest::keyClicks(box, QStringLiteral(" Oui ?"));
        QCOMPARE(name(), QStringLiteral("Etes-vous sur de vouloir revenir à zéro ? Oui ?"));
    }

    void titleBarCloseActsAsNon()
    {
        // Rejected is 0, which is also a new dialog's result, so -1 goes in first to prove that
        // closing wrote it.
        dialog_->setResult(-1);
        QVERIFY(dialog_->close());
        QCOMPARE(dialog_->result(), int(QDialog::Rejected));
    }
};

QTEST_MAIN(FrmConfirmTest)
#include "frmConfirm_test.moc"
