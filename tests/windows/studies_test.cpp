// SPDX-License-Identifier: GPL-3.0-or-later
// Every row of the table of studies, as the whole program registers them:
// the window opens, answers a presenter remote, and its menu entries lead
// where they say (another window in place of this one, or a modal dialog
// over it); Ctrl+S walks the rows. A new row is walked by these without a
// line of this file changing. The titles and the menu bars of a few
// windows are written out here by hand, as a teacher sees them, so that a
// wrong row of the table fails against them.
#include "all_windows.h"
#include "application_setup.h"
#include "form.h"
#include "navigator.h"
#include "studies.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <map>
#include <variant>
#include <vector>

using namespace kubalia;

namespace {

struct Entry {
    QString name;
    QString caption;
    std::variant<WindowId, DialogId> target;
};

struct Menu {
    QString name;
    QString title;
    std::vector<Entry> entries;
};

// Each window's title bar.
const std::map<WindowId, QString>& typedTitles()
{
    static const std::map<WindowId, QString> titles = {
        {WindowId::frmalea1de, QStringLiteral("Lancer d'un seul dé")},
        {WindowId::frmalea100des, QStringLiteral("Lancer des dés : avec 100 dés")},
        {WindowId::frmalea100deshisto, QStringLiteral("Lancer des dés : obtention d'un \"6\" avec 100 dés")},
        {WindowId::frm200des, QStringLiteral("Lancer des dés : avec 200 dés")},
        {WindowId::frm1000des, QStringLiteral("Lancer des dés : avec 1000 dés")},
        {WindowId::frm1Mdes, QStringLiteral("Lancer des dés : avec 1 million de dés")},
        {WindowId::frm1Mdesdivers, QStringLiteral("Lancer des dés : avec 1 million de dés")},
    };
    return titles;
}

Menu helpMenu(DialogId help)
{
    return {QStringLiteral("mnuAide"),
            QStringLiteral("&?"),
            {{QStringLiteral("mnuAideAide"), QStringLiteral("&Aide"), help},
             {QStringLiteral("mnuAideApropos"), QStringLiteral("&A Propos"), DialogId::frmApropos}}};
}

// The menu bars of the randomness study's three windows, entry by entry: a
// "Nombre de dés" under the row's own name and under another, a window that
// spells its entries its own way, the "Suite" that leaves the study. (A new
// decay window changes the decay windows' menus, not these.)
const std::map<WindowId, std::vector<Menu>>& typedMenus()
{
    const Entry quit{QStringLiteral("mnuFichierQuitter"), QStringLiteral("&Quitter"), WindowId::frmDepart};
    const auto next = [](WindowId window) { return Entry{QStringLiteral("mnuSuite"), QStringLiteral("&Suite"), window}; };
    const QString fileMenu = QStringLiteral("mnuFichier");
    const QString file = QStringLiteral("&Fichier");
    const QString numbers = QStringLiteral("&Nombre de dés");
    static const std::map<WindowId, std::vector<Menu>> menus = {
        {WindowId::frmalea1de,
         {{fileMenu, file, {next(WindowId::frmalea100des), quit}},
          {QStringLiteral("mnuNombreDes"),
           numbers,
           {{QStringLiteral("mnuNbrde100"), QStringLiteral("Passer à &100 dés"), WindowId::frmalea100des},
            {QStringLiteral("mnualeahisto"), QStringLiteral("Passer au diagramme en &batons"),
             WindowId::frmalea100deshisto}}},
          helpMenu(DialogId::frmAidealea)}},
        {WindowId::frmalea100des,
         {{fileMenu, file, {next(WindowId::frmalea100deshisto), quit}},
          {QStringLiteral("mnuAléas"),
           numbers,
           {{QStringLiteral("mnu1des"), QStringLiteral("Revenir à &1 dé"), WindowId::frmalea1de},
            {QStringLiteral("mnualeahisto"), QStringLiteral("Passer au diagramme en &batons"),
             WindowId::frmalea100deshisto}}},
          helpMenu(DialogId::frmAidealea)}},
        {WindowId::frmalea100deshisto,
         {{fileMenu, file, {next(WindowId::frm200des), quit}},
          {QStringLiteral("mnuAléas"),
           numbers,
           {{QStringLiteral("mnu1des"), QStringLiteral("1 dé"), WindowId::frmalea1de},
            {QStringLiteral("mnualea100"), QStringLiteral("100 dés"), WindowId::frmalea100des}}},
          helpMenu(DialogId::frmAidealea)}},
    };
    return menus;
}

QString targetName(const std::variant<WindowId, DialogId>& target)
{
    return std::visit([](auto id) { return nameOf(id); }, target);
}

} // namespace

