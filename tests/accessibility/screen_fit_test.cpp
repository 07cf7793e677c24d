// SPDX-License-Identifier: GPL-3.0-or-later
// On a 4:3 projector, a laptop and a wide screen alike, every control of every
// main window lies inside the window and every text is shown whole. Run with
// KUBALIA_TEST_SCREEN=WIDTHxHEIGHT, the offscreen platform's screen has that
// many device pixels, and every dialog and the start window must lie whole
// on it, at their design size on a 1280 x 800 screen and larger in its
// proportion on a larger one, a phone's included.
#include "decay_window.h"
#include "design_canvas.h"
#include "dialog_form.h"
#include "form.h"
#include "frmIntroduction.h"
#include "navigator.h"
#include "text_fit.h"
#include "twip_mapper.h"
#include "whole_program.h"

#include <QApplication>
#include <QAction>
#include <QDialog>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryFile>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdio>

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

QString rectText(QRect r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// A window shown at its own size, on the screen it is on: its frame (title
// bar included) inside the room the screen leaves for windows; at the
// screen's growth over 1280 x 800 (none below it) where that fits, else
// smaller, but never under half its design, and never scrolling here.
QStringList offScreen(const QWidget& window, const DesignCanvas& canvas)
{
    QStringList faults;
    const QScreen* screen = window.screen();
    const QRect room = screen->availableGeometry();
    if (!room.contains(window.frameGeometry()))
        faults << QStringLiteral("frame %1 outside the screen's %2").arg(rectText(window.frameGeometry()), rectText(room));
    const QSize design = TwipMapper::designPixels(canvas.designSize());
    const QSize screenSize = screen->geometry().size();
    const double growth = std::max(1.0, std::min(screenSize.width() / 1280.0, screenSize.height() / 800.0));
    const QSize grown(qRound(design.width() * growth), qRound(design.height() * growth));
    const QSize frame = window.frameGeometry().size() - window.size();
    const bool grownFits = grown.width() + frame.width() <= room.width() && grown.height() + frame.height() <= room.height();
    const QSize drawn = canvas.size();
    if (grownFits && (std::abs(drawn.width() - grown.width()) > 1 || std::abs(drawn.height() - grown.height()) > 1))
        faults << QStringLiteral("drawn %1x%2, not %3x%4 (the design %5x%6 times %7)")
                      .arg(drawn.width()).arg(drawn.height()).arg(grown.width()).arg(grown.height())
                      .arg(design.width()).arg(design.height()).arg(growth);
    if (!grownFits && (drawn.width() > grown.width() || drawn.width() * 2 < design.width()
                       || drawn.height() * 2 < design.height()))
        faults << QStringLiteral("drawn %1x%2 for a design of %3x%4 on a room of %5x%6")
                      .arg(drawn.width()).arg(drawn.height()).arg(design.width()).arg(design.height())
                      .arg(room.width()).arg(room.height());
    // In proportion: the same scale across and down, to the pixel.
    if (std::abs(drawn.width() * design.height() - drawn.height() * design.width()) > std::max(design.width(), design.height()))
        faults << QStringLiteral("drawn %1x%2 out of the design's proportions %3x%4")
                      .arg(drawn.width()).arg(drawn.height()).arg(design.width()).arg(design.height());
    if (const auto* dialog = qobject_cast<const DialogForm*>(&window); dialog && dialog->scrolls())
        faults << QStringLiteral("scrolls");
    if (!QRect(QPoint(0, 0), window.size()).contains(QRect(canvas.mapTo(&window, QPoint(0, 0)), drawn)))
        faults << QStringLiteral("canvas %1x%2 cut by the window's %3x%4")
                      .arg(drawn.width()).arg(drawn.height()).arg(window.width()).arg(window.height());
    return faults;
}

QString screenName()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return QStringLiteral("%1x%2 at scale %3")
        .arg(screen->geometry().width()).arg(screen->geometry().height()).arg(screen->devicePixelRatio());
}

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

    // On this test's screen: whole on it, in proportion, grown with it.
    void dialogsOnThisScreen_data() { addDialogRows(); }

    void dialogsOnThisScreen()
    {
        QFETCH(QString, dialog);
        QVERIFY(openWindow(QStringLiteral("frmDepart")));
        QStringList faults{QStringLiteral("(not shown)")};
        ModalCloser closer([&faults](QDialog& shown) {
            const auto* canvas = shown.findChild<DesignCanvas*>();
            faults = canvas ? offScreen(shown, *canvas) + misfits(*canvas) : QStringList{QStringLiteral("(no design canvas)")};
        });
        QVERIFY(Navigator::instance().showDialog(dialogNamed(dialog).value()));
        QTRY_COMPARE(closer.closed(), QStringList{dialog});
        QVERIFY2(faults.isEmpty(), report(dialog + QStringLiteral(" on ") + screenName(), faults));
    }

    // The message that no display settings could be opened: within the
    // screen, its text as large as the screen makes the menus.
    void displaySettingsMessageOnThisScreen()
    {
        QPointer<Form> start = openWindow(QStringLiteral("frmDepart"));
        QVERIFY(start);
        auto* information = new frmIntroduction(start, [] { return false; });
        information->setAttribute(Qt::WA_DeleteOnClose);
        Navigator::openModal(information);
        QVERIFY(QTest::qWaitForWindowExposed(information));
        QWidget* picture = information->findChild<QWidget*>(QStringLiteral("Picture1"));
        QVERIFY(picture);
        QTest::mouseClick(picture, Qt::LeftButton);
        QPointer<QMessageBox> box;
        QTRY_VERIFY((box = information->findChild<QMessageBox*>(QStringLiteral("msgNoDisplaySettings"))) && box->isVisible());
        QTest::qWait(50);
        const QRect room = box->screen()->availableGeometry();
        QVERIFY2(room.contains(box->frameGeometry()),
                 qPrintable(rectText(box->frameGeometry()) + QStringLiteral(" outside ") + rectText(room)));
        const QSize screen = box->screen()->geometry().size();
        const double growth = std::max(1.0, std::min(screen.width() / 1280.0, screen.height() / 800.0));
        const QFont plain = QApplication::font(box.data());
        QCOMPARE(box->font().pointSizeF(), plain.pointSizeF() * growth);
        QStringList faults = clippedTexts(*box);
        QVERIFY2(faults.isEmpty(), report(QStringLiteral("the message on ") + screenName(), faults));
        box->accept();
        information->accept();
        QTRY_VERIFY(!QApplication::activeModalWidget());
    }

    // The start window, shown at its own size: whole on the screen.
    void startWindowOnThisScreen()
    {
        QPointer<Form> start = openWindow(QStringLiteral("frmDepart"));
        QVERIFY(start);
        QCoreApplication::processEvents();
        const QStringList faults = offScreen(*start, start->canvas()) + misfits(start->canvas());
        QVERIFY2(faults.isEmpty(), report(QStringLiteral("frmDepart on ") + screenName(), faults));
    }
};

