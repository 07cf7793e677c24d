// SPDX-License-Identifier: GPL-3.0-or-later
// On a 4:3 projector, a laptop and a wide screen alike, every control of every
// main window lies inside the window and every text is shown whole.
#include "decay_window.h"
#include "design_canvas.h"
#include "form.h"
#include "navigator.h"
#include "text_fit.h"
#include "whole_program.h"

#include <QAction>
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

bool isKeptGamesText(const QWidget& control)
{
    const QString name = control.objectName();
    return name.startsWith(QLatin1String("lblPartiesGardees")) || name == QLatin1String("lblMoyenneParties");
}

// What the kept games add must leave every counter, caption, button and axis
// title of the design in sight: the table overlaps none of them, and no pale
// curve runs through one (the axis titles are see-through). The tick numbers
// sit on the axes, which every curve starts or ends on.
QStringList keptGamesInTheWay(const DesignCanvas& canvas)
{
    static const QStringList ticks = {QStringLiteral("Label4(0)"), QStringLiteral("Label4(1)"),
                                      QStringLiteral("Label4(2)"), QStringLiteral("Label4(5)"),
                                      QStringLiteral("Label4(6)"), QStringLiteral("Label4(7)"),
                                      QStringLiteral("Label4(8)"), QStringLiteral("Label4(9)")};
    std::vector<const QWidget*> design;
    std::vector<const QWidget*> table;
    for (const QWidget* control : canvas.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!control->isVisibleTo(&canvas))
            continue;
        if (isKeptGamesText(*control))
            table.push_back(control);
        else if (!ticks.contains(control->objectName()))
            design.push_back(control);
    }
    QStringList faults;
    for (const QWidget* kept : table)
        for (const QWidget* control : design)
            if (kept->geometry().intersects(control->geometry()))
                faults << QStringLiteral("%1 covers %2").arg(kept->objectName(), control->objectName());
    for (int slot = 0; slot < KeptGames::kCapacity; ++slot) {
        const std::vector<QPointF> curve = canvas.curve(KeptGamesView::curveName(slot));
        for (std::size_t i = 1; i < curve.size(); ++i)
            for (int step = 0; step <= 8; ++step) {
                const QPointF at = canvas.mapper().map(curve[i - 1] + (curve[i] - curve[i - 1]) * step / 8.0);
                for (const QWidget* control : design)
                    if (control->geometry().contains(at.toPoint()))
                        faults << QStringLiteral("%1 runs through %2")
                                      .arg(KeptGamesView::curveName(slot), control->objectName());
            }
    }
    faults.removeDuplicates();
    return faults;
}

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

    // "Garder les parties" on and full: ten long games kept, a long one in
    // play, the table and the pale curves clear of the design.
    void keptGames_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QSize>("size");
        for (const char* window : {"frm200des", "frm1000des", "frm1Mdes"})
            for (const QSize size : {QSize(800, 600), QSize(1280, 800), QSize(1920, 1080)})
                QTest::addRow("%s at %dx%d", window, size.width(), size.height())
                    << QString::fromLatin1(window) << size;
    }
    void keptGames()
    {
        QFETCH(QString, window);
        QFETCH(QSize, size);
        QPointer<Form> form = openWindow(window);
        auto* decay = dynamic_cast<DecayWindow*>(form.data());
        QVERIFY(decay);
        form->showNormal();
        form->resize(size);
        form->findChild<QAction*>(QStringLiteral("mnuGarderParties"))->trigger();
        auto* lancer = form->findChild<QPushButton*>(QStringLiteral("Command1"));
        for (int game = 0; game <= KeptGames::kCapacity; ++game) {
            if (game > 0)
                decay->reset(); // what "R.A.Z." and "oui" do
            // Past the end of the throws' axis, where the curves must stop.
            for (int n = 0; n < 50 && lancer->isVisible() && lancer->isEnabled(); ++n)
                lancer->click();
        }
        QCoreApplication::processEvents();
        QCOMPARE(decay->keptGames()->games().games().size(), std::size_t{KeptGames::kCapacity});
        const QStringList faults = misfits(form->canvas()) + keptGamesInTheWay(form->canvas());
        QVERIFY2(faults.isEmpty(), report(QStringLiteral("with ten games kept"), faults));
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
};

QTEST_MAIN(ScreenFitTest)
#include "screen_fit_test.moc"
