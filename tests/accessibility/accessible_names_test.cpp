// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told about every window and dialog of the program:
// each label and button by its visible text, each picture by a description,
// each die cell by its face; at load and after every button has been used.
#include "dice_board.h"
#include "form.h"
#include "navigator.h"
#include "whole_program.h"

#include <QAccessible>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace kubalia;

namespace {

QString accessibleText(QWidget* widget, QAccessible::Text kind)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(kind) : QStringLiteral("(no accessible interface)");
}

// Every mismatch between what is shown and what is told, one line each.
QStringList namesNotMatchingTheScreen(QWidget* window)
{
    QStringList faults;
    const auto fault = [&faults](const QWidget* w, const QString& told, const QString& shown) {
        faults << QStringLiteral("%1: told \"%2\", shows \"%3\"").arg(w->objectName(), told, shown);
    };
    for (QLabel* label : window->findChildren<QLabel*>()) {
        const QString told = accessibleText(label, QAccessible::Name);
        if (!label->pixmap().isNull()) {
            if (told.isEmpty())
                fault(label, told, QStringLiteral("a picture"));
        } else if (told != label->text()) {
            fault(label, told, label->text());
        }
    }
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        const QString shown = QString(button->text()).remove(u'&');
        const QString told = accessibleText(button, QAccessible::Name);
        if (told != shown)
            fault(button, told, shown);
    }
    for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
        const QString told = accessibleText(box, QAccessible::Value);
        if (told != box->text())
            fault(box, told, box->text());
        // A reader that announces the focus names the box (by its text, or
        // by what its text is, as the About window's address).
        if (accessibleText(box, QAccessible::Name).isEmpty())
            fault(box, QString(), box->text());
    }
    for (DiceBoard* board : window->findChildren<DiceBoard*>()) {
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(board);
        if (list->childCount() != board->cellCount()) {
            faults << QStringLiteral("%1: %2 cells told, %3 shown")
                          .arg(board->objectName())
                          .arg(list->childCount())
                          .arg(board->cellCount());
            continue;
        }
        for (int i = 0; i < board->cellCount(); ++i)
            if (list->child(i)->text(QAccessible::Name) != board->cellText(i))
                fault(board, list->child(i)->text(QAccessible::Name), board->cellText(i));
    }
    return faults;
}

QByteArray report(const QString& when, const QStringList& faults)
{
    return (when + QStringLiteral(": ") + faults.join(QStringLiteral("; "))).toUtf8();
}

} // namespace

class AccessibleNamesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        setUpWholeProgram();
        QAccessible::setActive(true);
    }
    void cleanup() { Navigator::instance().closeCurrent(); }

    void mainWindows_data()
    {
        QTest::addColumn<QString>("window");
        for (const QString& name : Navigator::instance().windowNames())
            QTest::addRow("%s", qPrintable(name)) << name;
    }

    // At load, then after each shown and enabled button in turn (until one
    // leaves the window), the names match the screen.
    void mainWindows()
    {
        QFETCH(QString, window);
        QPointer<Form> form = openWindow(window);
        QVERIFY(form);
        const QStringList atLoad = namesNotMatchingTheScreen(form);
        QVERIFY2(atLoad.isEmpty(), report(QStringLiteral("at load"), atLoad));

        QStringList inDialogs;
        ModalCloser closer([&inDialogs](QDialog& dialog) { inDialogs << namesNotMatchingTheScreen(&dialog); });
        const FaultsAfterPress found = pressEveryButton(form, [&form] { return namesNotMatchingTheScreen(form); });
        QVERIFY2(found.faults.isEmpty(), report(QStringLiteral("after ") + found.button, found.faults));
        QVERIFY2(inDialogs.isEmpty(), report(QStringLiteral("in a dialog"), inDialogs));
    }

    // A screen reader in a game of 200 dice: the client area reads as the
    // window; each throw tells its counters with "lancer", as the screen
    // shows them; the end is a notification, and the focus then rests on
    // the window, which tells the end too.
    void throwsAreTold()
    {
        QPointer<Form> form = openWindow(QStringLiteral("frm200des"));
        QVERIFY(form);
        QCOMPARE(accessibleText(&form->canvas(), QAccessible::Name), form->windowTitle());
        auto* lancer = form->findChild<QPushButton*>(QStringLiteral("Command1"));
        auto* throws = form->findChild<QLabel*>(QStringLiteral("lblNbLancer"));
        auto* sixes = form->findChild<QLabel*>(QStringLiteral("lblNb6"));
        auto* end = form->findChild<QLabel*>(QStringLiteral("Label5"));
        QVERIFY(lancer && throws && sixes && end);
        QCOMPARE(accessibleText(lancer, QAccessible::Description), QString());

        for (int throw_ = 1; lancer->isVisible(); ++throw_) {
            QVERIFY(throw_ <= 200);
            lancer->click();
            const QString told = accessibleText(lancer, QAccessible::Description);
            QVERIFY2(told.startsWith(QStringLiteral("Nombre de lancers : %1 ;").arg(throw_)), qPrintable(told));
            QVERIFY2(told.contains(QStringLiteral("Nombre de 6 : ") + sixes->text()), qPrintable(told));
            if (lancer->isVisible())
                QCOMPARE(form->focusWidget(), lancer);
        }
        QAccessibleInterface* notice = QAccessible::queryAccessibleInterface(end);
        QCOMPARE(notice->role(), QAccessible::Notification);
        QCOMPARE(notice->text(QAccessible::Name), QStringLiteral("Il n'y a plus de dés !"));
        QCOMPARE(form->focusWidget(), &form->canvas());
        QVERIFY(accessibleText(&form->canvas(), QAccessible::Description).endsWith(end->text()));

        // R.A.Z.: nothing thrown, nothing to tell.
        form->findChild<QPushButton*>(QStringLiteral("cmdRAZ"))->click();
        QCOMPARE(accessibleText(lancer, QAccessible::Description), QString());
        QCOMPARE(throws->text(), QStringLiteral("0"));
    }

    void dialogs_data() { addDialogRows(); }

    void dialogs()
    {
        QFETCH(QString, dialog);
        QVERIFY(openWindow(QStringLiteral("frmDepart")));
        QStringList faults{QStringLiteral("(not shown)")};
        ModalCloser closer([&faults](QDialog& shown) { faults = namesNotMatchingTheScreen(&shown); });
        QVERIFY(Navigator::instance().showDialog(dialogNamed(dialog).value()));
        QTRY_COMPARE(closer.closed(), QStringList{dialog});
        QVERIFY2(faults.isEmpty(), report(dialog, faults));
    }
};

QTEST_MAIN(AccessibleNamesTest)
#include "accessible_names_test.moc"
