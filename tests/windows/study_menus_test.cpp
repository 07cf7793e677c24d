// SPDX-License-Identifier: GPL-3.0-or-later
// The menu bar of every study window, as the whole program registers them:
// each menu and entry in its order with its caption and shortcut, and where
// each entry leads (another window in place of this one, or a modal dialog
// over it).
#include "all_windows.h"
#include "application_setup.h"
#include "form.h"
#include "navigator.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <vector>

using namespace kubalia;

namespace {

// Compares the live menu bars with a table of literals written out here, so a change to a window's
// menus has to be repeated in the table. An Entry belongs to a Menu and a Menu to a Study;
// studies() builds the table, with fileMenu() and helpMenu() supplying the parts that recur. The
// _data functions turn it into test rows, and the tests show the named window through open()
// before inspecting or triggering its entries.
struct Entry {
    // The QAction's object name, used both to compare and to find the action to trigger.
    const char* name;
    const char* caption;
    const char* target; // a window, or a dialog when `dialog`
    bool dialog = false;
    // Set only for mnuSuite, in fileMenu(); menuBarAsDesigned() compares it on every entry,
    // including those that keep the default.
    const char* shortcut = "";
};

// Entries stand in display order, because the test compares them by index.
struct Menu {
    const char* name;
    const char* title;
    std::vector<Entry> entries;
};

// The file menu has to come first: ctrlSLeadsToTheNextStudy_data() looks for mnuSuite only in
// menus.front().
struct Study {
    const char* window;
    std::vector<Menu> menus;
};

// A null `next` leaves mnuSuite out. So fileMenu("frm200des") gives mnuSuite then
// mnuFichierQuitter, while fileMenu(nullptr) gives mnuFichierQuitter alone.
Menu fileMenu(const char* next)
{
    Menu file{"mnuFichier", "&Fichier", {}};
    if (next)
        file.entries.push_back({"mnuSuite", "&Suite", next, false, "Ctrl+S"});
    file.entries.push_back({"mnuFichierQuitter", "&Quitter", "frmDepart"});
    return file;
}

// Both entries open dialogs; only the target of the first differs between studies.
Menu helpMenu(const char* help)
{
    return {"mnuAide", "&?", {{"mnuAideAide", "&Aide", help, true}, {"mnuAideApropos", "&A Propos", "frmApropos", true}}};
}

// Built on the first call and then shared, so an index put in a test row still means the same
// study when the test runs. Names vary between studies (mnuNombreDes, mnuAléas) and are compared
// exactly, so don't even them out here alone.
const std::vector<Study>& studies()
{
    static const std::vector<Study> table = {
        {"frmalea1de",
         {fileMenu("frmalea100des"),
          {"mnuNombreDes",
           "&Nombre de dés",
           {{"mnuNbrde100", "Passer à &100 dés", "frmalea100des"},
            {"mnualeahisto", "Passer au diagramme en &batons", "frmalea100deshisto"}}},
          helpMenu("frmAidealea")}},
        {"frmalea100des",
         {fileMenu("frmalea100deshisto"),
          {"mnuAléas",
           "&Nombre de dés",
           {{"mnu1des", "Revenir à &1 dé", "frmalea1de"},
            {"mnualeahisto", "Passer au diagramme en &batons", "frmalea100deshisto"}}},
          helpMenu("frmAidealea")}},
        {"frmalea100deshisto",
         {fileMenu("frm200des"),
          {"mnuAléas", "&Nombre de dés", {{"mnu1des", "1 dé", "frmalea1de"}, {"mnualea100", "100 dés", "frmalea100des"}}},
          helpMenu("frmAidealea")}},
        {"frm200des",
         {fileMenu("frm1000des"),
          {"mnuNombreDes",
           "&Nombre de dés",
           {{"mnuNbrde1000", "Passer à &1000 dés", "frm1000des"},
            {"nmuNbr1M", "Passer à 1 &million de dés", "frm1Mdes"}}},
          helpMenu("frmAide")}},
        {"frm1000des",
         {fileMenu("frm1Mdes"),
          {"mnuNombreDes",
           "&Nombre de dés",
           {{"mnuNbrde200", "Passer à &200 dés", "frm200des"}, {"mnuNbrde1M", "Passer à &1 million de dés", "frm1Mdes"}}},
          helpMenu("frmAide")}},
        {"frm1Mdes",
         {fileMenu("frm1Mdesdivers"),
          {"mnuNombreDes",
           "&Nombre de dés",
           {{"mnuNbrde200", "Passer à &200 dés", "frm200des"}, {"mnuNbrde1000", "Passer à &1000 dés", "frm1000des"}}},
          helpMenu("frmAide")}},
        // The last study has nowhere to go on: no "&Suite".
        {"frm1Mdesdivers",
         {fileMenu(nullptr),
          {"mnuNombreDes",
           "&Nombre de dés",
           {{"mnuNbrde200", "Passer à &200 dés", "frm200des"},
            {"mnuNbrde1000", "Passer à &1000 dés", "frm1000des"},
            {"mnuNbrde1M", "Passer à 1 &million de dés", "frm1Mdes"}}},
          helpMenu("frmAideDiversDes")}},
    };
    return table;
}

// The table holds accented UTF-8 text; read as Latin-1, an "é" would become two characters and the
// comparison would fail.
QString text(const char* utf8) { return QString::fromUtf8(utf8); }

} // namespace

