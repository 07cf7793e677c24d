// SPDX-License-Identifier: GPL-3.0-or-later
#include "application_setup.h"
#include "dialog_texts.h"
#include "form.h"
#include "frmAide.h"
#include "frmAideDiversDes.h"
#include "frmAidealea.h"
#include "frmApropos.h"
#include "frmIntroduction.h"
#include "module1.h"
#include "navigator.h"
#include "shell_windows.h"
#include "studies.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using namespace kubalia;

namespace {

using DialogFactory = std::function<QDialog*()>;

// What a person sees of a dialog: its caption and every text, by control.
QStringList textsOf(const QWidget* dialog)
{
    // The caption goes in first, so even a dialog without labels or boxes yields one entry.
    QStringList texts{dialog->windowTitle()};
    for (const QLabel* label : dialog->findChildren<QLabel*>())
        texts << label->objectName() + QLatin1Char('=') + label->text();
    for (const QLineEdit* box : dialog->findChildren<QLineEdit*>())
        texts << box->objectName() + QLatin1Char('=') + box->text();
    return texts;
}

// Everything of a window that a dialog over it must leave alone.
QStringList stateOf(const QWidget* window)
{
    // The visible flag is stored as "1" or "0", so hiding the window would change the list.
    QStringList state{window->windowTitle(), QString::number(window->isVisible())};
    // An open dialog is a child of the window too and would be listed here, so the snapshots to
    // compare must be taken before it opens and after it is deleted.
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        QString text;
        if (const auto* label = qobject_cast<const QLabel*>(w))
            text = label->text();
        else if (const auto* button = qobject_cast<const QAbstractButton*>(w))
            text = button->text();
        const QRect g = w->geometry();
        // The two-string arg() fills %1 and %2 in one pass, so a percent sign in the name cannot
        // swallow the place kept for the text. An enabled, visible button "cmdfin" with the text
        // "FIN" at 10,20 and 80 by 25 in size gives "cmdfin FIN 10,20 80x25 v1 e1".
        state << QStringLiteral("%1 %2 %3,%4 %5x%6 v%7 e%8")
                     .arg(w->objectName(), text)
                     .arg(g.x())
                     .arg(g.y())
                     .arg(g.width())
                     .arg(g.height())
                     .arg(w->isVisible())
                     .arg(w->isEnabled());
    }
    return state;
}

// Turns a text from the builder functions into what a label is expected to hold: "a\rb" becomes
// "a\nb". Each carriage return is replaced by itself, so "\r\n" would come out as two line feeds.
QString shown(const std::string& built)
{
    return QString::fromStdString(built).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

// The closing button goes by one of two names: "cmdOK" in the information window, "Command1" in
// the other dialogs. Returns null if the dialog has neither.
QPushButton* okButton(const QWidget* dialog)
{
    auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("Command1"));
    return ok ? ok : dialog->findChild<QPushButton*>(QStringLiteral("cmdOK"));
}

// Builds a dialog directly, without the navigator and without a parent, so the caller must delete
// what the factory returns. The information window gets a launcher that reports success and starts
// nothing.
DialogFactory factoryFor(const QString& name)
{
    if (name == QLatin1String("frmIntroduction"))
        return [] { return new frmIntroduction(nullptr, [] { return true; }); };
    if (name == QLatin1String("frmApropos"))
        return [] { return new frmApropos; };
    if (name == QLatin1String("frmAide"))
        return [] { return new frmAide; };
    if (name == QLatin1String("frmAidealea"))
        return [] { return new frmAidealea; };
    // An unknown name also ends up here, which is why textsAsDesigned() checks the object name
    // before it looks at a text.
    return [] { return new frmAideDiversDes; };
}

// What the message says when the picture can open nothing; a browser opens no
// settings program of the computer at all.
#ifdef Q_OS_WASM
const QString kNoDisplaySettings = QStringLiteral("Le navigateur ne peut pas ouvrir");
#else
// Just the beginning of the message, to be matched with startsWith().
const QString kNoDisplaySettings = QStringLiteral("Aucun programme de réglage de l'affichage");
#endif

// The centre of the area left free by task bars and the like, in whole pixels. Rounding can shift
// it slightly against a window's own centre, so callers allow a distance of 2.
QPoint screenCentre()
{
    return QGuiApplication::primaryScreen()->availableGeometry().center();
}

} // namespace

