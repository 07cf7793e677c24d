// SPDX-License-Identifier: GPL-3.0-or-later
#include "application_setup.h"
#include "frmConfirm.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace kubalia;

// Checks the yes/no confirmation dialog as a keyboard user meets it: its texts, its starting
// focus, the keys that close it and the result it leaves. Every test and every data row gets a new
// dialog, shown and activated first, since key handling depends on where the focus is. The key
// test is driven by a table that gives the keys to press and the expected outcome.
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
        // Keyboard focus belongs to the active window, so the dialog is activated before a test
        // sends keys or reads the focus.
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
            // QDialog presses its default button when Enter is typed elsewhere in the dialog. With
            // no default, Enter in the text box leaves it open.
            QVERIFY(!button(name)->isDefault());
            QVERIFY(!button(name)->autoDefault());
        }
        QCOMPARE(button("cmdOK")->nextInFocusChain(), button("cmdNo"));
    }

    // Keys pressed from the start (focus on "oui"); expected: still open, or
    // closed with the given result.
    void keys_data()
    {
        // Column names and types must match the QFETCH calls in keys().
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<bool>("open");
        QTest::addColumn<int>("result");
        QTest::addRow("Enter on oui") << QList<int>{Qt::Key_Return} << false << int(QDialog::Accepted);
        QTest::addRow("keypad Enter on oui") << QList<int>{Qt::Key_Enter} << false << int(QDialog::Accepted);
        QTest::addRow("Enter on non") << QList<int>{Qt::Key_Tab, Qt::Key_Return} << false << int(QDialog::Rejected);
        QTest::addRow("space on non") << QList<int>{Qt::Key_Tab, Qt::Key_Space} << false << int(QDialog::Rejected);
        // For rows that stay open the result is only a filler; keys() does not compare it.
        QTest::addRow("Escape") << QList<int>{Qt::Key_Escape} << true << 0;
        QTest::addRow("Escape on non") << QList<int>{Qt::Key_Tab, Qt::Key_Escape} << true << 0;
        // Two Tabs lead from "oui" through "non" to the text box.
        QTest::addRow("Enter in the text") << QList<int>{Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Return} << true << 0;
    }
    void keys()
    {
        QFETCH(QList<int>, keys);
        QFETCH(bool, open);
        QFETCH(int, result);
        // The focus widget is looked up again for each key, because a Tab moves it: in {Tab,
        // Return} the Return goes to "non".
        for (int key : keys)
            QTest::keyClick(dialog_->focusWidget(), static_cast<Qt::Key>(key));
        QCOMPARE(dialog_->isVisible(), open);
        if (!open)
            QCOMPARE(dialog_->result(), result);
    }

    void titleBarCloseActsAsNon()
    {
        // -1 is neither Accepted (1) nor Rejected (0), so the result checked below can only come
        // from closing. Without it, a result of 0 left from the start would pass unnoticed.
        dialog_->setResult(-1);
        QVERIFY(dialog_->close());
        QCOMPARE(dialog_->result(), int(QDialog::Rejected));
    }
};

QTEST_MAIN(FrmConfirmTest)
#include "frmConfirm_test.moc"
