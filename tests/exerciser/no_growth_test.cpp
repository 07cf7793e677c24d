// SPDX-License-Identifier: GPL-3.0-or-later
// A teacher switches windows and opens help all lesson long: 1000 window
// switches and 1000 dialog openings must leave the memory in use where it
// was. Under the sanitizers, LeakSanitizer checks at exit that nothing was
// lost on the way.
#include "all_windows.h"
#include "application_setup.h"
#include "form.h"
#include "navigator.h"
#include "random.h"
#include "studies.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <malloc.h>

#ifdef _WIN32
#include <windows.h>
#include <psapi.h>
#endif

#if defined(__SANITIZE_ADDRESS__)
// From the sanitizer runtime (GCC ships no header for it): bytes in live blocks.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

using namespace kubalia;

namespace {

constexpr int kRounds = 1000;
// Growth allowed over 1000 rounds, after warm-up: far below what one window
// left behind per round would cost (a 1000-dice window is ~100 kB, a
// million-dice one 2 MB).
constexpr qint64 kHeapBound = 1 << 20;     // bytes in use by the allocator
constexpr qint64 kResidentBound = 4 << 20; // resident set, pages the allocator keeps included

struct MemoryUse {
    qint64 heap = 0;
    qint64 resident = 0;
};

qint64 residentBytes()
{
#ifdef _WIN32
    PROCESS_MEMORY_COUNTERS counters{};
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters))
        return 0;
    return static_cast<qint64>(counters.WorkingSetSize);
#else
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').front().toLongLong() * 1024;
    }
    return 0;
#endif
}

MemoryUse memoryUse()
{
#if defined(__SANITIZE_ADDRESS__)
    const qint64 heap = static_cast<qint64>(__sanitizer_get_current_allocated_bytes());
#elif defined(_WIN32)
    // The C runtime's heap, block by block: the bytes of the blocks in use.
    qint64 heap = 0;
    _HEAPINFO block{};
    while (_heapwalk(&block) == _HEAPOK) {
        if (block._useflag == _USEDENTRY)
            heap += static_cast<qint64>(block._size);
    }
#else
    const struct mallinfo2 info = mallinfo2();
    const qint64 heap = static_cast<qint64>(info.uordblks + info.hblkhd);
#endif
    return {heap, residentBytes()};
}

// What the event loop would do between two user actions: deferred deletes
// of closed windows, pending paints.
void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The names the program does not register: each one is a window or dialog
// that this test would silently leave out.
QStringList unregistered(const QStringList& names, bool dialogs)
{
    QStringList missing;
    for (const QString& name : names) {
        const auto dialog = dialogNamed(name);
        const auto window = windowNamed(name);
        if (!(dialogs ? dialog && Navigator::instance().hasDialog(*dialog)
                      : window && Navigator::instance().hasWindow(*window)))
            missing << name;
    }
    return missing;
}

// Each switch loads a window and throws once where it can, as a user would.
void switchTo(const QString& name)
{
    Form* window = Navigator::instance().switchTo(windowNamed(name).value());
    if (auto* lancer = window ? window->findChild<QPushButton*>(QStringLiteral("Command1")) : nullptr;
        lancer && lancer->isVisible() && lancer->isEnabled())
        lancer->click();
    settle();
}

// Returns whether the dialog was shown (and closed).
bool openAndClose(const QString& name)
{
    QDialog* dialog = Navigator::instance().showDialog(dialogNamed(name).value());
    const bool shown = dialog && QApplication::activeModalWidget() == dialog;
    if (dialog)
        dialog->reject();
    settle();
    return shown;
}

// The offscreen platform notes each window's show and raise it cannot do;
// thousands of them would only bury the measures.
QtMessageHandler testHandler = nullptr;
void dropPlatformNotes(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!message.startsWith(QLatin1String("This plugin does not support")))
        testHandler(type, context, message);
}

// The start window, then every study of the table.
QStringList mainWindows()
{
    QStringList names{nameOf(WindowId::frmDepart)};
    for (const Study& study : studies())
        names << nameOf(study.id);
    return names;
}

} // namespace

class NoGrowthTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        testHandler = qInstallMessageHandler(dropPlatformNotes);
        setUpApplication(*qApp);
        QApplication::setQuitOnLastWindowClosed(false);
        sharedRandom().seed(8);
        sharedRandom().setClock([] { return std::uint64_t{8}; });
        Navigator::instance().setQuitOnEnd(false);
        registerAllWindows(Navigator::instance());
        Navigator::instance().switchTo(WindowId::frmDepart);
        settle();
    }

    void cleanupTestCase()
    {
        Navigator::instance().closeCurrent();
        settle();
        qInstallMessageHandler(testHandler);
    }

    void memoryStaysFlat_data()
    {
        QTest::addColumn<bool>("dialogs");
        QTest::addRow("window switches") << false;
        QTest::addRow("dialog openings") << true;
    }

    void memoryStaysFlat()
    {
        QFETCH(bool, dialogs);
        const QStringList names = dialogs
            ? QStringList{QStringLiteral("frmIntroduction"), QStringLiteral("frmApropos"), QStringLiteral("frmAide"),
                          QStringLiteral("frmAidealea"), QStringLiteral("frmAideDiversDes"), QStringLiteral("frmConfirm")}
            : mainWindows();
        const QStringList missing = unregistered(names, dialogs);
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("not registered: ") + missing.join(QStringLiteral(", "))));
        int dialogsShown = 0;
        const auto round = [&names, &dialogsShown, dialogs](qsizetype i) {
            const QString& name = names[i % names.size()];
            if (dialogs)
                dialogsShown += openAndClose(name);
            else
                switchTo(name);
        };
        // Warm-up: caches of fonts, glyphs and styles fill on first use.
        const qsizetype warmUp = 3 * names.size();
        for (qsizetype i = 0; i < warmUp; ++i)
            round(i);
        const MemoryUse before = memoryUse();
        dialogsShown = 0;
        // Whole cycles, so that the same window is open at both measures.
        const qsizetype rounds = (kRounds + names.size() - 1) / names.size() * names.size();
        for (qsizetype i = 0; i < rounds; ++i)
            round(warmUp + i);
        const MemoryUse after = memoryUse();
        if (dialogs)
            QCOMPARE(dialogsShown, rounds);
        const qint64 heapGrowth = after.heap - before.heap;
        const qint64 residentGrowth = after.resident - before.resident;
        qInfo("%lld %s over %lld windows: heap %+lld bytes, resident %+lld bytes", static_cast<long long>(rounds),
              dialogs ? "dialog openings" : "window switches", static_cast<long long>(names.size()),
              static_cast<long long>(heapGrowth), static_cast<long long>(residentGrowth));
        QVERIFY2(heapGrowth < kHeapBound, "the memory in use grew");
#if !defined(__SANITIZE_ADDRESS__)
        // AddressSanitizer holds freed blocks back in quarantine, so only
        // the allocator's own count means anything there.
        QVERIFY2(residentGrowth < kResidentBound, "the resident memory grew");
#endif
    }
};

QTEST_MAIN(NoGrowthTest)
#include "no_growth_test.moc"
