// SPDX-License-Identifier: GPL-3.0-or-later
// Every study window's "&?" menu opens its own study's help and the About
// window, as modal dialogs over that window.
#include "all_windows.h"
#include "application_setup.h"
#include "form.h"
#include "navigator.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QTest>
#include <QTimer>

using namespace kubalia;

// Goes through the study windows and, for each, through the two entries of its help menu. A row
// switches the navigator to the window, finds the entry by object name, checks its caption and
// triggers it. A zero timer set beforehand notes the name and parent of the active modal dialog
// and closes it, and the row compares these with what it expects. The windows are registered once
// for all rows, while the open window is closed after each.
class HelpMenusTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        setUpApplication(*qApp);
        // cleanup closes the current window after every row, and that must not end the test
        // program.
        Navigator::instance().setQuitOnEnd(false);
        registerAllWindows(Navigator::instance());
    }
    void cleanup()
    {
        Navigator::instance().closeCurrent();
        // Objects given to deleteLater wait for this event; sending it now keeps them out of the
        // next row.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void entryOpensItsDialog_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("dialog");
        const struct {
            const char* window;
            const char* help;
        } studies[] = {
            {"frm200des", "frmAide"},       {"frm1000des", "frmAide"},         {"frm1Mdes", "frmAide"},
            {"frmalea1de", "frmAidealea"},  {"frmalea100des", "frmAidealea"},  {"frmalea100deshisto", "frmAidealea"},
            {"frm1Mdesdivers", "frmAideDiversDes"},
        };
        // Seven windows with two rows each give fourteen rows. The help dialog depends on the
        // study, the About window does not.
        for (const auto& s : studies) {
            QTest::addRow("%s help", s.window) << s.window << "mnuAideAide" << "&Aide" << s.help;
            QTest::addRow("%s about", s.window) << s.window << "mnuAideApropos" << "&A Propos" << "frmApropos";
        }
    }
    void entryOpensItsDialog()
    {
        QFETCH(QString, window);
        QFETCH(QString, entry);
        QFETCH(QString, caption);
        QFETCH(QString, dialog);
        Navigator& nav = Navigator::instance();
        // A study window dropped from the registrations fails here, never skips.
        QVERIFY2(nav.hasWindow(window), qPrintable(window + QStringLiteral(" is not registered")));

        Form* study = nav.switchTo(window);
        QVERIFY(QTest::qWaitForWindowExposed(study));
        auto* menu = study->findChild<QMenu*>(QStringLiteral("mnuAide"));
        QVERIFY(menu);
        QCOMPARE(menu->title(), QStringLiteral("&?"));
        QAction* action = study->findChild<QAction*>(entry);
        QVERIFY(action);
        QCOMPARE(action->text(), caption);
        // findChild searches the whole window, so this makes sure that the action really sits in
        // the "&?" menu.
        QVERIFY(menu->actions().contains(action));

        QString opened;
        QWidget* over = nullptr;
        QTimer::singleShot(0, this, [&] {
            if (auto* shown = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                opened = shown->objectName();
                over = shown->parentWidget();
                shown->close();
            }
        });
        action->trigger();
        QCOMPARE(opened, dialog);
        QCOMPARE(over, study);
        QCOMPARE(nav.current(), study);
    }
};

// Creates the QApplication that qApp refers to in initTestCase. The include below is needed
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(HelpMenusTest)
#include "help_menus_test.moc"
