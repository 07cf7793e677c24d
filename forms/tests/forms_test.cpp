// SPDX-License-Identifier: GPL-3.0-or-later
#include "application_setup.h"
#include "controls.h"
#include "dialog_form.h"
#include "dice_board.h"
#include "fonts.h"
#include "form.h"
#include "navigator.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <stdexcept>

using namespace kubalia;

namespace {

// A window with a throw button whose action disables it while it throws, as
// every study window's "lancer" does, and a reset button after it in the tab
// chain, where Qt would put the focus when "lancer" is disabled.
struct ThrowWindow {
    // These are the ways a throw can end: enabled again within the click, enabled 10 ms later,
    // focus sent elsewhere first, or the button hidden for good.
    enum class Action { Synchronous, LaterByTimer, MovesFocusOnPurpose, HidesItself };

    // The buttons are created in the order throw, reset, trap, which puts R.A.Z. next after
    // "lancer" in the tab chain. At 15 twips to the pixel the 6000 x 3000 design is 400 x 200
    // pixels.
    explicit ThrowWindow(Action action)
        : form(QStringLiteral("frmTest"), QStringLiteral("Essai"), {6000, 3000}, Qt::white)
    {
        throwButton = addButton(form.canvas(), {.name = QStringLiteral("Command1"), .text = QStringLiteral("lancer"),
                                                .rect = {0, 0, 1500, 500}, .face = QColor(0xFF, 0xFF, 0x80),
                                                .throws = true});
        resetButton = addButton(form.canvas(), {.name = QStringLiteral("cmdRAZ"), .text = QStringLiteral("R.A.Z."),
                                                .rect = {2000, 0, 1500, 500}});
        trap = addButton(form.canvas(), {.name = QStringLiteral("cmdCapteFocus"), .rect = {4000, 0, 500, 500}});
        // The form is the context object, so the connection ends with it. The handler reaches the
        // buttons through this, so a ThrowWindow has to stay where it was built.
        QObject::connect(throwButton, &QPushButton::clicked, &form, [this, action] {
            // The focus moves before the button is disabled. In the other order Qt would already
            // have taken the focus from the button, and the move would no longer stand for a
            // deliberate choice by the window.
            if (action == Action::MovesFocusOnPurpose)
                trap->setFocus();
            throwButton->setEnabled(false);
            ++throws;
            switch (action) {
            case Action::LaterByTimer:
                // The click handler returns with the button still disabled, so the focus has to
                // come back from a later event. With the form as context, the timer does nothing
                // once the form is gone.
                QTimer::singleShot(10, &form, [this] { throwButton->setEnabled(true); });
                break;
            case Action::HidesItself:
                // Hiding comes before enabling, so that the button is already out of sight when it
                // is enabled and cannot be a place for the focus to return to.
                throwButton->hide();
                throwButton->setEnabled(true);
                break;
            // Synchronous and MovesFocusOnPurpose end here: the button is enabled again before the
            // click returns.
            default:
                throwButton->setEnabled(true);
            }
        });
        form.show();
    }

    Form form;
    // The constructor body fills these pointers after the form exists; nothing here deletes them.
    QPushButton* throwButton;
    QPushButton* resetButton;
    QPushButton* trap;
    int throws = 0;
};

bool isInk(QColor c)
{
    // Lightness runs from 0 to 255. The limit accepts a border pixel blended a little with its
    // surroundings, yet rejects the pale label background 0xFFFFC0, whose lightness is about 223.
    return c.lightness() < 96;
}

// The focused control's name; the window's client area, holding the focus on
// no button, is "(window)".
QString focusName(const Form& form)
{
    const QWidget* focus = QApplication::focusWidget();
    // The canvas is compared by address before any object name is read, so its own name does not
    // matter. No focus widget at all gives "(none)", which keeps the two cases apart in a failure
    // message.
    if (focus == &form.canvas())
        return QStringLiteral("(window)");
    return focus ? focus->objectName() : QStringLiteral("(none)");
}

// A study window with two throw buttons ("1 Lancer" and "20 Lancers" of the
// sixes chart, "lancer" and "10 lancers rapides" of the one die) and R.A.Z.
struct RemoteWindow {
    // R.A.Z. is created first and so leads the tab chain, but remoteKeys() expects the window to
    // open with the focus on Command1. Command1 and Command2 alone carry the throws flag.
    RemoteWindow()
        : form(QStringLiteral("frmTest"), QStringLiteral("Essai"), {8000, 3000}, Qt::white)
    {
        DesignCanvas& c = form.canvas();
        reset = addButton(c, {.name = QStringLiteral("cmdRAZ"), .text = QStringLiteral("R.A.Z."), .rect = {0, 0, 1500, 500}});
        first = addButton(c, {.name = QStringLiteral("Command1"), .text = QStringLiteral("1"), .rect = {2000, 0, 1500, 500},
                              .throws = true});
        second = addButton(c, {.name = QStringLiteral("Command2"), .text = QStringLiteral("20"),
                               .rect = {4000, 0, 1500, 500}, .throws = true});
        other = addButton(c, {.name = QStringLiteral("CmdGaussCourbe"), .text = QStringLiteral("Gauss"),
                              .rect = {6000, 0, 1500, 500}});
        // Each click appends the button's name, so a test can compare both which buttons were
        // pressed and in what order.
        for (QPushButton* b : {reset, first, second, other})
            QObject::connect(b, &QPushButton::clicked, &form, [this, b] { pressed << b->objectName(); });
        // Qt runs slots in the order they were connected, so a click on R.A.Z. is logged first and
        // then starts the window afresh.
        QObject::connect(reset, &QPushButton::clicked, &form, [this] { form.startAfresh(); });
        form.startAfresh();
        form.show();
    }

