// SPDX-License-Identifier: GPL-3.0-or-later
#include "application_setup.h"
#include "dice_board.h"
#include "frmalea100des.h"
#include "frmalea1de.h"
#include "module1.h"
#include "navigator.h"
#include "random.h"
#include "shell_windows.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace kubalia;

// Leaving, reopening and dialogs around a roll of the one-die and
// hundred-dice windows, driven through the program's window switches.
class ThrowWindowsNavigationTest : public QObject {
    Q_OBJECT

private:
    // Filled by the dialog factories in the order in which dialogs are opened, and emptied by
    // cleanup() so that each test sees only its own.
    QStringList dialogsShown_;

    Navigator& nav() { return Navigator::instance(); }
    Form* current() { return nav().current(); }
    int openMainWindows() const
    {
        int count = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            count += qobject_cast<Form*>(w) && w->isVisible();
        return count;
    }
    // Carries out pending deleteLater() calls at once instead of waiting for the event loop.
    void deleteClosedWindows() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    // Plays the rest of the roll by calling tick() directly, without waiting for the timer. It
    // does nothing when no roll is under way.
    void finishRoll(frmalea1de* window)
    {
        while (window->game().state() == OneDieState::Rolling)
            window->tick();
    }

private slots:
    void initTestCase()
    {
        setUpApplication(*qApp);
        nav().setQuitOnEnd(false);
        registerShellWindows(nav());
        // These windows work on the program's own module1() and sharedRandom(), so the throw
        // counter passes from one test to the next unless a window resets it.
        nav().registerWindow(WindowId::frmalea1de, [] { return new frmalea1de(module1(), sharedRandom()); }, true);
        nav().registerWindow(WindowId::frmalea100des, [] { return new frmalea100des(module1(), sharedRandom()); },
                             true);
        // Stand-ins that record the switch or the dialog without a window of their own.
        nav().registerWindow(
            WindowId::frmalea100deshisto,
            [] { return new Form(QStringLiteral("frmalea100deshisto"), QString(), {1000, 1000}, Qt::white); }, true);
        // The name is captured by value, because the loop variable is gone by the time a dialog is
        // opened.
        for (const QString& name : {QStringLiteral("frmAidealea"), QStringLiteral("frmApropos")})
            nav().registerDialog(dialogNamed(name).value(), [this, name](QWidget* parent) {
                dialogsShown_ << name;
                auto* dialog = new QDialog(parent);
                // Accepts the dialog as soon as an event loop runs, so that a modal dialog closes
                // by itself instead of holding up the test.
                QTimer::singleShot(0, dialog, &QDialog::accept);
                return dialog;
            });
    }
    void cleanup()
    {
        nav().closeCurrent();
        deleteClosedWindows();
        dialogsShown_.clear();
    }

    void startWindowOpensTheOneDieWindow()
    {
        // Any value other than 0 would do: it shows that opening the one-die window resets the
        // counter.
        module1().NbLancer = 9;
        nav().switchTo(WindowId::frmDepart);
        QTest::mouseClick(current()->findChild<QPushButton*>(QStringLiteral("Command2")), Qt::LeftButton);
        QCOMPARE(current()->objectName(), QStringLiteral("frmalea1de"));
        QVERIFY(current()->isMaximized());
        QCOMPARE(module1().NbLancer, 0);
        deleteClosedWindows();
        QCOMPARE(openMainWindows(), 1);
    }

