// SPDX-License-Identifier: GPL-3.0-or-later
// Every row of the table of studies, as the whole program registers them:
// the window opens with its title, answers a presenter remote, and has the
// menu bar its row and its family give it, each entry leading where the
// table says (another window in place of this one, or a modal dialog over
// it). A new row is walked here without a line of this file changing.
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

#include <variant>
#include <vector>

using namespace kubalia;

namespace {

struct Entry {
    QString name;
    std::variant<WindowId, DialogId> target;
};

struct Menu {
    QString name;
    QString title;
    std::vector<Entry> entries;
};

// What the table says the study's menu bar holds, read from the rows
// themselves: the next row, the rows of the family its "Nombre de dés" lists.
std::vector<Menu> expectedMenus(std::size_t row)
{
    const std::vector<Study>& table = studies();
    const Study& study = table[row];
    Menu file{QStringLiteral("mnuFichier"), QStringLiteral("&Fichier"), {}};
    if (row + 1 < table.size())
        file.entries.push_back({QStringLiteral("mnuSuite"), table[row + 1].id});
    file.entries.push_back({QStringLiteral("mnuFichierQuitter"), WindowId::frmDepart});
    Menu numbers{QString::fromUtf8(study.numberOfDiceName), QStringLiteral("&Nombre de dés"), {}};
    for (const Study& other : table)
        if (other.family == study.numberOfDice && other.id != study.id) {
            const char* name = other.entry.name;
            for (const StudyEntrySpelling& own : other.spelledIn)
                if (own.in == study.id)
                    name = own.entry.name;
            numbers.entries.push_back({QString::fromUtf8(name), other.id});
        }
    Menu help{QStringLiteral("mnuAide"),
              QStringLiteral("&?"),
              {{QStringLiteral("mnuAideAide"), study.help}, {QStringLiteral("mnuAideApropos"), DialogId::frmApropos}}};
    return {file, numbers, help};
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
        QVERIFY(!studies().empty());
    }
    void cleanup()
    {
        nav().closeCurrent();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void opensWithItsTitle_data() { everyRow(); }
    void opensWithItsTitle()
    {
        QFETCH(int, row);
        const Study& study = studies()[row];
        Form* window = open(study.id);
        QVERIFY(window);
        QCOMPARE(window->objectName(), nameOf(study.id));
        QCOMPARE(window->windowTitle(), captionOf(study.id));
        QVERIFY(window->isMaximized());
        QCOMPARE(openMainWindows(), 1);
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

    void menuBarAsItsRowSays_data() { everyRow(); }
    void menuBarAsItsRowSays()
    {
        QFETCH(int, row);
        const std::vector<Menu> expected = expectedMenus(std::size_t(row));
        Form* window = open(studies()[row].id);
        QVERIFY(window);

        const QList<QAction*> bar = window->menuBar()->actions();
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
                QVERIFY2(!entries[e]->text().isEmpty(), qPrintable(entries[e]->objectName()));
                const bool suite = entries[e]->objectName() == QStringLiteral("mnuSuite");
                QCOMPARE(entries[e]->shortcut(), suite ? QKeySequence(QStringLiteral("Ctrl+S")) : QKeySequence());
            }
        }
    }

    void entryLeadsToItsTarget_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("dialog");
        for (std::size_t i = 0; i < studies().size(); ++i)
            for (const Menu& menu : expectedMenus(i))
                for (const Entry& entry : menu.entries)
                    QTest::addRow("%s %s", qPrintable(nameOf(studies()[i].id)), qPrintable(entry.name))
                        << int(i) << entry.name << targetName(entry.target)
                        << std::holds_alternative<DialogId>(entry.target);
    }
    void entryLeadsToItsTarget()
    {
        QFETCH(int, row);
        QFETCH(QString, entry);
        QFETCH(QString, target);
        QFETCH(bool, dialog);
        Form* study = open(studies()[row].id);
        QVERIFY(study);
        QAction* action = study->findChild<QAction*>(entry);
        QVERIFY(action);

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
