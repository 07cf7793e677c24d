// SPDX-License-Identifier: GPL-3.0-or-later
// The whole program from the keyboard: F11 in every main window, every menu
// access key, and Tab through the buttons in the order the windows give.
#include "form.h"
#include "module1.h"
#include "navigator.h"
#include "whole_program.h"

#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace kubalia;

namespace {

struct MenuPath {
    int menu;
    int entry;
};

QList<QAction*> menusOf(Form& form)
{
    return form.menuBar()->actions();
}

QList<QAction*> entriesOf(QAction* menu)
{
    QList<QAction*> entries;
    for (QAction* entry : menu->menu()->actions())
        if (!entry->isSeparator())
            entries << entry;
    return entries;
}

// The key that the "&" of a caption marks, or 0 when it marks none.
int accessKey(const QString& caption)
{
    const QKeySequence mnemonic = QKeySequence::mnemonic(caption);
    return mnemonic.isEmpty() ? 0 : mnemonic[0].key();
}

QString focusName()
{
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QStringLiteral("(none)");
}

// Tab from the focused control `count` times, naming each control reached.
QStringList tabThrough(QWidget* window, int count)
{
    QStringList reached{focusName()};
    for (int i = 1; i < count; ++i) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window, Qt::Key_Tab);
        reached << focusName();
    }
    return reached;
}

// A window or dialog whose design gives a focus order: the controls that
// Tab reaches, from the one that has the focus first, all the way round.
// `throwFirst` names a button that brings every listed control on screen.
struct TabOrderCase {
    const char* window;
    bool dialog;
    const char* throwFirst;
    QStringList order;
};

const TabOrderCase kTabOrders[] = {
    {"frmDepart", false, nullptr,
     {"cmdLancer", "Picture1(0)", "cmdfin", "cmdinfo", "cmdApropos", "Command1", "Command2"}},
    {"frmalea1de", false, "Command1", {"Command1", "Command2", "cmdRAZ"}},
    {"frmConfirm", true, nullptr, {"cmdOK", "cmdNo", "Text1"}},
};

} // namespace

class KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setUpWholeProgram(); }
    void cleanup() { Navigator::instance().closeCurrent(); }

    void fullScreenKey_data()
    {
        QTest::addColumn<QString>("window");
        for (const QString& name : Navigator::instance().windowNames())
            QTest::addRow("%s", qPrintable(name)) << name;
    }

    // F11 shows the window full screen and back, and changes nothing else.
    void fullScreenKey()
    {
        QFETCH(QString, window);
        QPointer<Form> form = openWindow(window);
        QVERIFY(form);
        const bool maximised = form->isMaximized();
        const QStringList before = visibleState(form);
        const Module1 shared = module1();

        QTest::keyClick(form, Qt::Key_F11);
        QTRY_VERIFY(form->isFullScreen());
        QCOMPARE(form->windowHandle()->visibility(), QWindow::FullScreen);
        QCOMPARE(visibleState(form), before);

        QTest::keyClick(form, Qt::Key_F11);
        QTRY_VERIFY(!form->isFullScreen());
        QCOMPARE(form->isMaximized(), maximised);
        QCOMPARE(visibleState(form), before);
        QCOMPARE(module1().NbLancer, shared.NbLancer);
        QCOMPARE(module1().Nb6, shared.Nb6);
        QCOMPARE(Navigator::instance().current(), form.data());
    }

    void menuAccessKeys_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("menu");
        QTest::addColumn<int>("entry");
        for (const QString& name : Navigator::instance().windowNames()) {
            Form* form = Navigator::instance().switchTo(name);
            const QList<QAction*> menus = menusOf(*form);
            for (int m = 0; m < menus.size(); ++m) {
                const QList<QAction*> entries = entriesOf(menus[m]);
                for (int e = 0; e < entries.size(); ++e)
                    QTest::addRow("%s %s > %s", qPrintable(name), qPrintable(menus[m]->text()),
                                  qPrintable(entries[e]->text()))
                        << name << m << e;
            }
            Navigator::instance().closeCurrent();
        }
    }

    // Alt and the menu's key opens the menu; the entry's key then runs it.
    // Entries without a key of their own are reached with the arrow keys.
    void menuAccessKeys()
    {
        QFETCH(QString, window);
        QFETCH(int, menu);
        QFETCH(int, entry);
        QPointer<Form> form = openWindow(window);
        QVERIFY(form);
        QAction* menuAction = menusOf(*form)[menu];
        QAction* entryAction = entriesOf(menuAction)[entry];
        const int menuKey = accessKey(menuAction->text());
        const int entryKey = accessKey(entryAction->text());
        QVERIFY2(menuKey, qPrintable(menuAction->text() + QStringLiteral(" has no access key")));

        QTest::keyClick(form, static_cast<Qt::Key>(menuKey), Qt::AltModifier);
        QPointer<QMenu> opened = menuAction->menu();
        QTRY_VERIFY(opened->isVisible());
        if (!entryKey) {
            // An entry the design gives no key: the arrows reach it, Enter runs it.
            QSignalSpy triggered(entryAction, &QAction::triggered);
            ModalCloser closer;
            for (int i = 0; i < 2 * entriesOf(menuAction).size() && opened->activeAction() != entryAction; ++i)
                QTest::keyClick(opened, Qt::Key_Down);
            QCOMPARE(opened->activeAction(), entryAction);
            QTest::keyClick(opened, Qt::Key_Return);
            QCOMPARE(triggered.count(), 1);
            return;
        }
        // Entries sharing a key ("&Aide" and "&A Propos"): each press moves
        // to the next of them and Enter runs the one reached; a key of its
        // own runs its entry at once.
        int sharing = 0;
        for (QAction* other : entriesOf(menuAction))
            sharing += accessKey(other->text()) == entryKey;
        QSignalSpy triggered(entryAction, &QAction::triggered);
        ModalCloser closer;
        QTest::keyClick(opened, static_cast<Qt::Key>(entryKey));
        if (sharing > 1) {
            for (int i = 1; i < sharing && opened->activeAction() != entryAction; ++i)
                QTest::keyClick(opened, static_cast<Qt::Key>(entryKey));
            QCOMPARE(triggered.count(), 0);
            QCOMPARE(opened->activeAction(), entryAction);
            QTest::keyClick(opened, Qt::Key_Return);
        }
        QCOMPARE(triggered.count(), 1);
    }

    void tabOrder_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < static_cast<int>(std::size(kTabOrders)); ++i) {
            const TabOrderCase& c = kTabOrders[i];
            const QString name = QString::fromLatin1(c.window);
            const bool registered = c.dialog ? Navigator::instance().hasDialog(name)
                                             : Navigator::instance().hasWindow(name);
            if (registered)
                QTest::addRow("%s", c.window) << i;
        }
    }

    // Tab visits the controls in the designed order and comes back round.
    void tabOrder()
    {
        QFETCH(int, index);
        const TabOrderCase& c = kTabOrders[index];
        const QString name = QString::fromLatin1(c.window);
        QStringList expected = c.order;
        expected << c.order.first();
        if (c.dialog) {
            QStringList reached;
            ModalCloser closer([&](QDialog& dialog) {
                if (QTest::qWaitForWindowActive(&dialog))
                    reached = tabThrough(&dialog, int(expected.size()));
            });
            Navigator::instance().showDialog(name);
            QCOMPARE(closer.closed(), QStringList{name});
            QCOMPARE(reached, expected);
            return;
        }
        QPointer<Form> form = openWindow(name);
        QVERIFY(form);
        if (c.throwFirst) {
            QTest::mouseClick(form->findChild<QPushButton*>(QString::fromLatin1(c.throwFirst)), Qt::LeftButton);
            for (const QString& control : c.order)
                QTRY_VERIFY2(form->findChild<QWidget*>(control)->isVisible(), qPrintable(control));
            form->findChild<QWidget*>(c.order.first())->setFocus();
        }
        QCOMPARE(tabThrough(form, int(expected.size())), expected);
    }
};

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
