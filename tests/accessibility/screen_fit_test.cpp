// SPDX-License-Identifier: GPL-3.0-or-later
// On a 4:3 projector, a laptop and a wide screen alike, every control of every
// main window lies inside the window and every text is shown whole.
#include "design_canvas.h"
#include "form.h"
#include "frmRepeter.h"
#include "navigator.h"
#include "text_fit.h"
#include "whole_program.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace kubalia;

namespace {

// Buttons, boards and pictures must lie wholly in the window; a label may be
// wider than the window as long as its text is not (see clippedTexts).
QStringList controlsOutside(const QWidget& canvas)
{
    QStringList faults;
    for (const QWidget* control : canvas.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const auto* label = qobject_cast<const QLabel*>(control);
        if (label && label->pixmap().isNull())
            continue;
        if (control->isVisibleTo(&canvas) && !canvas.rect().contains(control->geometry()))
            faults << QStringLiteral("%1 at %2,%3 %4x%5 outside %6x%7")
                          .arg(control->objectName())
                          .arg(control->x()).arg(control->y())
                          .arg(control->width()).arg(control->height())
                          .arg(canvas.width()).arg(canvas.height());
    }
    return faults;
}

QByteArray report(const QString& when, const QStringList& faults)
{
    return (when + QStringLiteral(":\n") + faults.join(QStringLiteral("\n"))).toUtf8();
}

QStringList misfits(const QWidget& canvas) { return controlsOutside(canvas) + clippedTexts(canvas); }

} // namespace

class ScreenFitTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setUpWholeProgram(); }
    void cleanup() { Navigator::instance().closeCurrent(); }

    void mainWindows_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QSize>("size");
        for (const QString& window : Navigator::instance().windowNames())
            for (const QSize size : {QSize(800, 600), QSize(1280, 800), QSize(1920, 1080)})
                QTest::addRow("%s at %dx%d", qPrintable(window), size.width(), size.height()) << window << size;
    }

    // At load, then after each shown and enabled button in turn (until one
    // leaves the window), with the texts a throw writes.
    void mainWindows()
    {
        QFETCH(QString, window);
        QFETCH(QSize, size);
        QPointer<Form> form = openWindow(window);
        QVERIFY(form);
        form->showNormal();
        form->resize(size);
        QCoreApplication::processEvents();
        QVERIFY(form->canvas().width() > size.width() / 2);
        QStringList faults = misfits(form->canvas());
        QVERIFY2(faults.isEmpty(), report(QStringLiteral("at load"), faults));
        if (window == QLatin1String("frmDepart"))
            return; // its buttons only lead elsewhere

        ModalCloser closer;
        const FaultsAfterPress found = pressEveryButton(
            form, [&form] { return misfits(form->canvas()); }, 400);
        QVERIFY2(found.faults.isEmpty(), report(QStringLiteral("after ") + found.button, found.faults));
    }

    void dialogs_data() { addDialogRows(); }

    void dialogs()
    {
        QFETCH(QString, dialog);
        QVERIFY(openWindow(QStringLiteral("frmDepart")));
        QStringList faults{QStringLiteral("(not shown)")};
        ModalCloser closer([&faults](QDialog& shown) {
            const auto* canvas = shown.findChild<DesignCanvas*>();
            faults = canvas ? misfits(*canvas) : QStringList{QStringLiteral("(no design canvas)")};
        });
        QVERIFY(Navigator::instance().showDialog(dialogNamed(dialog).value()));
        QTRY_COMPARE(closer.closed(), QStringList{dialog});
        QVERIFY2(faults.isEmpty(), report(dialog, faults));
    }

    void repeatDialog_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QSize>("size");
        for (const char* window : {"frm200des", "frm1Mdes"})
            for (const QSize size : {QSize(), QSize(480, 432), QSize(1280, 1152)})
                QTest::addRow("%s, %dx%d", window, size.width(), size.height()) << QString::fromLatin1(window) << size;
    }

    // "Répéter l'expérience…" from the window's menu, at its own size (the
    // largest on a 800×600 screen, title bar included), smaller and larger,
    // before a run and with the texts of a finished one.
    void repeatDialog()
    {
        QFETCH(QString, window);
        QFETCH(QSize, size);
        QPointer<Form> form = openWindow(window);
        QVERIFY(form);
        QAction* entry = form->findChild<QAction*>(QStringLiteral("mnuRepeterExperience"));
        QVERIFY(entry);
        entry->trigger();
        auto* dialog = qobject_cast<frmRepeter*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        if (size.isValid())
            dialog->resize(size);
        else
            QVERIFY(dialog->frameGeometry().height() <= 600 && dialog->frameGeometry().width() <= 800);
        QCoreApplication::processEvents();
        const auto* canvas = dialog->findChild<DesignCanvas*>();
        QVERIFY(canvas);
        QStringList faults = misfits(*canvas);
        QVERIFY2(faults.isEmpty(), report(QStringLiteral("before a run"), faults));
        // Ten games write the texts a thousand do, at a hundredth of the
        // cost (the arm64 stage runs this under an emulator).
        dialog->setNextSeed(3);
        dialog->findChild<QAbstractButton*>(QStringLiteral("optParties10"))->setChecked(true);
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdLancerParties")), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(dialog->finished(), 120000);
        faults = misfits(*canvas);
        QVERIFY2(faults.isEmpty(), report(QStringLiteral("after a run"), faults));
        dialog->close();
    }
};

QTEST_MAIN(ScreenFitTest)
#include "screen_fit_test.moc"