    Form form;
    QPushButton* reset;
    QPushButton* first;
    QPushButton* second;
    QPushButton* other;
    QStringList pressed;
};

} // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data fills the table for the
// test of the same name, which then runs once per row and reads its columns with QFETCH.
class FormsTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first test, so the application is set up before any form
    // or font is created.
    void initTestCase() { setUpApplication(*qApp); }

    void controlsScaleWithTheWindow()
    {
        Form form(QStringLiteral("frmTest"), QStringLiteral("Essai"), {1500, 1500}, Qt::white);
        QLabel* label = addLabel(form.canvas(), {.name = QStringLiteral("Label1"), .text = QStringLiteral("Bonjour"),
                                                 .rect = {150, 300, 600, 300}, .background = Qt::yellow,
                                                 .font = {QStringLiteral("Arial"), 12}});
        form.show();
        form.canvas().resize(100, 100);
        // The 1500 twip design is 100 pixels at 15 twips each, so the canvas is at scale 1: 150,
        // 300, 600 and 300 twips become 10, 20, 40 and 20 pixels.
        QCOMPARE(label->geometry(), QRect(10, 20, 40, 20));
        // At 96 dots per inch 12 points are 12 x 96 / 72 = 16 pixels.
        QCOMPARE(label->font().pixelSize(), 16);
        // The width alone would allow scale 3 and the height 2. The smaller one applies to both
        // directions, which keeps the proportions: 10, 20, 40, 20 become 20, 40, 80, 40.
        form.canvas().resize(300, 200); // height decides: scale 2
        QCOMPARE(label->geometry(), QRect(20, 40, 80, 40));
        QCOMPARE(label->font().pixelSize(), 32);
        // A move given in twips changes the position and keeps the size at the current scale, 80 x
        // 40.
        form.canvas().moveTwips(label, {0, 0});
        QCOMPARE(label->geometry(), QRect(0, 0, 80, 40));
    }

    void carriageReturnsShowAsLineBreaks()
    {
        Form form(QStringLiteral("frmTest"), QStringLiteral("Essai"), {1500, 1500}, Qt::white);
        QLabel* label = addLabel(form.canvas(), {.name = QStringLiteral("Label2"), .rect = {0, 0, 1500, 1500}});
        // The doubled return must give two line breaks, so that the blank line in the text
        // survives. The accessible name has to follow the same conversion as the text on screen.
        setLabelText(label, QStringLiteral("un\r\rdeux\rtrois"));
        QCOMPARE(label->text(), QStringLiteral("un\n\ndeux\ntrois"));
        QCOMPARE(label->accessibleName(), QStringLiteral("un\n\ndeux\ntrois"));
    }

    void coloredButtonShowsItsExactColour()
    {
        Form form(QStringLiteral("frmTest"), QStringLiteral("Essai"), {3000, 3000}, Qt::white);
        QPushButton* button = addButton(form.canvas(), {.name = QStringLiteral("Command1"),
                                                        .text = QStringLiteral("lancer"), .rect = {0, 0, 3000, 3000},
                                                        .face = QColor(0xFF, 0xFF, 0x80)});
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QImage image = button->grab().toImage();
        // The sample lies a quarter of the way across and 6 pixels above the bottom, clear of the
        // centred caption and of the border. On a 200 pixel button that is the point (50, 194).
        QCOMPARE(image.pixelColor(image.width() / 4, image.height() - 6), QColor(0xFF, 0xFF, 0x80));
    }

    // A button whose own action disables it gets the focus back when it is
    // enabled again, unless the window moved the focus on purpose or the
    // button is gone; Space, Return and keypad Enter press it.
    void focusReturnsToTheButtonItsActionDisabled_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("key"); // 0: a mouse click
        QTest::addColumn<QString>("focusAfter");
        using A = ThrowWindow::Action;
        // The four ways of pressing are crossed with three actions, and the hidden button adds one
        // row: 13 rows in all.
        const struct {
            const char* name;
            int key;
        } presses[] = {{"click", 0}, {"Space", Qt::Key_Space}, {"Return", Qt::Key_Return}, {"keypad Enter", Qt::Key_Enter}};
        for (const auto& p : presses) {
            QTest::addRow("%s, at once", p.name) << int(A::Synchronous) << p.key << "Command1";
            QTest::addRow("%s, enabled later", p.name) << int(A::LaterByTimer) << p.key << "Command1";
            QTest::addRow("%s, focus moved on purpose", p.name) << int(A::MovesFocusOnPurpose) << p.key
                                                                << "cmdCapteFocus";
        }
        // The game is over: the focus stays with the window, on no button.
        QTest::addRow("hidden by its action") << int(A::HidesItself) << int(Qt::Key_Space) << "(window)";
    }
    void focusReturnsToTheButtonItsActionDisabled()
    {
        QFETCH(int, action);
        QFETCH(int, key);
        QFETCH(QString, focusAfter);
        // The table carries the action as an int, which needs no metatype declaration for the
        // enum, and it is cast back here.
        ThrowWindow w(static_cast<ThrowWindow::Action>(action));
        // Keyboard focus exists only in an active window, so setFocus() and the focus checks below
        // depend on this wait.
        QVERIFY(QTest::qWaitForWindowActive(&w.form));
        // R.A.Z. is the next stop in the tab chain. If the focus slipped there, the second key
        // press would press it, and this spy would show that at the end.
        QSignalSpy resets(w.resetButton, &QPushButton::clicked);
        w.throwButton->setFocus();
        if (key == 0) {
            QTest::mouseClick(w.throwButton, Qt::LeftButton);
        } else {
            QTest::keyClick(w.throwButton, Qt::Key(key));
        }
        QCOMPARE(w.throws, 1);
        // The comparison is retried because the LaterByTimer rows enable the button 10 ms after
        // the click.
        QTRY_COMPARE(focusName(w.form), focusAfter);
        // Once the focus has settled, it stays (the end of the action moves nothing).
        QTest::qWait(20);
        QCOMPARE(focusName(w.form), focusAfter);
        // A second press goes to whatever holds the focus now, not to the button by name, so it
        // proves that a user can throw twice in a row from the keyboard.
        if (focusAfter == QLatin1String("Command1") && key != 0) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
            QTRY_COMPARE(focusName(w.form), focusAfter);
            QCOMPARE(w.throws, 2);
        }
        // Over: Space and Return land nowhere, Tab still reaches R.A.Z.
        if (focusAfter == QLatin1String("(window)")) {
            // The keys go to the canvas, which holds the focus here. The throw count must stay at
            // 1 and the reset count at 0.
            for (const Qt::Key k : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter})
                QTest::keyClick(QApplication::focusWidget(), k);
            QCOMPARE(w.throws, 1);
            // The hidden button is skipped by Tab, so the next stop from the canvas is R.A.Z.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(focusName(w.form), QStringLiteral("cmdRAZ"));
        }
        QCOMPARE(resets.count(), 0);
    }

    // A presenter remote's keys in a study window: "next" presses the throw
    // button used last (the first one until another is used), wherever the
    // focus is, and brings the focus to it; "previous" and the blank-screen
    // keys do nothing; nothing ever presses another button.
    void remoteKeys_data()
    {
        // The steps are separated by a comma and a space, and each is a verb and a button name,
        // such as "click Command2, hide Command2". An empty string means no preparation.
        QTest::addColumn<QString>("before"); // what the teacher did first
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("pressed");
        QTest::addColumn<QString>("focusAfter");
        // Both arrays come from one declaration because they share its unnamed struct. Three keys
        // with 7 rows and five keys with 3 rows make 36 rows.
        const struct {
            const char* name;
            Qt::Key key;
        } next[] = {{"PageDown", Qt::Key_PageDown}, {"Right", Qt::Key_Right}, {"Down", Qt::Key_Down}},
          still[] = {{"PageUp", Qt::Key_PageUp}, {"Left", Qt::Key_Left}, {"Up", Qt::Key_Up},
                     {"full stop", Qt::Key_Period}, {"b", Qt::Key_B}};
        for (const auto& k : next) {
            QTest::addRow("%s at opening", k.name) << "" << int(k.key) << "Command1" << "Command1";
            QTest::addRow("%s after the second was used", k.name) << "click Command2" << int(k.key) << "Command2"
                                                                  << "Command2";
            QTest::addRow("%s with the focus on R.A.Z.", k.name) << "focus cmdRAZ" << int(k.key) << "Command1"
                                                                << "Command1";
            // Gauss is not a throw button, so clicking it moves the focus but leaves Command2 as
            // the one used last.
            QTest::addRow("%s with the focus on another button", k.name)
                << "click Command2, click CmdGaussCourbe" << int(k.key) << "Command2" << "Command2";
            // When the last used button cannot be pressed, the key does not fall back to Command1:
            // nothing is pressed and the canvas keeps the focus.
            QTest::addRow("%s, the last used is hidden", k.name) << "click Command2, hide Command2" << int(k.key)
                                                                << "" << "(window)";
            QTest::addRow("%s, the last used is disabled", k.name) << "click Command2, disable Command2"
                                                                  << int(k.key) << "" << "(window)";
            // R.A.Z. calls startAfresh(), which makes the first throw button the target again
            // although Command2 was used before it.
            QTest::addRow("%s after R.A.Z.", k.name) << "click Command2, click cmdRAZ" << int(k.key) << "Command1"
                                                    << "Command1";
        }
        for (const auto& k : still) {
            // The expected focus equals the focus before the key, so these rows check that the key
            // neither presses nor moves anything.
            QTest::addRow("%s at opening", k.name) << "" << int(k.key) << "" << "Command1";
            QTest::addRow("%s with the focus on R.A.Z.", k.name) << "focus cmdRAZ" << int(k.key) << "" << "cmdRAZ";
            QTest::addRow("%s with the focus on the second", k.name) << "click Command2" << int(k.key) << ""
                                                                    << "Command2";
        }
    }
    void remoteKeys()
    {
        QFETCH(QString, before);
        QFETCH(int, key);
        QFETCH(QString, pressed);
        QFETCH(QString, focusAfter);
        RemoteWindow w;
        QVERIFY(QTest::qWaitForWindowActive(&w.form));
        QCOMPARE(focusName(w.form), QStringLiteral("Command1")); // as the window opens
        // Skipping empty parts matters for the empty string: it would otherwise yield one step
        // without a second word, and words[1] would be out of range.
        for (const QString& step : before.split(QStringLiteral(", "), Qt::SkipEmptyParts)) {
            const QStringList words = step.split(u' ');
            // The button is found by object name, so the names in the table must match those given
            // in RemoteWindow.
            auto* button = w.form.findChild<QPushButton*>(words[1]);
            if (words[0] == QLatin1String("click"))
                QTest::mouseClick(button, Qt::LeftButton);
            else if (words[0] == QLatin1String("focus"))
                button->setFocus();
            else if (words[0] == QLatin1String("hide"))
                button->hide();
            else
                button->setEnabled(false);
        }
        // The preparing clicks were logged too; they are dropped so that the list holds what the
        // key pressed and nothing else.
        w.pressed.clear();
        // After a step hides or disables a button there may be no focus widget, and the key then
        // goes to the form itself.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &w.form, Qt::Key(key));
        // An empty list joins to an empty string, which is how a row says that nothing was
        // pressed.
        QCOMPARE(w.pressed.join(u','), pressed);
        QCOMPARE(focusName(w.form), focusAfter);
        // A held key presses once, as a held Space does.
        w.pressed.clear();
        // The last argument marks the event as an auto-repeat, the mark that tells a held key from
        // a second press.
        QKeyEvent repeat(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(QApplication::focusWidget() ? QApplication::focusWidget() : &w.form, &repeat);
        QCOMPARE(w.pressed, QStringList());
    }

    // Outside the study windows (no throw button) the arrows still walk
    // from button to button, as the start window's design has it.
    void arrowsMoveTheFocusWithoutThrowButtons()
    {
        Form form(QStringLiteral("frmTest"), QStringLiteral("Essai"), {6000, 3000}, Qt::white);
        // The name says "Lancer", but the throws flag is not set. It is the flag, not the name,
        // that would turn the arrows into remote keys.
        QPushButton* one = addButton(form.canvas(), {.name = QStringLiteral("cmdLancer"), .rect = {0, 0, 1500, 500}});
        addButton(form.canvas(), {.name = QStringLiteral("cmdfin"), .rect = {2000, 0, 1500, 500}});
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        one->setFocus();
        // Right would press a throw button in a study window; here it moves the focus to the
        // neighbour on the right.
        QTest::keyClick(one, Qt::Key_Right);
        QCOMPARE(focusName(form), QStringLiteral("cmdfin"));
    }

    // F5 and Shift+F5 (a remote's "start the show") put the window full
    // screen, as F11 does; Escape ("stop") leaves it; neither presses a button.
    void fullScreenKeys_data()
    {
        QTest::addColumn<int>("modifiers");
        QTest::addRow("F5") << int(Qt::NoModifier);
        QTest::addRow("Shift+F5") << int(Qt::ShiftModifier);
    }
    void fullScreenKeys()
    {
        QFETCH(int, modifiers);
        RemoteWindow w;
        QVERIFY(QTest::qWaitForWindowActive(&w.form));
        QVERIFY(!w.form.isFullScreen());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5, Qt::KeyboardModifiers(modifiers));
        // The change of window state may arrive after the key event, so the check is retried until
        // it does.
        QTRY_VERIFY(w.form.isFullScreen());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5, Qt::KeyboardModifiers(modifiers));
        QVERIFY(w.form.isFullScreen()); // pressed again, the show goes on
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!w.form.isFullScreen());
        // With the window back to normal, a second Escape must change nothing: a remote's "stop"
        // may be pressed twice.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!w.form.isFullScreen());
        QCOMPARE(w.pressed, QStringList());
        QCOMPARE(focusName(w.form), QStringLiteral("Command1"));
    }

    // Return and keypad Enter press the focused button of a dialog too, once
    // per press however long the key is held, and never a disabled one.
    void enterPressesTheFocusedButton()
    {
        DialogForm dialog(QStringLiteral("frmTest"), QStringLiteral("Essai"), {3000, 1500}, Qt::white);
        QPushButton* ok = addButton(dialog.canvas(), {.name = QStringLiteral("cmdOK"), .text = QStringLiteral("oui"),
                                                      .rect = {0, 0, 1000, 500}});
        QPushButton* no = addButton(dialog.canvas(), {.name = QStringLiteral("cmdNo"), .text = QStringLiteral("non"),
                                                      .rect = {1500, 0, 1000, 500}});
        QSignalSpy okPresses(ok, &QPushButton::clicked);
        QSignalSpy noPresses(no, &QPushButton::clicked);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        ok->setFocus();
        QTest::keyClick(ok, Qt::Key_Return);
        // A real keypad Enter carries the keypad modifier, so the press is tested with it.
        QTest::keyClick(ok, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(okPresses.count(), 2);
        // These two presses have no release between them and are not marked as repeats, so both
        // count: 2 + 2 = 4. What holds back the third event is its auto-repeat mark, not the
        // missing release.
        QTest::keyPress(ok, Qt::Key_Return);
        QTest::sendKeyEvent(QTest::Press, ok, Qt::Key_Return, QString(), Qt::NoModifier);
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(ok, &repeat);
        QTest::keyRelease(ok, Qt::Key_Return);
        QCOMPARE(okPresses.count(), 4); // two presses, the repeat ignored
        no->setFocus();
        no->setEnabled(false);
        // The key goes to the dialog because the disabled button cannot take it. "oui" is still
        // enabled and must not be pressed in its place, so both counts are checked.
        QTest::keyClick(&dialog, Qt::Key_Return);
        QCOMPARE(noPresses.count(), 0);
        QCOMPARE(okPresses.count(), 4);
    }

    // A dialog larger than its screen at half its design scrolls there, its
    // frame on the screen and its texts at half size, every part reachable;
    // one that fits at that scale shrinks instead, with nothing between it
    // and its canvas. (The offscreen screen is 800 x 600.)
    void aDialogScrollsOnlyBelowHalfItsSize_data()
    {
        QTest::addColumn<QSizeF>("design");
        QTest::addColumn<bool>("scrolls");
        // 30000 x 24000 twips are 2000 x 1600 pixels, and half of that, 1000 x 800, is still
        // larger than the screen. The other design halves to 600 x 450, which fits.
        QTest::addRow("2000 x 1600 px: scrolls") << QSizeF(30000, 24000) << true;
        QTest::addRow("1200 x 900 px: shrunk") << QSizeF(18000, 13500) << false;
    }

    void aDialogScrollsOnlyBelowHalfItsSize()
    {
        QFETCH(QSizeF, design);
        QFETCH(bool, scrolls);
        // The dialog is on the heap because it deletes itself when closed, which accept() brings
        // about at the end. The pointer is not to be used after that.
        auto* dialog = new DialogForm(QStringLiteral("frmTest"), QStringLiteral("Essai"), design, Qt::white);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        // The button sits in the bottom right corner, the part that is cut off first. For the
        // large design it ends 300 twips from the right edge and 150 from the bottom.
        const QRectF corner(design.width() - 1500, design.height() - 600, 1200, 450);
        QPushButton* far = addButton(dialog->canvas(), {.name = QStringLiteral("cmdOK"), .text = QStringLiteral("OK"),
                                                         .rect = corner, .font = FontSpec{QStringLiteral("MS Sans Serif"), 12}});
        Navigator::openModal(dialog);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        const QRect room = dialog->screen()->availableGeometry();
        // The frame geometry includes the title bar and borders, so they too must lie within the
        // available part of the screen.
        QVERIFY(room.contains(dialog->frameGeometry()));
        QCOMPARE(dialog->scrolls(), scrolls);
        QCOMPARE(dialog->findChild<QScrollArea*>() != nullptr, scrolls);
        const QSize drawn = dialog->canvas().size();
        if (scrolls) {
            // Dividing by 15 turns twips into pixels, and dividing by 2 gives the smallest scale
            // allowed: 30000 x 24000 becomes 1000 x 800.
            QCOMPARE(drawn, (design / 15 / 2).toSize()); // half the design, not less
            QCOMPARE(far->font().pixelSize(), 8);          // 12 points are 16 px at design size
            auto* area = dialog->findChild<QScrollArea*>();
            area->ensureWidgetVisible(far);
            // The button's position is taken relative to the viewport, so it reflects the
            // scrolling just done. The whole button must be inside, not just its corner.
            const QRect seen(far->mapTo(area->viewport(), QPoint(0, 0)), far->size());
            QVERIFY(area->viewport()->rect().contains(seen));
        } else {
            // For the 18000 twip design the drawn width must be below 1200 pixels and at least
            // 600.
            QVERIFY(drawn.width() < design.width() / 15 && drawn.width() * 2 >= design.width() / 15);
            // The button's geometry is relative to the canvas. It can be compared with the
            // dialog's own rectangle because here the canvas lies directly in the dialog.
            QVERIFY(QRect(QPoint(0, 0), dialog->size()).contains(far->geometry()));
        }
        dialog->accept();
    }

    // The focused button shows a black border, with a face colour or without
    // (the dialogs' buttons): "oui" of a confirmation must show it has the focus.
    void focusedButtonShowsABlackBorder_data()
    {
        QTest::addColumn<QColor>("face");
        // A default QColor is invalid and stands for a button without a face colour of its own.
        QTest::addRow("system face") << QColor();
        QTest::addRow("yellow face") << QColor(0xFF, 0xFF, 0x80);
    }
    void focusedButtonShowsABlackBorder()
    {
        QFETCH(QColor, face);
        DialogForm dialog(QStringLiteral("frmTest"), QStringLiteral("Essai"), {3000, 1500}, Qt::white);
        QPushButton* button = addButton(dialog.canvas(), {.name = QStringLiteral("cmdOK"), .text = QStringLiteral("oui"),
                                                          .rect = {0, 0, 1500, 600}, .face = face});
        addButton(dialog.canvas(), {.name = QStringLiteral("cmdNo"), .text = QStringLiteral("non"),
                                    .rect = {1500, 0, 1500, 600}});
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        button->setFocus();
        QVERIFY(button->hasFocus());
        const QImage image = button->grab().toImage();
        const int w = image.width();
        const int h = image.height();
        // On each side the two outermost pixels are sampled at the middle, eight points in all, so
        // a border one pixel thick would fail.
        for (const QPoint at : {QPoint(w / 2, 0), QPoint(w / 2, 1), QPoint(w / 2, h - 1), QPoint(w / 2, h - 2),
                                QPoint(0, h / 2), QPoint(1, h / 2), QPoint(w - 1, h / 2), QPoint(w - 2, h / 2)})
            QVERIFY2(image.pixelColor(at) == QColor(Qt::black),
                     qPrintable(QStringLiteral("%1,%2 is %3").arg(at.x()).arg(at.y()).arg(image.pixelColor(at).name())));
    }

    // A bordered label shows its border on all four sides, whatever its font
    // and alignment, at design size and larger.
    void borderedLabelHasFourSides_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<double>("points");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<bool>("wordWrap");
        QTest::addRow("bold sans, wrapped") << "MS Sans Serif" << 12.0 << int(Qt::AlignLeft | Qt::AlignTop) << true;
        QTest::addRow("large digits, centred") << "Arial" << 90.0 << int(Qt::AlignHCenter | Qt::AlignTop) << false;
        QTest::addRow("serif, centred") << "Times New Roman" << 24.0 << int(Qt::AlignHCenter | Qt::AlignTop) << false;
    }
    void borderedLabelHasFourSides()
    {
        QFETCH(QString, family);
        QFETCH(double, points);
        const FontSpec font{family, points, true};
        QFETCH(int, alignment);
        QFETCH(bool, wordWrap);
        Form form(QStringLiteral("frmTest"), QStringLiteral("Essai"), {6000, 6000}, Qt::white);
        QLabel* label = addLabel(form.canvas(), {.name = QStringLiteral("Label1"), .text = QStringLiteral("É 6"),
                                                 .rect = {300, 300, 5000, 5000}, .background = QColor(0xFF, 0xFF, 0xC0),
                                                 .font = font, .alignment = Qt::Alignment(alignment),
                                                 .wordWrap = wordWrap, .border = true});
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // The design size is 6000 / 15 = 400 pixels square; 900 pixels is scale 2.25, where
        // rounding could push a side out of the label.
        for (const QSize size : {TwipMapper::designPixels({6000, 6000}), QSize(900, 900)}) {
            form.canvas().resize(size);
            const QImage image = label->grab().toImage();
            const int w = image.width();
            const int h = image.height();
            // The samples avoid the middle and the corners: a quarter across for top and bottom,
            // three quarters down for left and right. A dark pixel of a neighbouring side cannot
            // stand in for a missing one.
            QVERIFY2(isInk(image.pixelColor(w / 4, 0)), "top");
            QVERIFY2(isInk(image.pixelColor(w / 4, h - 1)), "bottom");
            QVERIFY2(isInk(image.pixelColor(0, h * 3 / 4)), "left");
            QVERIFY2(isInk(image.pixelColor(w - 1, h * 3 / 4)), "right");
        }
    }

    // A plotted point is at least two device pixels wide and high at any
    // size, so that a curve drawn point by point stays visible on a projector.
    void pointsAreAtLeastTwoPixelsWide_data()
    {
        QTest::addColumn<double>("scale");
        // Fractional scales such as 1.3 and 1.9 are the hard cases, because a point's edges then
        // fall between pixels.
        QTest::addRow("800 x 600, design size") << 1.0;
        QTest::addRow("a little larger") << 1.3;
        QTest::addRow("projector") << 1.9;
        QTest::addRow("three times") << 3.0;
    }
    void pointsAreAtLeastTwoPixelsWide()
    {
        QFETCH(double, scale);
        Form form(QStringLiteral("frmTest"), QStringLiteral("Essai"), {1500, 1500}, Qt::white);
        form.canvas().addPoint({750, 750}, Qt::blue);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QSize design = TwipMapper::designPixels({1500, 1500});
        // The design is 100 x 100 pixels, so scale 1.3 gives a canvas of 130 x 130.
        form.canvas().resize(qRound(design.width() * scale), qRound(design.height() * scale));
        const QImage image = form.canvas().grab().toImage();
        int blue = 0;
        QRect box;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) == QColor(Qt::blue)) {
                    ++blue;
                    // Uniting with an empty rectangle gives the other one, so the first blue pixel
                    // starts the box and later ones widen it.
                    box |= QRect(x, y, 1, 1);
                }
        QVERIFY2(box.width() >= 2 && box.height() >= 2,
                 qPrintable(QStringLiteral("%1 x %2").arg(box.width()).arg(box.height())));
        // The count equals the area only if the box is solid blue. A gap or a blended edge pixel
        // inside it would make the count smaller.
        QCOMPARE(blue, box.width() * box.height());
    }

    void lineControlsAreFoundByName()
    {
        Form form(QStringLiteral("frmTest"), QStringLiteral("Essai"), {1500, 1500}, Qt::white);
        form.canvas().addLine(QStringLiteral("Line1(3)"), {0, 10, 20, 30}, Qt::black, 2);
        // The number in brackets is part of the object name, so the lookup needs the full string
        // "Line1(3)".
        LineControl* line = form.findChild<LineControl*>(QStringLiteral("Line1(3)"));
        QVERIFY(line);
        QCOMPARE(line->x2(), 20.0);
    }

    void boardExposesEveryCell()
    {
        // Accessibility is normally off until a client such as a screen reader asks for it, so the
        // test switches it on before the board exists.
        QAccessible::setActive(true);
        Form form(QStringLiteral("frmTest"), QStringLiteral("Essai"), {3000, 1500}, Qt::white);
        auto* board = new DiceBoard(QStringLiteral("Label1"), QStringLiteral("Label1"), {}, form.canvas());
        board->setCellRects({{0, 0, 300, 300}, {300, 0, 300, 300}, {600, 0, 300, 300}});
        board->setAllCells(QString(), Qt::gray);
        // The single cell is set after the whole board, so that its "6" is what remains in cell 1.
        board->setCell(1, QStringLiteral("6"), Qt::magenta);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));

        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(board);
        QVERIFY(face);
        QCOMPARE(face->role(), QAccessible::List);
        QCOMPARE(face->text(QAccessible::Name), QStringLiteral("dés"));
        QCOMPARE(face->childCount(), 3);
        QAccessibleInterface* cell = face->child(1);
        QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("6"));
        // The description counts from one for the listener, while child(1) and the cell name
        // "Label1(1)" count from zero: index 1 is "dé 2".
        QCOMPARE(cell->text(QAccessible::Description), QStringLiteral("dé 2"));
        QCOMPARE(face->indexOfChild(cell), 1);
        // A cell of 300 twips is 300 / 15 = 20 pixels wide. Only the size is compared, since the
        // position depends on where the window stands on the screen.
        QCOMPARE(cell->rect().size(), QSize(20, 20));
        QCOMPARE(board->cellName(1), QStringLiteral("Label1(1)"));
    }

    // A window or dialog that nobody registered is a fault of the program's
    // wiring: refused with its name, before the open window is closed.
    void anUnregisteredWindowOrDialogIsRefusedByName()
    {
        Navigator& navigator = Navigator::instance();
        // The helper returns the text of a logic_error. If nothing is thrown it returns a sentence
        // that matches no expected message, so a missing refusal fails the comparison with a
        // readable text.
        const auto refusal = [](const std::function<void()>& open) -> QString {
            try {
                open();
            } catch (const std::logic_error& fault) {
                return QString::fromUtf8(fault.what());
            }
            return QStringLiteral("nothing refused");
        };
        navigator.setQuitOnEnd(false);
        // The start window is the one registration made here; frm200des and frmAide are left out
        // so that opening them has to fail.
        navigator.registerWindow(
            WindowId::frmDepart,
            [] { return new Form(QStringLiteral("frmDepart"), QStringLiteral("Essai"), {1500, 1500}, Qt::white); },
            false);
        Form* open = navigator.switchTo(WindowId::frmDepart);
        QVERIFY(open);
        QCOMPARE(refusal([&] { navigator.switchTo(WindowId::frm200des); }),
                 QStringLiteral("Navigator: no window frm200des is registered"));
        QCOMPARE(refusal([&] { navigator.showDialog(DialogId::frmAide); }),
                 QStringLiteral("Navigator: no dialog frmAide is registered"));
        // The same window must still be current and visible after both refusals, which shows that
        // the lookup comes before anything is closed.
        QCOMPARE(navigator.current(), open);
        QVERIFY(open->isVisible());
        navigator.closeCurrent();
    }
};

// The macro supplies main() and creates the QApplication that initTestCase() reaches through qApp.
// The moc file is included below because the Q_OBJECT class is defined in a source file, not in a
// header.
QTEST_MAIN(FormsTest)
#include "forms_test.moc"
