// SPDX-License-Identifier: GPL-3.0-or-later
// The whole program from the keyboard: F11 in every main window, every menu
// access key, and Tab through the buttons in the order the windows give.
#include "form.h"
#include "module1.h"
#include "navigator.h"
#include "studies.h"
#include "whole_program.h"

#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <map>
#include <memory>
#include <vector>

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
    // The design's order, less the picture, which does nothing when pressed.
    {"frmDepart", false, nullptr, {"cmdLancer", "cmdfin", "cmdinfo", "cmdApropos", "Command1", "Command2"}},
    {"frmalea1de", false, "Command1", {"Command1", "Command2", "cmdRAZ"}},
    {"frmConfirm", true, nullptr, {"cmdOK", "cmdNo", "Text1"}},
};

// Every study window's design name, in the table's order.
const char* const kStudies[] = {
#define KUBALIA_STUDY(id, ...) #id,
#include "studies.def"
#undef KUBALIA_STUDY
};

// The decay and comparison windows are one `DecayWindow` each: "lancer"
// (Command1) throws, "R.A.Z." (cmdRAZ) resets, the game ends when the dice
// run out. Their cases come from the table of studies; the randomness
// windows, each its own, are listed below.
bool isDecayWindow(const char* window)
{
    const StudyFamily family = studyOf(windowNamed(QString::fromLatin1(window)).value()).family;
    return family == StudyFamily::decay || family == StudyFamily::comparison;
}

// The table's decay windows as `Case`s, then the randomness windows' own.
template<typename Case, std::size_t count>
std::vector<Case> withDecayWindows(Case (*decayCase)(const char*), const Case (&randomness)[count])
{
    std::vector<Case> cases;
    for (const char* window : kStudies)
        if (isDecayWindow(window))
            cases.push_back(decayCase(window));
    cases.insert(cases.end(), std::begin(randomness), std::end(randomness));
    return cases;
}

// A window whose throw button disables itself while it throws; the next
// button in the tab chain is the one that resets the experiment.
struct ThrowButtonCase {
    const char* window;
    const char* throwButton;
    const char* resetButton;
};

const ThrowButtonCase kRandomnessThrowButtons[] = {
    {"frmalea100des", "Command1", nullptr},
    {"frmalea100deshisto", "Command1", "cmdRAZ"},
    {"frmalea100deshisto", "Command2", "cmdRAZ"},
};

const std::vector<ThrowButtonCase>& throwButtons()
{
    static const std::vector<ThrowButtonCase> cases = withDecayWindows(
        +[](const char* window) { return ThrowButtonCase{window, "Command1", "cmdRAZ"}; }, kRandomnessThrowButtons);
    return cases;
}

// A study window whose game ends, and the throw button its last throws press.
struct GameEndCase {
    const char* window;
    const char* throwButton;
};

const GameEndCase kRandomnessGameEnds[] = {{"frmalea100deshisto", "Command3"}};

const std::vector<GameEndCase>& gameEnds()
{
    static const std::vector<GameEndCase> cases = withDecayWindows(
        +[](const char* window) { return GameEndCase{window, "Command1"}; }, kRandomnessGameEnds);
    return cases;
}

// A study window with R.A.Z.: the button thrown with first, and the throw
// button the window opens with.
struct ResetCase {
    const char* window;
    const char* throwFirst;
    const char* opensOn;
};

const ResetCase kRandomnessResets[] = {
    {"frmalea1de", "Command1", "Command1"},
    {"frmalea100deshisto", "Command2", "Command1"},
};

const std::vector<ResetCase>& resets()
{
    static const std::vector<ResetCase> cases = withDecayWindows(
        +[](const char* window) { return ResetCase{window, "Command1", "Command1"}; }, kRandomnessResets);
    return cases;
}

// The randomness windows a table of cases leaves out, and why. Every row of
// the table of studies is in each table of cases or set aside here, so that
// a new randomness window fails here, by its name, until its cases are
// written.
struct SetAside {
    const char* window;
    const char* why;
};

const SetAside kNoThrowButtonCase[] = {
    {"frmalea1de", "its die rolls over ten timer ticks, its buttons put away meanwhile (frmalea1de_test)"}};
const SetAside kNoGameEndCase[] = {
    {"frmalea1de", "it locks after 300 throws, behind its focus trap (frmalea1de_test, lockedUntilReset)"},
    {"frmalea100des", "it throws without end and has no R.A.Z."}};
