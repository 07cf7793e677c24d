// SPDX-License-Identifier: GPL-3.0-or-later
#include "all_windows.h"
#include "application_setup.h"
#include "form.h"
#include "module1.h"
#include "navigator.h"
#include "studies.h"

#include <QApplication>
#include <QTest>

using namespace kubalia;

// The decay windows of the table of studies as the program opens them by
// name, and every control in sight on any screen shape.
class DecayWindowsTest : public QObject {
    Q_OBJECT

private:
    Navigator& nav() { return Navigator::instance(); }
    Form* current() { return nav().current(); }
    // Objects handed to deleteLater() wait for the event loop; sending the event here, for all
    // receivers, destroys them before the test goes on.
    void deleteClosedWindows() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    // Built from the table of studies, so a decay study added there is covered by both data-driven
    // tests without a change here.
    static QStringList decayWindows()
    {
        QStringList windows;
        for (const Study& study : studies())
            if (study.family == StudyFamily::decay)
                windows << nameOf(study.id);
        return windows;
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
        deleteClosedWindows();
    }

    void opensMaximisedAndFresh_data()
    {
        QTest::addColumn<QString>("window");
        for (const QString& window : decayWindows())
            QTest::addRow("%s", qPrintable(window)) << window;
    }
    void opensMaximisedAndFresh()
    {
        QFETCH(QString, window);
        // Non-zero on purpose: the zeros checked below can then come only from opening the window.
        module1().NbLancer = 12;
        module1().Nb6 = 34;
        nav().switchTo(windowNamed(window).value());
        QCOMPARE(current()->objectName(), window);
        QVERIFY(current()->isMaximized());
        QCOMPARE(module1().NbLancer, 0);
        QCOMPARE(module1().Nb6, 0);
    }

    // The windows scale their design to fill the screen: on a 4:3 projector
    // or a wide screen alike, no control may fall outside the client area.
    void everyControlInSight_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QSize>("size");
        for (const QString& window : decayWindows())
            for (const QSize size : {QSize(1024, 768), QSize(1280, 1024), QSize(1920, 1080)})
                QTest::addRow("%s at %dx%d", qPrintable(window), size.width(), size.height()) << window << size;
    }
    void everyControlInSight()
    {
        QFETCH(QString, window);
        QFETCH(QSize, size);
        nav().switchTo(windowNamed(window).value());
        // The window opens maximised, so it has to return to its normal state before a size of the
        // test's choosing can apply.
        current()->showNormal();
        current()->resize(size);
        QCoreApplication::processEvents();
        const QRect client = current()->canvas().rect();
        // Checks that the canvas really took up the new size: at 1024 wide it must exceed 512.
        QVERIFY(client.width() > size.width() / 2);
        // Direct children only, because geometry() is relative to the parent: the rectangle of a
        // nested widget could not be compared with that of the canvas.
        for (QWidget* control : current()->canvas().findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            QVERIFY2(client.contains(control->geometry()),
                     qPrintable(control->objectName() + QStringLiteral(" lies outside the window")));
    }
};

QTEST_MAIN(DecayWindowsTest)
#include "decay_windows_test.moc"
