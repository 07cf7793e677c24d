// SPDX-License-Identifier: GPL-3.0-or-later
#include "application_setup.h"
#include "decay_windows.h"
#include "form.h"
#include "module1.h"
#include "navigator.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QTest>
#include <QTimer>

using namespace kubalia;

// The three decay windows as the program opens them by name: their menus,
// and every control in sight on any screen shape.
class DecayWindowsTest : public QObject {
    Q_OBJECT

private:
    QStringList dialogsShown_;

    Navigator& nav() { return Navigator::instance(); }
    Form* current() { return nav().current(); }
    void deleteClosedWindows() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

private slots:
    void initTestCase()
    {
        setUpApplication(*qApp);
        nav().setQuitOnEnd(false);
        registerDecayWindows(nav());
        // Stand-ins for the targets of other parts of the program.
        for (const QString& name : {QStringLiteral("frmDepart"), QStringLiteral("frm1Mdesdivers")})
            nav().registerWindow(name, [name] { return new Form(name, QString(), {1000, 1000}, Qt::white); }, false);
        for (const QString& name : {QStringLiteral("frmAide"), QStringLiteral("frmApropos")})
            nav().registerDialog(name, [this, name](QWidget* parent) {
                dialogsShown_ << name;
                auto* dialog = new QDialog(parent);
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

    void opensMaximisedAndFresh_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("200") << "frm200des";
        QTest::newRow("1000") << "frm1000des";
        QTest::newRow("million") << "frm1Mdes";
    }
    void opensMaximisedAndFresh()
    {
        QFETCH(QString, window);
        module1().NbLancer = 12;
        module1().Nb6 = 34;
        nav().switchTo(window);
        QCOMPARE(current()->objectName(), window);
        QVERIFY(current()->isMaximized());
        QCOMPARE(module1().NbLancer, 0);
        QCOMPARE(module1().Nb6, 0);
    }

    void menuEntries_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("dialog");
        const QString w200 = QStringLiteral("frm200des");
        const QString w1000 = QStringLiteral("frm1000des");
        const QString w1M = QStringLiteral("frm1Mdes");
        QTest::addRow("200, next") << w200 << "mnuSuite" << "&Suite" << w1000 << false;
        QTest::addRow("200, quit") << w200 << "mnuFichierQuitter" << "&Quitter" << "frmDepart" << false;
        QTest::addRow("200, to 1000") << w200 << "mnuNbrde1000" << "Passer à &1000 dés" << w1000 << false;
        QTest::addRow("200, to a million") << w200 << "nmuNbr1M" << "Passer à 1 &million de dés" << w1M << false;
        QTest::addRow("200, help") << w200 << "mnuAideAide" << "&Aide" << "frmAide" << true;
        QTest::addRow("200, about") << w200 << "mnuAideApropos" << "&A Propos" << "frmApropos" << true;
        QTest::addRow("1000, next") << w1000 << "mnuSuite" << "&Suite" << w1M << false;
        QTest::addRow("1000, quit") << w1000 << "mnuFichierQuitter" << "&Quitter" << "frmDepart" << false;
        QTest::addRow("1000, to 200") << w1000 << "mnuNbrde200" << "Passer à &200 dés" << w200 << false;
        QTest::addRow("1000, to a million") << w1000 << "mnuNbrde1M" << "Passer à &1 million de dés" << w1M << false;
        QTest::addRow("1000, help") << w1000 << "mnuAideAide" << "&Aide" << "frmAide" << true;
        QTest::addRow("1000, about") << w1000 << "mnuAideApropos" << "&A Propos" << "frmApropos" << true;
        QTest::addRow("million, next") << w1M << "mnuSuite" << "&Suite" << "frm1Mdesdivers" << false;
        QTest::addRow("million, quit") << w1M << "mnuFichierQuitter" << "&Quitter" << "frmDepart" << false;
        QTest::addRow("million, to 200") << w1M << "mnuNbrde200" << "Passer à &200 dés" << w200 << false;
        QTest::addRow("million, to 1000") << w1M << "mnuNbrde1000" << "Passer à &1000 dés" << w1000 << false;
        QTest::addRow("million, help") << w1M << "mnuAideAide" << "&Aide" << "frmAide" << true;
        QTest::addRow("million, about") << w1M << "mnuAideApropos" << "&A Propos" << "frmApropos" << true;
    }
    void menuEntries()
    {
        QFETCH(QString, window);
        QFETCH(QString, entry);
        QFETCH(QString, caption);
        QFETCH(QString, target);
        QFETCH(bool, dialog);
        nav().switchTo(window);
        QCOMPARE(current()->findChild<QMenu*>(QStringLiteral("mnuFichier"))->title(), QStringLiteral("&Fichier"));
        QCOMPARE(current()->findChild<QMenu*>(QStringLiteral("mnuNombreDes"))->title(),
                 QStringLiteral("&Nombre de dés"));
        QCOMPARE(current()->findChild<QMenu*>(QStringLiteral("mnuAide"))->title(), QStringLiteral("&?"));
        QAction* item = current()->findChild<QAction*>(entry);
        QVERIFY(item);
        QCOMPARE(item->text(), caption);
        QCOMPARE(item->shortcut(), entry == QLatin1String("mnuSuite") ? QKeySequence(QStringLiteral("Ctrl+S"))
                                                                      : QKeySequence());
        item->trigger();
        deleteClosedWindows();
        if (dialog) {
            QCOMPARE(dialogsShown_, QStringList{target});
            QCOMPARE(current()->objectName(), window);
        } else {
            QCOMPARE(current()->objectName(), target);
        }
    }

    // The windows scale their design to fill the screen: on a 4:3 projector
    // or a wide screen alike, no control may fall outside the client area.
    void everyControlInSight_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QSize>("size");
        const QStringList windows{QStringLiteral("frm200des"), QStringLiteral("frm1000des"), QStringLiteral("frm1Mdes")};
        for (const QString& window : windows)
            for (const QSize size : {QSize(1024, 768), QSize(1280, 1024), QSize(1920, 1080)})
                QTest::addRow("%s at %dx%d", qPrintable(window), size.width(), size.height()) << window << size;
    }
    void everyControlInSight()
    {
        QFETCH(QString, window);
        QFETCH(QSize, size);
        nav().switchTo(window);
        current()->showNormal();
        current()->resize(size);
        QCoreApplication::processEvents();
        const QRect client = current()->canvas().rect();
        QVERIFY(client.width() > size.width() / 2);
        for (QWidget* control : current()->canvas().findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            QVERIFY2(client.contains(control->geometry()),
                     qPrintable(control->objectName() + QStringLiteral(" lies outside the window")));
    }
};

QTEST_MAIN(DecayWindowsTest)
#include "decay_windows_test.moc"