    // A roll cut short by leaving: the timer stops with the window, no tick
    // reaches it afterwards and the throw is never counted.
    void leavingDuringARollStopsTheTimer_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("target");
        // An empty entry stands for the keyboard shortcut; the other rows name the menu action to
        // trigger.
        QTest::addRow("Ctrl+S") << "" << "frmalea100des";
        QTest::addRow("next") << "mnuSuite" << "frmalea100des";
        QTest::addRow("quit") << "mnuFichierQuitter" << "frmDepart";
        QTest::addRow("to 100") << "mnuNbrde100" << "frmalea100des";
        QTest::addRow("to chart") << "mnualeahisto" << "frmalea100deshisto";
    }
    void leavingDuringARollStopsTheTimer()
    {
        QFETCH(QString, entry);
        QFETCH(QString, target);
        QPointer<frmalea1de> window = qobject_cast<frmalea1de*>(nav().switchTo(WindowId::frmalea1de));
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window.data()));
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
        // One tick leaves the roll well short of its end, so the window is left in the middle of
        // it.
        window->tick();
        QPointer<QTimer> timer = window->findChild<QTimer*>(QStringLiteral("Timer1"));
        QVERIFY(timer->isActive());

        if (entry.isEmpty()) {
            // Qt delivers a shortcut only to the active window, so the window is activated before
            // the key is sent.
            QApplication::setActiveWindow(window);
            QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier);
        } else {
            window->findChild<QAction*>(entry)->trigger();
        }
        QCOMPARE(current()->objectName(), target);
        // Checked before the deletion below: the closed window still exists here, and its timer
        // must already be stopped rather than merely die with it.
        QVERIFY(timer && !timer->isActive());
        deleteClosedWindows();
        QVERIFY(window.isNull());
        QVERIFY(timer.isNull());
        QTest::qWait(100); // where the roll's remaining ticks would have fired
        QCOMPARE(module1().NbLancer, 0);
        QCOMPARE(openMainWindows(), 1);
    }

    void dialogDuringARollLetsTheThrowEnd()
    {
        auto* window = qobject_cast<frmalea1de*>(nav().switchTo(WindowId::frmalea1de));
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
        window->findChild<QAction*>(QStringLiteral("mnuAideAide"))->trigger();
        // The factory has run by the time the trigger returns, while the one-die window is still
        // current and its roll unfinished.
        QCOMPARE(dialogsShown_, QStringList{QStringLiteral("frmAidealea")});
        QCOMPARE(current(), window);
        finishRoll(window);
        QCOMPARE(module1().NbLancer, 1);
        QVERIFY(window->findChild<QPushButton*>(QStringLiteral("Command2"))->isVisible());
    }

    void reopeningStartsAfresh()
    {
        auto* one = qobject_cast<frmalea1de*>(nav().switchTo(WindowId::frmalea1de));
        QTest::mouseClick(one->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
        finishRoll(one);
        QCOMPARE(module1().NbLancer, 1);

        // Each switch below builds a new window, so the pointer is fetched from current() again
        // every time. The old one must not be used once its window has been replaced.
        one->findChild<QAction*>(QStringLiteral("mnuSuite"))->trigger();
        auto* hundred = qobject_cast<frmalea100des*>(current());
        QVERIFY(hundred);
        QTest::mouseClick(hundred->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
        QVERIFY(!hundred->board().cellText(0).isEmpty());

        hundred->findChild<QAction*>(QStringLiteral("mnu1des"))->trigger();
        one = qobject_cast<frmalea1de*>(current());
        QVERIFY(one);
        // The counter was 1 before the switch, so the 0 comes from reopening the window.
        QCOMPARE(module1().NbLancer, 0);
        QCOMPARE(one->findChild<QLabel*>(QStringLiteral("Label1(0)"))->text(), QStringLiteral("?"));

        one->findChild<QAction*>(QStringLiteral("mnuNbrde100"))->trigger();
        hundred = qobject_cast<frmalea100des*>(current());
        QVERIFY(hundred);
        // The earlier hundred-dice window had a face in its first cell, so an empty board shows
        // that nothing was carried over.
        for (int i = 0; i < 100; ++i)
            QVERIFY(hundred->board().cellText(i).isEmpty());
        deleteClosedWindows();
        QCOMPARE(openMainWindows(), 1);
    }
};

QTEST_MAIN(ThrowWindowsNavigationTest)
#include "frmalea1de_navigation_test.moc"