const SetAside kNoResetCase[] = {{"frmalea100des", "it has no R.A.Z."}};

// The rows of the table of studies that neither `cases` nor `aside` names.
template<typename Case, std::size_t asideCount>
QStringList studiesLeftOut(const std::vector<Case>& cases, const SetAside (&aside)[asideCount])
{
    QStringList missing;
    for (const char* window : kStudies) {
        const auto isIt = [&](const char* named) { return std::strcmp(window, named) == 0; };
        if (std::none_of(cases.begin(), cases.end(), [&](const Case& c) { return isIt(c.window); })
            && std::none_of(std::begin(aside), std::end(aside), [&](const SetAside& a) { return isIt(a.window); }))
            missing << QString::fromLatin1(window);
    }
    return missing;
}

bool usable(const QWidget* w)
{
    return w && w->isVisible() && w->isEnabled();
}

QWidget* keyTarget(QWidget* window)
{
    return QApplication::focusWidget() ? QApplication::focusWidget() : window;
}

} // namespace

class KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setUpWholeProgram(); }
    void cleanup()
    {
        Navigator::instance().closeCurrent();
        Navigator::instance().setLessonFullScreen(false);
    }

    void fullScreenKey_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("enter");
        QTest::addColumn<int>("enterModifiers");
        QTest::addColumn<int>("leave");
        const struct {
            const char* name;
            Qt::Key enter;
            Qt::KeyboardModifiers modifiers;
            Qt::Key leave;
        } keys[] = {{"F11, F11", Qt::Key_F11, Qt::NoModifier, Qt::Key_F11},
                    {"F5, Escape", Qt::Key_F5, Qt::NoModifier, Qt::Key_Escape},
                    {"Shift+F5, Escape", Qt::Key_F5, Qt::ShiftModifier, Qt::Key_Escape}};
        for (const QString& name : Navigator::instance().windowNames())
            for (const auto& k : keys)
                QTest::addRow("%s %s", qPrintable(name), k.name)
                    << name << int(k.enter) << int(k.modifiers) << int(k.leave);
    }

    // F11, or a remote's F5 and Escape, show the window full screen and back,
    // and change nothing else.
    void fullScreenKey()
    {
        QFETCH(QString, window);
        QFETCH(int, enter);
        QFETCH(int, enterModifiers);
        QFETCH(int, leave);
        QPointer<Form> form = openWindow(window);
        QVERIFY(form);
        const bool maximised = form->isMaximized();
        const QStringList before = visibleState(form);
        const Module1 shared = module1();

        QTest::keyClick(form, Qt::Key(enter), Qt::KeyboardModifiers(enterModifiers));
        QTRY_VERIFY(form->isFullScreen());
        QCOMPARE(form->windowHandle()->visibility(), QWindow::FullScreen);
        QCOMPARE(visibleState(form), before);

        QTest::keyClick(form, Qt::Key(leave));
        QTRY_VERIFY(!form->isFullScreen());
        QCOMPARE(form->isMaximized(), maximised);
        QCOMPARE(visibleState(form), before);
        QCOMPARE(module1().NbLancer, shared.NbLancer);
        QCOMPARE(module1().Nb6, shared.Nb6);
        QCOMPARE(Navigator::instance().current(), form.data());
    }

    void fullScreenStaysForTheLesson_data()
    {
        QTest::addColumn<QString>("window");
        for (const QString& name : Navigator::instance().windowNames())
            if (name != QStringLiteral("frmDepart"))
                QTest::newRow(qPrintable(name)) << name;
    }

    // Once F5 has put a study window full screen, every study window opened
    // next (each entry of its menus, "Suite", a reset that opens the window
    // afresh) opens full screen, and so does the next after the start window;
    // Escape ends it, and the window opened after that is maximised again.
    void fullScreenStaysForTheLesson()
    {
        QFETCH(QString, window);
        Navigator& navigator = Navigator::instance();
        QPointer<Form> form = openWindow(window);
        QVERIFY(form);
        QTest::keyClick(form, Qt::Key_F5);
        QTRY_VERIFY(form->isFullScreen());
        ModalCloser closer;
        const QList<QAction*> menus = menusOf(*form);
        for (int m = 0; m < menus.size(); ++m) {
            for (int e = 0; e < entriesOf(menusOf(*navigator.current())[m]).size(); ++e) {
                Form* before = navigator.current();
                QAction* entry = entriesOf(menusOf(*before)[m])[e];
                const QString what = window + QStringLiteral(": ") + entry->text();
                entry->trigger();
                QTRY_VERIFY(!QApplication::activeModalWidget());
                Form* now = navigator.current();
                QVERIFY2(now, qPrintable(what));
                const bool start = now->objectName() == QStringLiteral("frmDepart");
                QVERIFY2(now->isFullScreen() != start, qPrintable(what + QStringLiteral(" opened ") + now->objectName()));
                if (start || now->objectName() != window) // back where the row began, still full screen
                    QVERIFY(navigator.switchTo(windowNamed(window).value())->isFullScreen());
                if (menusOf(*navigator.current()).size() != menus.size())
                    break;
            }
        }
        // A reset that opens the window afresh (the sixes window's R.A.Z.).
        if (auto* reset = navigator.current()->findChild<QPushButton*>(QStringLiteral("cmdRAZ")); reset && reset->isEnabled()) {
            reset->click();
            QTRY_VERIFY(!QApplication::activeModalWidget());
            QVERIFY(navigator.current()->isFullScreen());
        }
        form = navigator.current();
        QTest::keyClick(form, Qt::Key_Escape);
        QTRY_VERIFY(!form->isFullScreen());
        QVERIFY(form->isMaximized());
        Form* after = navigator.switchTo(windowNamed(window).value());
        QVERIFY(!after->isFullScreen());
        QVERIFY(after->isMaximized());
    }

    // In the start window each arrow goes one button along the tab order
    // (Right and Down forward, Left and Up back), all the way round; none
    // stops on the picture, where Space and Enter did nothing.
    void startWindowArrowsWalkTheButtons()
    {
        QPointer<Form> form = openWindow(QStringLiteral("frmDepart"));
        QVERIFY(form);
        const QStringList order{"cmdLancer", "cmdfin", "cmdinfo", "cmdApropos", "Command1", "Command2"};
        for (Qt::Key arrow : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Up}) {
            const bool forward = arrow == Qt::Key_Right || arrow == Qt::Key_Down;
            form->findChild<QWidget*>(QStringLiteral("cmdLancer"))->setFocus(Qt::TabFocusReason);
            for (qsizetype step = 1; step <= order.size(); ++step) {
                QTest::keyClick(QApplication::focusWidget(), arrow);
                const QString expected = order[(forward ? step : order.size() - step) % order.size()];
                QVERIFY2(focusName() == expected, qPrintable(QStringLiteral("arrow %1, step %2: the focus is on %3, not %4")
                                                                 .arg(arrow).arg(step).arg(focusName(), expected)));
            }
        }
        QCOMPARE(form->findChild<QWidget*>(QStringLiteral("Picture1(0)"))->focusPolicy(), Qt::NoFocus);
    }

    void menuAccessKeys_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("menu");
        QTest::addColumn<int>("entry");
        for (const QString& name : Navigator::instance().windowNames()) {
            Form* form = Navigator::instance().switchTo(windowNamed(name).value());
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

    // A real keyboard makes "?" with Shift (Shift+/ in the US and the UK,
    // Shift+, in France and Belgium, Shift+' in Switzerland), so Alt+"?"
    // comes as Alt+Shift+"?": it opens "?" as Alt+"?" does, its first entry
    // chosen, and Enter then runs that entry. Shift changes no other access key.
    void accessKeysWithShift_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("first");
        for (const char* window : {"frm200des", "frmalea1de", "frm1Mdesdivers"}) {
            QTest::addRow("%s Alt+Shift+?", window) << window << int(Qt::Key_Question) << "mnuAide" << "mnuAideAide";
            QTest::addRow("%s Alt+Shift+F", window) << window << int(Qt::Key_F) << "mnuFichier" << "";
            QTest::addRow("%s Alt+Shift+N", window) << window << int(Qt::Key_N) << "mnuNombreDes" << "";
        }
    }
    void accessKeysWithShift()
    {
        QFETCH(QString, window);
        QFETCH(int, key);
        QFETCH(QString, menu);
        QFETCH(QString, first);
        QPointer<Form> form = openWindow(window);
        QVERIFY(form);
        auto* opened = form->findChild<QMenu*>(menu);
        QVERIFY(opened);
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : form.data(),
                        static_cast<Qt::Key>(key), Qt::AltModifier | Qt::ShiftModifier);
        QTRY_VERIFY(opened->isVisible());
        QVERIFY(opened->activeAction());
        if (first.isEmpty()) {
            QTest::keyClick(opened, Qt::Key_Escape);
            QTRY_VERIFY(!opened->isVisible());
            return;
        }
        QCOMPARE(opened->activeAction()->objectName(), first);
        QSignalSpy triggered(opened->activeAction(), &QAction::triggered);
        ModalCloser closer;
        QTest::keyClick(opened, Qt::Key_Return);
        QCOMPARE(triggered.count(), 1);
    }

    // The throw button keeps the focus through its throw, however pressed:
    // the next Space (a presenter remote's button) throws again, never resets.
    // A remote's "next" (PageDown, Right, Down) presses the button used last.
    // The tables of cases below cover the whole table of studies.
    void everyStudyHasItsCases()
    {
        QCOMPARE(studiesLeftOut(throwButtons(), kNoThrowButtonCase), QStringList());
        QCOMPARE(studiesLeftOut(gameEnds(), kNoGameEndCase), QStringList());
        QCOMPARE(studiesLeftOut(resets(), kNoResetCase), QStringList());
    }

    void throwButtonKeepsTheFocus_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("press");
        for (int i = 0; i < static_cast<int>(throwButtons().size()); ++i) {
            const ThrowButtonCase& c = throwButtons()[i];
            for (const char* press : {"click", "Space", "Return", "Enter", "PageDown", "Right", "Down"})
                QTest::addRow("%s %s, %s", c.window, c.throwButton, press) << i << QString::fromLatin1(press);
        }
    }
    void throwButtonKeepsTheFocus()
    {
        QFETCH(int, index);
        QFETCH(QString, press);
        const ThrowButtonCase& c = throwButtons()[index];
        ModalCloser closer; // a reset's confirmation would show here
        QPointer<Form> form = openWindow(QString::fromLatin1(c.window));
        QVERIFY(form);
        auto* throwButton = form->findChild<QPushButton*>(QString::fromLatin1(c.throwButton));
        QVERIFY(throwButton);
        QSignalSpy throws(throwButton, &QPushButton::clicked);
        std::unique_ptr<QSignalSpy> resets;
        if (c.resetButton)
            resets = std::make_unique<QSignalSpy>(form->findChild<QPushButton*>(QString::fromLatin1(c.resetButton)),
                                                  &QPushButton::clicked);

        const std::map<QString, Qt::Key> keys = {
            {QStringLiteral("Space"), Qt::Key_Space},       {QStringLiteral("Return"), Qt::Key_Return},
            {QStringLiteral("Enter"), Qt::Key_Enter},       {QStringLiteral("PageDown"), Qt::Key_PageDown},
            {QStringLiteral("Right"), Qt::Key_Right},       {QStringLiteral("Down"), Qt::Key_Down}};
        const bool remote = press == QLatin1String("PageDown") || press == QLatin1String("Right")
            || press == QLatin1String("Down");
        if (press == QLatin1String("click")) {
            QTest::mouseClick(throwButton, Qt::LeftButton);
        } else {
            throwButton->setFocus();
            // The remote presses the button used last, this one once clicked,
            // even from R.A.Z.
            if (remote) {
                QTest::mouseClick(throwButton, Qt::LeftButton);
                if (c.resetButton)
                    form->findChild<QPushButton*>(QString::fromLatin1(c.resetButton))->setFocus();
            }
            const Qt::Key key = keys.at(press);
            for (int i = 0; i < 2; ++i) {
                QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : form.data(), key);
                QCOMPARE(focusName(), throwButton->objectName());
            }
        }
        QCOMPARE(focusName(), throwButton->objectName());
        QCOMPARE(throws.count(), press == QLatin1String("click") ? 1 : remote ? 3 : 2);
        if (resets)
            QCOMPARE(resets->count(), 0);
        QVERIFY(closer.closed().isEmpty());
    }

    void finishedGameKeepsItsResult_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < static_cast<int>(gameEnds().size()); ++i)
            QTest::addRow("%s", gameEnds()[i].window) << i;
    }

    // Return, Return ... to the end of the game: then the focus is on no
    // button, and Space, Return, Enter and the remote's keys change nothing
    // (no reset, no confirmation); Tab still reaches R.A.Z.
    void finishedGameKeepsItsResult()
    {
        QFETCH(int, index);
        const GameEndCase& c = gameEnds()[index];
        ModalCloser closer;
        QPointer<Form> form = openWindow(QString::fromLatin1(c.window));
        QVERIFY(form);
        auto* throwButton = form->findChild<QPushButton*>(QString::fromLatin1(c.throwButton));
        throwButton->setFocus();
        for (int i = 0; i < 500 && usable(throwButton); ++i)
            QTest::keyClick(keyTarget(form), Qt::Key_Return);
        QVERIFY(!usable(throwButton));
        QCOMPARE(QApplication::focusWidget(), &form->canvas());

        const QStringList seen = visibleState(form);
        const int throws = module1().NbLancer;
        for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter, Qt::Key_PageDown, Qt::Key_Right,
                                  Qt::Key_Down, Qt::Key_Left, Qt::Key_Up})
            QTest::keyClick(keyTarget(form), key);
        QCOMPARE(module1().NbLancer, throws);
        QCOMPARE(visibleState(form), seen);
        QVERIFY(closer.closed().isEmpty());

        QStringList reached;
        for (int i = 0; i < 10 && focusName() != QLatin1String("cmdRAZ"); ++i) {
            QTest::keyClick(keyTarget(form), Qt::Key_Tab);
            reached << focusName();
        }
        QVERIFY2(focusName() == QLatin1String("cmdRAZ"), qPrintable(reached.join(u',')));
    }

    void resetPutsTheFocusOnTheThrowButton_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < static_cast<int>(resets().size()); ++i)
            QTest::addRow("%s", resets()[i].window) << i;
    }

    // After R.A.Z. (in the million-dice window, after "non" too) the focus
    // is on the throw button, as when the window opens: the next Space throws.
    void resetPutsTheFocusOnTheThrowButton()
    {
        QFETCH(int, index);
        const ResetCase& c = resets()[index];
        ModalCloser closer; // answers "non" to "R.A.Z ?"
        QPointer<Form> form = openWindow(QString::fromLatin1(c.window));
        QVERIFY(form);
        QCOMPARE(focusName(), QString::fromLatin1(c.opensOn));
        QTest::mouseClick(form->findChild<QPushButton*>(QString::fromLatin1(c.throwFirst)), Qt::LeftButton);
        auto* reset = form->findChild<QPushButton*>(QStringLiteral("cmdRAZ"));
        QTRY_VERIFY(usable(reset)); // the one die rolls first
        QTest::mouseClick(reset, Qt::LeftButton);
        // The sixes chart opens afresh in a new window. The window's own focus
        // is read: the offscreen platform may not give it back the activation
        // a closing dialog takes away.
        QTRY_VERIFY(Navigator::instance().current());
        Form* now = Navigator::instance().current();
        const auto windowFocus = [now] { return now->focusWidget() ? now->focusWidget()->objectName() : QString(); };
        QTRY_COMPARE(windowFocus(), QString::fromLatin1(c.opensOn));
        const int before = module1().NbLancer;
        QTest::keyClick(now->focusWidget(), Qt::Key_Space);
        QTRY_VERIFY(module1().NbLancer > before);
    }

    void tabOrder_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < static_cast<int>(std::size(kTabOrders)); ++i) {
            QTest::addRow("%s", kTabOrders[i].window) << i;
        }
    }

    // Tab visits the controls in the designed order and comes back round.
    void tabOrder()
    {
        QFETCH(int, index);
        const TabOrderCase& c = kTabOrders[index];
        const QString name = QString::fromLatin1(c.window);
        // A window dropped from the registrations fails here, never skips.
        const auto dialogId = dialogNamed(name);
        const auto windowId = windowNamed(name);
        QVERIFY(c.dialog ? dialogId && Navigator::instance().hasDialog(*dialogId)
                         : windowId && Navigator::instance().hasWindow(*windowId));
        QStringList expected = c.order;
        expected << c.order.first();
        if (c.dialog) {
            QStringList reached;
            ModalCloser closer([&](QDialog& dialog) {
                if (QTest::qWaitForWindowActive(&dialog))
                    reached = tabThrough(&dialog, int(expected.size()));
            });
            QVERIFY(Navigator::instance().showDialog(*dialogId));
            QTRY_COMPARE(closer.closed(), QStringList{name});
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