// Every test row starts with a freshly opened start window and ends with it closed, through init()
// and cleanup(). Most dialog tests go through openOverStart(), which opens, inspects and closes
// one dialog. The others build the dialog themselves, to pass their own launcher or to look at it
// without the navigator.
class ShellDialogsTest : public QObject {
    Q_OBJECT

private:
    Navigator& nav() { return Navigator::instance(); }
    // Asked anew at each call, because init() switches to the start window again for each row; a
    // pointer kept from an earlier row must not be used.
    Form* start() { return nav().current(); }

    // Opens `name` as the program does, modal over the start window; `during`
    // runs while it is open, then "OK" closes it. The opening returns at once,
    // the dialog still up.
    void openOverStart(const QString& name, const std::function<void(QDialog*)>& during)
    {
        // The start window's own buttons open its two dialogs.
        const char* button = name == QLatin1String("frmIntroduction") ? "cmdinfo"
                             : name == QLatin1String("frmApropos")    ? "cmdApropos"
                                                                      : nullptr;
        // Neither Accepted (1) nor Rejected (0), so a callback that never ran can be told apart
        // from both.
        int result = -1;
        // Opened by a button, the dialog reports to the start window's own handler and `result`
        // stays -1; only the showDialog() path can check the result.
        if (button)
            QTest::mouseClick(start()->findChild<QPushButton*>(QString::fromLatin1(button)), Qt::LeftButton);
        else
            nav().showDialog(dialogNamed(name).value(), start(), [&result](int r) { result = r; });
        // A QPointer turns null when the dialog is deleted, and the last checks rely on that to
        // see that it is really gone.
        QPointer<QDialog> dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // Kept in a flag instead of checked at once: a failing QVERIFY would return here and skip
        // the clean-up below.
        const bool opened = dialog && dialog->objectName() == name && dialog->isVisible();
        if (opened) {
            // QVERIFY returns from the function it stands in. Inside this lambda a failure is
            // recorded but leaves only the lambda, so the dialog still gets closed.
            [&] { QVERIFY(QTest::qWaitForWindowExposed(dialog)); }();
            during(dialog);
            // `during` may have closed or deleted the dialog itself, so look again before
            // clicking.
            if (dialog && dialog->isVisible())
                QTest::mouseClick(okButton(dialog), Qt::LeftButton);
        }
        // Never leave a dialog open for the next test.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* other = qobject_cast<QDialog*>(w); other && other->isVisible())
                other->reject();
        // Objects given to deleteLater() normally wait for the event loop, which does not run
        // between these statements. Sending their events by hand lets the check for a deleted
        // dialog follow directly.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        [&] {
            QVERIFY2(opened, qPrintable(name + QStringLiteral(" did not open")));
            // Closed by "OK", and gone: nothing piles up dialog after dialog.
            QVERIFY(!dialog);
            if (!button)
                QCOMPARE(result, int(QDialog::Accepted));
        }();
    }

    // Rows for the tests that need nothing but a dialog's name; the row carries the same name, so
    // a failure shows which dialog it was.
    void addDialogRows()
    {
        QTest::addColumn<QString>("dialog");
        for (const char* name : {"frmIntroduction", "frmApropos", "frmAide", "frmAidealea", "frmAideDiversDes"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

private slots:
    // Runs once, before the first test. The windows must be registered before init() asks the
    // navigator for the start window.
    void initTestCase()
    {
        setUpApplication(*qApp);
        nav().setQuitOnEnd(false);
        registerShellWindows(nav());
    }
    void init()
    {
        nav().switchTo(WindowId::frmDepart);
        QVERIFY(QTest::qWaitForWindowExposed(start()));
    }
    // Runs after each row, also after a failed one. The deferred deletions are carried out here so
    // that no old window is still alive when the next row opens its own.
    void cleanup()
    {
        nav().closeCurrent();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void sameTextsOnEveryOpening_data() { addDialogRows(); }
    void sameTextsOnEveryOpening()
    {
        QFETCH(QString, dialog);
        // Copies of the texts are kept outside the lambdas, because each dialog is deleted before
        // openOverStart() returns.
        QStringList first;
        QStringList second;
        openOverStart(dialog, [&](QDialog* d) { first = textsOf(d); });
        openOverStart(dialog, [&](QDialog* d) { second = textsOf(d); });
        // At least the caption and two texts. Without this, two openings that both failed would
        // compare as equal empty lists.
        QVERIFY(first.size() > 2);
        QCOMPARE(second, first);
    }

    void modalOverTheStartWindowAndChangesNothing_data() { addDialogRows(); }
    void modalOverTheStartWindowAndChangesNothing()
    {
        QFETCH(QString, dialog);
        // Kept to prove afterwards that the navigator still shows the same window object, not a
        // new one of the same kind.
        Form* startWindow = start();
        const QStringList before = stateOf(startWindow);
        // A recognisable value in the shared module state; a dialog that reset or changed it would
        // show up in the comparison after closing.
        module1().NbLancer = 7;
        QSignalSpy ended(&nav(), &Navigator::programEnded);

        // A comparison that fails in here is recorded but leaves only the lambda, so
        // openOverStart() still closes the dialog.
        openOverStart(dialog, [&](QDialog* d) {
            QCOMPARE(d->parentWidget(), startWindow);
            QVERIFY(d->isModal());
            // Copies of one icon share a cache key, so equal keys mean the very same icon and not
            // just a similar one.
            QCOMPARE(d->windowIcon().cacheKey(), Navigator::windowIcon().cacheKey());
            // A click on "FIN" through the window system is refused while the dialog is open.
            auto* fin = startWindow->findChild<QPushButton*>(QStringLiteral("cmdfin"));
            // Clicking on the window handle sends the event by the route where modal blocking
            // applies; clicking on the widget would deliver it straight to the button. The handle
            // expects window coordinates, hence mapTo().
            QTest::mouseClick(startWindow->windowHandle(), Qt::LeftButton, {},
                              fin->mapTo(startWindow, fin->rect().center()));
            QCOMPARE(ended.count(), 0);
            QVERIFY(d->isVisible());
        });

        QCOMPARE(start(), startWindow);
        QCOMPARE(ended.count(), 0);
        QCOMPARE(module1().NbLancer, 7);
        // By now openOverStart() has had the dialog deleted, so it no longer counts among the
        // window's children.
        QCOMPARE(stateOf(startWindow), before);
    }

    // One row per text. An empty control name stands for the caption. Texts made by the builder
    // functions go through shown() for their line breaks, literals are given as they must appear.
    void textsAsDesigned_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        const IntroductionTexts intro = introductionTexts();
        const AboutTexts about = aboutTexts(downloadAddress());
        QTest::addRow("information caption") << "frmIntroduction" << "" << "Informations de départ";
        QTest::addRow("information Label1") << "frmIntroduction" << "Label1" << shown(intro.label1);
        QTest::addRow("information Label2") << "frmIntroduction" << "Label2" << shown(intro.label2);
        QTest::addRow("information O.K.") << "frmIntroduction" << "cmdOK" << "O.K.";
        QTest::addRow("about caption") << "frmApropos" << "" << "A propos du logiciel";
        QTest::addRow("about Label1") << "frmApropos" << "Label1" << "Kubalia";
        QTest::addRow("about Label2") << "frmApropos" << "Label2" << shown(aboutVersionLine());
        QTest::addRow("about Label5(0)") << "frmApropos" << "Label5(0)" << shown(about.label5_0);
        QTest::addRow("about Label5(1)") << "frmApropos" << "Label5(1)" << shown(about.label5_1);
        // Only the pointer is passed on, so the address is read up to its terminating zero.
        QTest::addRow("about Text1") << "frmApropos" << "Text1" << QString::fromUtf8(downloadAddress().data());
        QTest::addRow("about Label3") << "frmApropos" << "Label3" << shown(aboutContactText(contactAddress()));
        QTest::addRow("about Label4") << "frmApropos" << "Label4" << "";
        QTest::addRow("about OK") << "frmApropos" << "Command1" << "OK";

        QTest::addRow("decay caption") << "frmAide" << "" << "Quelques conseils";
        QTest::addRow("decay Label1(0)")
            << "frmAide" << "Label1(0)"
            << "L'objectif de cette partie du logiciel est de visualiser la décroissance d'un nombre d'objets "
               "représentés par des dés qui sortent du jeu.";
        QTest::addRow("decay Label2(0)")
            << "frmAide" << "Label2(0)"
            << "Pour sortir du jeu, un dé doit \"faire 6\". L'instant auquel on va obtenir un 6 ne peut pas être "
               "prévu mais la probabilité d'obtenir un 6 est constante : on a une chance sur 6 pour chaque dé lors de "
               "chaque lancer.";
        QTest::addRow("decay Label3") << "frmAide" << "Label3" << "Un dé sorti du jeu change de couleur.";
        QTest::addRow("decay OK") << "frmAide" << "Command1" << "OK";

        QTest::addRow("randomness caption") << "frmAidealea" << "" << "Caractère aléatoire du lancer de dés.";
        QTest::addRow("randomness Label1(0)")
            << "frmAidealea" << "Label1(0)"
            << "L'objectif de cette partie est de montrer le caractère aléatoire du résultat d'un dé ou d'un grand "
               "nombre de dés identiques.";
        // The leading space belongs to the expected text, as the comparison is exact.
        QTest::addRow("randomness Label2(0)") << "frmAidealea" << "Label2(0)"
                                              << " Les dés ont 6 faces qui ont une chance sur 6 de \"sortir\".";
        QTest::addRow("randomness Label4") << "frmAidealea" << "Label4" << shown(randomnessHelpText());
        QTest::addRow("randomness OK") << "frmAidealea" << "Command1" << "OK";

        QTest::addRow("comparison caption") << "frmAideDiversDes" << ""
                                            << "Quelques précisions sur la comparaison des divers types de dés";
        QTest::addRow("comparison Label1(0)")
            << "frmAideDiversDes" << "Label1(0)"
            << "L'objectif de ce logiciel est de visualiser la décroissance d'un nombre d'objets représentés par "
               "des dés qui sortent du jeu.";
        QTest::addRow("comparison Label2(0)") << "frmAideDiversDes" << "Label2(0)"
                                              << "- Les dés à 6 faces qui ont une chance sur 6 de quitter le jeu.";
        QTest::addRow("comparison Label2(1)") << "frmAideDiversDes" << "Label2(1)"
                                              << "- Les dés à 10 faces qui ont une chance sur 10 de quitter le jeu.";
        QTest::addRow("comparison Label4")
            << "frmAideDiversDes" << "Label4"
            << "L'étude est faite avec un million de dés de chaque type au départ. Il faut traiter les calculs pour 2 "
               "millions de dés... Cela peut prendre un certain temps car il s'agit de 2 millions de tirages "
               "aléatoire et pas d'une constructions suivant un modéle théorique qui serait elle beaucoup plus "
               "rapide.";
        QTest::addRow("comparison OK") << "frmAideDiversDes" << "Command1" << "OK";
    }
    void textsAsDesigned()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, control);
        QFETCH(QString, text);
        // The dialog is never shown: its texts must be in place once it is constructed.
        std::unique_ptr<QDialog> d(factoryFor(dialog)());
        QCOMPARE(d->objectName(), dialog);
        if (control.isEmpty()) {
            QCOMPARE(d->windowTitle(), text);
            return;
        }
        // Null for a misspelt or missing control; the name is then printed with the failure.
        QWidget* w = d->findChild<QWidget*>(control);
        QVERIFY2(w, qPrintable(control));
        // Rows may name labels, line edits and buttons only. Whatever is not one of the first two
        // is taken for a button without a further check.
        if (auto* label = qobject_cast<QLabel*>(w))
            QCOMPARE(label->text(), text);
        else if (auto* box = qobject_cast<QLineEdit*>(w))
            QCOMPARE(box->text(), text);
        else
            QCOMPARE(qobject_cast<QAbstractButton*>(w)->text(), text);
    }

    // The decay help names the situations the table of studies gives, each
    // decay window's in the table's order (how the sentence counts and joins
    // them is dialog_texts_test's, against the design's sentence).
    void decayHelpNamesTheTablesSituations()
    {
        std::unique_ptr<QDialog> d(factoryFor(QStringLiteral("frmAide"))());
        const auto* label = d->findChild<QLabel*>(QStringLiteral("Label4"));
        QVERIFY(label);
        const QString text = label->text();
        QVERIFY2(text.startsWith(QStringLiteral("On peut étudier ")), qPrintable(text));
        QVERIFY2(text.endsWith(QStringLiteral(" lancés simultanement.")), qPrintable(text));
        // Where the next search begins; it only moves forward, which is what checks the order and
        // not just the presence of the mentions.
        qsizetype from = 0;
        for (const Study& study : studies()) {
            // Studies without a mention have a null pointer here and play no part in the sentence.
            if (!study.helpMention)
                continue;
            // indexOf() gives -1 when nothing is found from `from` on, and that fails the check
            // below, as `from` is never negative. A mention that stands too early in the sentence
            // fails the same way.
            const qsizetype at = text.indexOf(QString::fromUtf8(study.helpMention), from);
            QVERIFY2(at >= from, qPrintable(QStringLiteral("%1 not named after %2 in: %3")
                                                 .arg(QString::fromUtf8(study.helpMention))
                                                 .arg(from)
                                                 .arg(text)));
            // One past the start of this match, so that the same occurrence cannot serve twice:
            // after a match at 16 the next search begins at 17.
            from = at + 1;
        }
        // The rows of the decay windows name themselves there.
        for (const char* window : {"frm200des", "frm1000des", "frm1Mdes"})
            QVERIFY2(studyOf(windowNamed(QString::fromLatin1(window)).value()).helpMention, window);
    }

    // No line of any paragraph may be cut off at the window's size, nor at a
    // larger size of the resizable information window.
    void everyTextFits_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<double>("scale");
        for (const char* name : {"frmIntroduction", "frmApropos", "frmAide", "frmAidealea", "frmAideDiversDes"})
            QTest::addRow("%s", name) << QString::fromLatin1(name) << 1.0;
        QTest::addRow("frmIntroduction enlarged") << "frmIntroduction" << 1.7;
        QTest::addRow("frmIntroduction reduced") << "frmIntroduction" << 0.8;
    }
    void everyTextFits()
    {
        QFETCH(QString, dialog);
        QFETCH(double, scale);
        std::unique_ptr<QDialog> d(factoryFor(dialog)());
        d->show();
        QVERIFY(QTest::qWaitForWindowExposed(d.get()));
        // Rows with scale 1.0 keep the size the dialog gave itself. Otherwise both sides are
        // scaled and rounded: 401 by 300 at 0.8 becomes 321 by 240.
        if (scale != 1.0)
            d->resize((QSizeF(d->size()) * scale).toSize());
        for (const QLabel* label : d->findChildren<QLabel*>()) {
            // An empty label has nothing to cut off, such as Label4 of frmApropos, whose expected
            // text is empty.
            if (label->text().isEmpty() || !label->isVisible())
                continue;
            const QString where = label->objectName();
            // A wrapped paragraph is as tall as its width makes it, so the height is asked for the
            // label's present width. A label on one line must fit in width and height separately.
            if (label->wordWrap()) {
                QVERIFY2(label->heightForWidth(label->width()) <= label->height(),
                         qPrintable(QStringLiteral("%1 needs %2 px, has %3")
                                        .arg(where)
                                        .arg(label->heightForWidth(label->width()))
                                        .arg(label->height())));
            } else {
                QVERIFY2(label->sizeHint().width() <= label->width(), qPrintable(where));
                QVERIFY2(label->fontMetrics().height() <= label->height(), qPrintable(where));
            }
        }
        // Eight pixels are set aside for the box's frame and margins: in a box 200 wide the text
        // may take up to 191.
        for (const QLineEdit* box : d->findChildren<QLineEdit*>())
            QVERIFY(box->fontMetrics().horizontalAdvance(box->text()) < box->width() - 8);
    }

    void addressCanBeCopiedNotChanged()
    {
        frmApropos dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* address = dialog.findChild<QLineEdit*>(QStringLiteral("Text1"));
        const QString expected = QString::fromUtf8(downloadAddress().data());
        QCOMPARE(address->text(), expected);
        QVERIFY(address->isReadOnly());
        // A read-only box that refused the focus could not be used from the keyboard for copying.
        QVERIFY(address->focusPolicy() != Qt::NoFocus);

        address->setFocus();
        // Gives Ctrl+V something to paste; with an empty clipboard the paste would prove nothing.
        QGuiApplication::clipboard()->setText(QStringLiteral("collé"));
        QTest::keyClicks(address, QStringLiteral("abc"));
        QTest::keyClick(address, Qt::Key_Backspace);
        QTest::keyClick(address, Qt::Key_Delete);
        QTest::keyClick(address, Qt::Key_V, Qt::ControlModifier);
        // Selecting everything first makes the cut and the last Delete act on the whole address,
        // the case where an editable box would end up empty.
        QTest::keyClick(address, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(address, Qt::Key_X, Qt::ControlModifier);
        QTest::keyClick(address, Qt::Key_Delete);
        QCOMPARE(address->text(), expected);

        // Emptied so that the address found below can only have come from Ctrl+C.
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(address, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(address->selectedText(), expected);
        QTest::keyClick(address, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), expected);
        QCOMPARE(address->text(), expected);
    }

    // The information window is left out because it can be resized. Two places of the start window
    // are tried, since a dialog centred on its parent would move along with it.
    void fixedFrameCentredOnTheScreen_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QPoint>("startAt");
        for (const char* name : {"frmApropos", "frmAide", "frmAidealea", "frmAideDiversDes"}) {
            QTest::addRow("%s, start window top left", name) << QString::fromLatin1(name) << QPoint(0, 0);
            QTest::addRow("%s, start window lower right", name) << QString::fromLatin1(name) << QPoint(250, 180);
        }
    }
    void fixedFrameCentredOnTheScreen()
    {
        QFETCH(QString, dialog);
        QFETCH(QPoint, startAt);
        start()->move(startAt);
        openOverStart(dialog, [&](QDialog* d) {
            // Adds the horizontal and vertical distance: 1 and 1 pass, 2 and 1 do not. The frame
            // is measured, so the title bar counts in the centring.
            QVERIFY((d->frameGeometry().center() - screenCentre()).manhattanLength() <= 2);
            // Equal smallest and largest sizes leave no room for resizing.
            QCOMPARE(d->minimumSize(), d->maximumSize());
            const Qt::WindowFlags flags = d->windowFlags();
            QVERIFY(flags & Qt::WindowCloseButtonHint);
            QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
            QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
            QVERIFY(d->parentWidget()); // a dialog with a parent stays out of the task bar
        });
    }

    void aboutCannotBeMoved()
    {
        openOverStart(QStringLiteral("frmApropos"), [&](QDialog* d) {
            const QPoint centred = d->pos();
            // Far more than the tolerance of 2, so a move that got through could not be mistaken
            // for rounding.
            d->move(centred + QPoint(60, -40));
            QCOMPARE(d->pos(), centred);
            QVERIFY((d->frameGeometry().center() - screenCentre()).manhattanLength() <= 2);
        });
    }

    // A left click, or Tab to the picture and Space or Enter, opens the
    // display settings; the window stays open.
    void pictureOpensDisplaySettingsAndStaysOpen_data()
    {
        QTest::addColumn<QList<int>>("keys"); // empty: a left click
        QTest::addRow("click") << QList<int>{};
        QTest::addRow("Tab, Space") << QList<int>{Qt::Key_Tab, Qt::Key_Space};
        QTest::addRow("Tab, Return") << QList<int>{Qt::Key_Tab, Qt::Key_Return};
        QTest::addRow("Tab, keypad Enter") << QList<int>{Qt::Key_Tab, Qt::Key_Enter};
    }
    void pictureOpensDisplaySettingsAndStaysOpen()
    {
        QFETCH(QList<int>, keys);
        int launches = 0;
        // The launcher only counts its calls and reports success, so no real settings program
        // starts. The counter is declared first and so outlives the dialog that refers to it.
        frmIntroduction dialog(start(), [&launches] {
            ++launches;
            return true;
        });
        // Modal with show() instead of exec(), which would not return until the dialog closed.
        dialog.setModal(true);
        dialog.show();
        // Being visible is not enough here: the window must be active before its controls can hold
        // the keyboard focus.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        auto* picture = dialog.findChild<QLabel*>(QStringLiteral("Picture1"));
        QVERIFY(picture && !picture->pixmap().isNull());
        QCOMPARE(picture->pixmap().size(), QSize(40, 40));

        if (keys.isEmpty()) {
            // Only the left button may launch; the count must still be 0 before the left click.
            QTest::mouseClick(picture, Qt::RightButton);
            QCOMPARE(launches, 0);
            QTest::mouseClick(picture, Qt::LeftButton);
        } else {
            // The window opens on "O.K."; Tab goes on to the picture.
            dialog.activateWindow();
            // The focus arrives with the window's activation, which may take a moment, so this
            // retries instead of checking once.
            QTRY_COMPARE(QApplication::focusWidget(), okButton(&dialog));
            // The focused widget is looked up for every key: Tab goes to "O.K.", and the key after
            // it to the picture that Tab has just reached.
            for (int key : keys)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
            QCOMPARE(QApplication::focusWidget(), picture);
            // With the focus, the picture shows the focused buttons' black border.
            QCOMPARE(picture->grab().toImage().pixelColor(0, picture->height() / 2), QColor(Qt::black));
        }
        // Exactly one launch, so a key or click handled twice fails as well.
        QCOMPARE(launches, 1);
        QVERIFY(dialog.isVisible());
        QCOMPARE(QApplication::activeModalWidget(), &dialog);

        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        // The dialog lives on the stack, so it still exists after closing and its result can be
        // read.
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    // With no settings program to start, a short message over the window says
    // so; closing it leaves the window open.
    void pictureSaysWhenNoSettingsProgramIsInstalled()
    {
        // A launcher that returns false plays the computer without a settings program.
        frmIntroduction dialog(start(), [] { return false; });
        dialog.setModal(true);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QTest::mouseClick(dialog.findChild<QLabel*>(QStringLiteral("Picture1")), Qt::LeftButton);
        // Read straight after the click, so the message must open without blocking; an exec() in
        // the click's handler would keep the test from getting here.
        QPointer<QMessageBox> box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        QCOMPARE(box->windowTitle(), QStringLiteral("Réglages de l'affichage"));
        QVERIFY2(box->text().startsWith(kNoDisplaySettings), qPrintable(box->text()));
        QCOMPARE(box->parentWidget(), &dialog);
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        // Carries out the pending deletion, so that the null check shows the message is not left
        // behind as a child of the dialog.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!box);
        QVERIFY(dialog.isVisible());
        QCOMPARE(QApplication::activeModalWidget(), &dialog);
        dialog.accept();
    }

    // The title's border shows on all four sides, and the two address boxes
    // have the background of text fields, not the dialog grey.
    void aboutBordersAndBoxColours()
    {
        frmApropos dialog(start());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* title = dialog.findChild<QLabel*>(QStringLiteral("Label1"));
        QVERIFY(title);
        // grab() draws the label into a picture of its own, so windows lying over it do not
        // matter. Sizes are taken from the image, not the label, because on a scaled screen it has
        // more pixels.
        const QImage image = title->grab().toImage();
        const int w = image.width();
        const int h = image.height();
        const QColor ink = title->palette().color(QPalette::WindowText);
        // The middle of each edge is sampled: in an image of 200 by 40 that is (100,0), (100,39),
        // (0,20) and (199,20).
        QCOMPARE(image.pixelColor(w / 2, 0), ink);     // top
        QCOMPARE(image.pixelColor(w / 2, h - 1), ink); // bottom
        QCOMPARE(image.pixelColor(0, h / 2), ink);     // left
        QCOMPARE(image.pixelColor(w - 1, h / 2), ink); // right
        for (const char* box : {"Label4", "Label3"}) {
            auto* label = dialog.findChild<QLabel*>(QString::fromLatin1(box));
            QVERIFY(label);
            QCOMPARE(label->palette().color(QPalette::Window), QApplication::palette().color(QPalette::Base));
            const QImage shown = label->grab().toImage();
            // One pixel in from the bottom right corner, past a thin border: (98,48) in an image
            // of 100 by 50. The palette alone would not prove that the background is really
            // painted.
            QCOMPARE(shown.pixelColor(shown.width() - 2, shown.height() - 2),
                     QApplication::palette().color(QPalette::Base));
        }
    }

    void titleBarCloseEndsEachDialog_data() { addDialogRows(); }
    void titleBarCloseEndsEachDialog()
    {
        QFETCH(QString, dialog);
        int result = -1;
        // Opened through the navigator for all the dialogs, also the two that have a button of
        // their own, so that the callback delivers the result here.
        QDialog* shown = nav().showDialog(dialogNamed(dialog).value(), start(), [&result](int r) { result = r; });
        QVERIFY(shown);
        QCOMPARE(QApplication::activeModalWidget(), shown);
        QCOMPARE(shown->objectName(), dialog);
        shown->close();
        // Checked with no event loop in between, so the callback must have run before close()
        // returned.
        QCOMPARE(result, int(QDialog::Rejected));
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(start()->objectName(), QStringLiteral("frmDepart"));
    }
};

// Creates the QApplication that initTestCase() reaches as qApp, then runs the private slots. The
// .moc include that follows is needed because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(ShellDialogsTest)
#include "shell_dialogs_test.moc"