// The offscreen platform's one screen, of the device pixels
// KUBALIA_TEST_SCREEN names (WIDTHxHEIGHT), else the platform's own.
int main(int argc, char* argv[])
{
    // In the current folder, named without a drive: the platform's options
    // are separated by colons, which a Windows path (C:\...) would split.
    QTemporaryFile configuration(QStringLiteral("kubalia-screen-XXXXXX.json"));
    if (const QByteArray size = qgetenv("KUBALIA_TEST_SCREEN"); !size.isEmpty()) {
        int width = 0;
        int height = 0;
        if (std::sscanf(size.constData(), "%dx%d", &width, &height) != 2 || width < 100 || height < 100) {
            std::fprintf(stderr, "KUBALIA_TEST_SCREEN=%s is no WIDTHxHEIGHT\n", size.constData());
            return 2;
        }
        const QJsonObject screen{{"name", "screen"}, {"x", 0}, {"y", 0}, {"width", width}, {"height", height},
                                 {"logicalDpi", 96}, {"logicalBaseDpi", 96}};
        if (!configuration.open())
            return 2;
        configuration.write(QJsonDocument(QJsonObject{{"screens", QJsonArray{screen}}}).toJson());
        configuration.flush();
        qputenv("QT_QPA_PLATFORM",
                "offscreen:configfile=" + QDir::current().relativeFilePath(configuration.fileName()).toLocal8Bit());
    }
    QApplication app(argc, argv);
    ScreenFitTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "screen_fit_test.moc"