class StudiesTest : public QObject {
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
    Form* open(WindowId id)
    {
        // A row dropped from the registrations fails here, never skips.
        if (!nav().hasWindow(id))
            return nullptr;
        Form* study = nav().switchTo(id);
        if (!QTest::qWaitForWindowExposed(study))
            return nullptr;
        QApplication::setActiveWindow(study);
        return study;
    }
    static void everyRow()
    {
        QTest::addColumn<int>("row");
        for (std::size_t i = 0; i < studies().size(); ++i)
            QTest::addRow("%s", qPrintable(nameOf(studies()[i].id))) << int(i);
    }
    static QWidget* keyTarget(QWidget* window)
    {
        return QApplication::focusWidget() ? QApplication::focusWidget() : window;
    }

private slots:
    void initTestCase()
    {
        setUpApplication(*qApp);
        nav().setQuitOnEnd(false);
        registerAllWindows(nav());
    }
    void cleanup()
    {
        nav().closeCurrent();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Every row opens maximised, alone, under its design name.
    void opensMaximised_data() { everyRow(); }
    void opensMaximised()
    {
        QFETCH(int, row);
        const Study& study = studies()[row];
        Form* window = open(study.id);
        QVERIFY(window);
        QCOMPARE(window->objectName(), nameOf(study.id));
        QVERIFY(window->isMaximized());
        QCOMPARE(openMainWindows(), 1);
    }

    void opensWithItsTitle_data()
    {
        QTest::addColumn<int>("window");
        QTest::addColumn<QString>("title");
        for (const auto& [id, title] : typedTitles())
            QTest::addRow("%s", qPrintable(nameOf(id))) << int(id) << title;
    }
    void opensWithItsTitle()
    {
        QFETCH(int, window);
        QFETCH(QString, title);
        Form* opened = open(WindowId(window));
        QVERIFY(opened);
        QCOMPARE(opened->windowTitle(), title);
    }

    // The remote's "next" keys press the throw button, once per key; its
    // "previous" keys press nothing.
    void answersTheRemote_data() { everyRow(); }
    void answersTheRemote()
    {
        QFETCH(int, row);
        Form* window = open(studies()[row].id);
        QVERIFY(window);
        QVERIFY(window->hasThrowButtons());
        QPushButton* button = window->remoteButton();
        QVERIFY(button);
        QSignalSpy pressed(button, &QPushButton::clicked);
        for (Qt::Key key : {Qt::Key_PageUp, Qt::Key_Left, Qt::Key_Up})
            QTest::keyClick(keyTarget(window), key);
        QCOMPARE(pressed.count(), 0);
        QTest::keyClick(keyTarget(window), Qt::Key_PageDown);
        QCOMPARE(pressed.count(), 1);
    }

    void menuBarAsWritten_data()
    {
        QTest::addColumn<int>("window");
        for (const auto& [id, menus] : typedMenus())
            QTest::addRow("%s", qPrintable(nameOf(id))) << int(id);
    }
    void menuBarAsWritten()
    {
        QFETCH(int, window);
        const std::vector<Menu>& expected = typedMenus().at(WindowId(window));
        Form* study = open(WindowId(window));
        QVERIFY(study);

        const QList<QAction*> bar = study->menuBar()->actions();
        QCOMPARE(bar.size(), int(expected.size()));
        for (int m = 0; m < bar.size(); ++m) {
            QMenu* shown = bar[m]->menu();
            QVERIFY(shown);
            QCOMPARE(shown->objectName(), expected[m].name);
            QCOMPARE(shown->title(), expected[m].title);
            const QList<QAction*> entries = shown->actions();
            QCOMPARE(entries.size(), int(expected[m].entries.size()));
            for (int e = 0; e < entries.size(); ++e) {
                QCOMPARE(entries[e]->objectName(), expected[m].entries[e].name);
                QCOMPARE(entries[e]->text(), expected[m].entries[e].caption);
                const bool suite = entries[e]->objectName() == QStringLiteral("mnuSuite");
                QCOMPARE(entries[e]->shortcut(), suite ? QKeySequence(QStringLiteral("Ctrl+S")) : QKeySequence());
            }
        }
    }

    // Every entry of every row's menu bar, triggered: a window it names
    // opens in place of this one, a dialog over it. An entry that leads
    // nowhere, or to two places, fails by its name. Where the target is
    // written out above, it must be that one.
    void entryLeadsToItsTarget_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("entry");
        for (std::size_t i = 0; i < studies().size(); ++i) {
            Form* study = open(studies()[i].id);
            QVERIFY(study);
            for (QAction* menu : study->menuBar()->actions())
                for (QAction* entry : menu->menu()->actions())
                    QTest::addRow("%s %s", qPrintable(nameOf(studies()[i].id)), qPrintable(entry->objectName()))
                        << int(i) << entry->objectName();
            cleanup();
        }
    }
    void entryLeadsToItsTarget()
    {
        QFETCH(int, row);
        QFETCH(QString, entry);
        const WindowId id = studies()[row].id;
        Form* study = open(id);
        QVERIFY(study);
        QAction* action = study->findChild<QAction*>(entry);
        QVERIFY(action);
        QVERIFY2(!action->text().isEmpty(), qPrintable(entry));

        // A dialog opens without blocking: it is up once the entry returns.
        action->trigger();
        QString opened;
        QWidget* over = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* shown = qobject_cast<QDialog*>(top); shown && shown->isVisible()) {
                QVERIFY2(opened.isEmpty(), "two dialogs are open");
                opened = shown->objectName();
                over = shown->parentWidget();
                shown->close();
            }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(openMainWindows(), 1);
        if (!opened.isEmpty()) {
            QCOMPARE(over, study);
            QCOMPARE(nav().current(), study);
        } else {
            QVERIFY2(nav().current() != study, qPrintable(entry + QStringLiteral(" led nowhere")));
        }
        const QString reached = opened.isEmpty() ? nav().current()->objectName() : opened;
        if (const auto written = typedMenus().find(id); written != typedMenus().end())
            for (const Menu& menu : written->second)
                for (const Entry& expected : menu.entries)
                    if (expected.name == entry)
                        QCOMPARE(reached, targetName(expected.target));
    }

    // The key itself, not only the entry that shows it: Ctrl+S walks the
    // table from its first row to its last.
    void ctrlSWalksTheTable()
    {
        const std::vector<Study>& table = studies();
        Form* window = open(table.front().id);
        QVERIFY(window);
        for (std::size_t i = 1; i < table.size(); ++i) {
            QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier);
            window = nav().current();
            QCOMPARE(window->objectName(), nameOf(table[i].id));
            QVERIFY(QTest::qWaitForWindowExposed(window));
            QApplication::setActiveWindow(window);
        }
        QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(nav().current(), window);
    }
};

QTEST_MAIN(StudiesTest)
#include "studies_test.moc"