class StudyMenusTest : public QObject {
    Q_OBJECT

private:
    Navigator& nav() { return Navigator::instance(); }
    static int openMainWindows()
    {
        int count = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            count += qobject_cast<Form*>(w) && w->isVisible();
        return count;
    }
    // Gives null for an unknown name, an unregistered window, or one that isn't exposed in time,
    // so callers check the result before using it.
    Form* open(const QString& window)
    {
        // A study window dropped from the registrations fails here, never skips.
        const auto id = windowNamed(window);
        // The empty optional is ruled out first, since *id may only be read when there is a value.
        if (!id || !nav().hasWindow(*id))
            return nullptr;
        Form* study = nav().switchTo(*id);
        return QTest::qWaitForWindowExposed(study) ? study : nullptr;
    }

private slots:
    void initTestCase()
    {
        setUpApplication(*qApp);
        // Keeps the test process running if a test ends the program.
        nav().setQuitOnEnd(false);
        registerAllWindows(nav());
    }
    void cleanup()
    {
        nav().closeCurrent();
        // Runs deletions put off with deleteLater(), so that a closed window isn't still among the
        // top-level widgets in the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Only the index travels through the test row, as an int; the row's tag carries the window
    // name for the report.
    void menuBarAsDesigned_data()
    {
        QTest::addColumn<int>("study");
        for (int i = 0; i < int(studies().size()); ++i)
            QTest::addRow("%s", studies()[i].window) << i;
    }
    void menuBarAsDesigned()
    {
        QFETCH(int, study);
        const Study& expected = studies()[study];
        Form* window = open(text(expected.window));
        QVERIFY2(window, expected.window);

        const QList<QAction*> bar = window->menuBar()->actions();
        // The sizes are compared before the loop because a failed QCOMPARE leaves the function,
        // which keeps expected.menus[m] in range. The entries below follow the same pattern.
        QCOMPARE(bar.size(), int(expected.menus.size()));
        for (int m = 0; m < bar.size(); ++m) {
            const Menu& menu = expected.menus[m];
            // Null when the action in the bar is a plain one without a submenu.
            QMenu* shown = bar[m]->menu();
            QVERIFY(shown);
            QCOMPARE(shown->objectName(), text(menu.name));
            QCOMPARE(shown->title(), text(menu.title));
            const QList<QAction*> entries = shown->actions();
            QCOMPARE(entries.size(), int(menu.entries.size()));
            for (int e = 0; e < entries.size(); ++e) {
                QCOMPARE(entries[e]->objectName(), text(menu.entries[e].name));
                QCOMPARE(entries[e]->text(), text(menu.entries[e].caption));
                QCOMPARE(entries[e]->shortcut(), QKeySequence(text(menu.entries[e].shortcut)));
            }
        }
    }

    // Makes one row per entry, tagged with window and entry, such as "frm200des mnuSuite".
    // frm1Mdesdivers gives six: one from its file menu, three from the middle menu and two from
    // help.
    void entryLeadsToItsTarget_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("dialog");
        for (const Study& study : studies())
            for (const Menu& menu : study.menus)
                for (const Entry& entry : menu.entries)
                    QTest::addRow("%s %s", study.window, entry.name)
                        << text(study.window) << text(entry.name) << text(entry.target) << entry.dialog;
    }
    void entryLeadsToItsTarget()
    {
        QFETCH(QString, window);
        QFETCH(QString, entry);
        QFETCH(QString, target);
        QFETCH(bool, dialog);
        Form* study = open(window);
        QVERIFY2(study, qPrintable(window));
        QAction* action = study->findChild<QAction*>(entry);
        QVERIFY(action);

        // A dialog opens without blocking: it is up once the entry returns.
        action->trigger();
        QString opened;
        // Read before the dialog is closed, as closing may lead to its deletion.
        QWidget* over = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* shown = qobject_cast<QDialog*>(top); shown && shown->isVisible()) {
                QVERIFY2(opened.isEmpty(), "two dialogs are open");
                opened = shown->objectName();
                over = shown->parentWidget();
                shown->close();
            }
        // After an entry that leads to another window, `study` may be gone from here on; only the
        // dialog branch uses it again.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // A dialog has to have the study window as its parent and leave it current. Any other
        // entry has to open no dialog and make the target current.
        if (dialog) {
            QCOMPARE(opened, target);
            QCOMPARE(over, study);
            QCOMPARE(nav().current(), study);
        } else {
            QVERIFY2(opened.isEmpty(), qPrintable(opened));
            QCOMPARE(nav().current()->objectName(), target);
        }
        QCOMPARE(openMainWindows(), 1);
    }

    // The key itself, not only the entry that shows it.
    void ctrlSLeadsToTheNextStudy_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("next");
        // A study without mnuSuite yields no row, so the last one, frm1Mdesdivers, is left out.
        // The names are compared as text with qstrcmp, since == would compare pointers.
        for (const Study& study : studies())
            for (const Entry& entry : study.menus.front().entries)
                if (qstrcmp(entry.name, "mnuSuite") == 0)
                    QTest::addRow("%s", study.window) << text(study.window) << text(entry.target);
    }
    void ctrlSLeadsToTheNextStudy()
    {
        QFETCH(QString, window);
        QFETCH(QString, next);
        Form* study = open(window);
        QVERIFY2(study, qPrintable(window));
        // Qt matches a window's shortcuts only while that window is active, so without this the
        // key press could go unanswered.
        QApplication::setActiveWindow(study);
        QTest::keyClick(study, Qt::Key_S, Qt::ControlModifier);
        // Asks the navigator again rather than using `study`, which the switch has replaced.
        QCOMPARE(nav().current()->objectName(), next);
    }
};

QTEST_MAIN(StudyMenusTest)
#include "study_menus_test.moc"
