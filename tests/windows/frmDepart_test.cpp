// SPDX-License-Identifier: GPL-3.0-or-later
#include "all_windows.h"
#include "application_setup.h"
#include "form.h"
#include "module1.h"
#include "navigator.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QDialog>
#include <QTest>
#include <QTimer>

using namespace kubalia;

// Drives the start window through the shared Navigator with real clicks and keys, and checks what
// the user then sees. Before each test or data row, init opens a new frmDepart; afterwards cleanup
// closes whatever is current and flushes deferred deletions. The tests share that one Navigator
// and the counters in module1(), so each must leave no window or dialog behind. The helpers look
// widgets up by object name in the current window, so button() needs one to be open.
class FrmDepartTest : public QObject {
    Q_OBJECT

private:
    Navigator& nav() { return Navigator::instance(); }
    int openMainWindows() const
    {
        // Each test adds 0 or 1, so a hidden Form still awaiting deletion is not counted.
        int count = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            count += qobject_cast<Form*>(w) && w->isVisible();
        return count;
    }
    QPushButton* button(const char* name) const
    {
        return Navigator::instance().current()->findChild<QPushButton*>(QString::fromLatin1(name));
    }

private slots:
    void initTestCase()
    {
        setUpApplication(*qApp);
        // Two tests below end the program, and the ones after them still need the application
        // running.
        nav().setQuitOnEnd(false);
        registerAllWindows(nav());
    }
    void init()
    {
        nav().switchTo(WindowId::frmDepart);
        QVERIFY(QTest::qWaitForWindowExposed(nav().current()));
    }
    void cleanup()
    {
        nav().closeCurrent();
        // deleteLater() waits for an event loop, so the deletions are forced here; otherwise old
        // windows could live on into the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void startWindowTexts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addRow("decay") << "cmdLancer" << "2- Décroissance du nombre de dés";
        QTest::addRow("randomness") << "Command2" << "1- Caractère aléatoire du lancer de dés";
        QTest::addRow("comparison") << "Command1" << "3- Comparaison de divers dés";
        QTest::addRow("end") << "cmdfin" << "FIN";
        QTest::addRow("information") << "cmdinfo" << "Informations et configuration";
        QTest::addRow("about") << "cmdApropos" << "À propos du logiciel";
    }
    void startWindowTexts()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        // The temporary byte array lasts until the end of this statement, long enough for button()
        // to copy the name.
        QPushButton* b = button(name.toLatin1().constData());
        QVERIFY(b);
        QCOMPARE(b->text(), text);
        QCOMPARE(b->cursor().shape(), Qt::UpArrowCursor);
    }

    void opensWithFocusOnDecay()
    {
        Form* start = nav().current();
        QCOMPARE(start->windowTitle(), QStringLiteral("Bienvenue dans \"Kubalia\""));
        QCOMPARE(start->findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("Kubalia"));
        QVERIFY(start->menuBar()->actions().isEmpty());
        const QLabel* picture = start->findChild<QLabel*>(QStringLiteral("Picture1(0)"));
        QCOMPARE(picture->pixmap().size(), QSize(320, 240));
        QVERIFY(!start->windowIcon().isNull());
        QApplication::setActiveWindow(start);
        // Activation can arrive late, so the focus is polled rather than read once.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(button("cmdLancer")));
        QCOMPARE(openMainWindows(), 1);
    }

    void tabFollowsTheDesignOrder()
    {
        QApplication::setActiveWindow(nav().current());
        QTRY_VERIFY(button("cmdLancer")->hasFocus());
        // The design's order, less the picture: a stop there did nothing.
        const char* order[] = {"cmdfin", "cmdinfo", "cmdApropos", "Command1", "Command2", "cmdLancer"};
        // Focus starts on cmdLancer, so six Tabs make the full circle and the last one comes back
        // to it.
        for (const char* name : order) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(name));
        }
    }

    void finEndsTheProgram()
    {
        QSignalSpy ended(&nav(), &Navigator::programEnded);
        QTest::mouseClick(button("cmdfin"), Qt::LeftButton);
        QCOMPARE(ended.count(), 1);
        QVERIFY(!nav().current());
        QCOMPARE(openMainWindows(), 0);
    }

    void toDecayAndBackLeavesOneWindow()
    {
        // Repeating the trip shows leftovers: a window not closed in round 0 would make the count
        // 2, and a throw count not reset would start round 1 at 1 instead of 0.
        for (int round = 0; round < 3; ++round) {
            QTest::mouseClick(button("cmdLancer"), Qt::LeftButton);
            Form* decay = nav().current();
            QCOMPARE(decay->objectName(), QStringLiteral("frm200des"));
            QVERIFY(decay->isMaximized());
            QCOMPARE(module1().NbLancer, 0);
            QTest::mouseClick(decay->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
            QCOMPARE(module1().NbLancer, 1);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCOMPARE(openMainWindows(), 1);

            decay->findChild<QAction*>(QStringLiteral("mnuFichierQuitter"))->trigger();
            // After this flush decay may point to a deleted window, so the next round fetches it
            // again.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCOMPARE(nav().current()->objectName(), QStringLiteral("frmDepart"));
            QVERIFY(!nav().current()->isMaximized());
            QCOMPARE(openMainWindows(), 1);
        }
    }

    void dialogsNeitherStackNorLoseTheirWindow()
    {
        QDialog* first = nav().showDialog(DialogId::frmApropos);
        QVERIFY(first);
        bool secondAnswered = false;
        // While the first dialog is up, a second request returns null and a window switch is
        // refused.
        QVERIFY(!nav().showDialog(DialogId::frmApropos, nullptr, [&](int) { secondAnswered = true; }));
        QVERIFY(!nav().switchTo(WindowId::frm200des));
        QCOMPARE(QApplication::activeModalWidget(), first);
        first->close();
        // Checked after the close, so that the refused request's callback is shown not to run when
        // the first dialog finishes.
        QVERIFY(!secondAnswered);
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(nav().current()->objectName(), QStringLiteral("frmDepart"));
    }

    void closingAStudyWindowEndsTheProgram()
    {
        QSignalSpy ended(&nav(), &Navigator::programEnded);
        QTest::mouseClick(button("cmdLancer"), Qt::LeftButton);
        // Unlike mnuFichierQuitter, which returns to frmDepart, closing the window itself ends the
        // program, once.
        nav().current()->close();
        QCOMPARE(ended.count(), 1);
        QVERIFY(!nav().current());
    }
};

QTEST_MAIN(FrmDepartTest)
#include "frmDepart_test.moc"
