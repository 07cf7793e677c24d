// SPDX-License-Identifier: GPL-3.0-or-later
#include "all_windows.h"
#include "application_setup.h"
#include "navigator.h"
#include "random.h"

#include <QApplication>

#ifdef Q_OS_WASM
#include "form.h"
#include "module1.h"
#include "web_frames.h"
#include "web_mirror.h"
#include "web_page.h"
#ifdef KUBALIA_PAGE_TEST_HOOKS
#include "web_shown.h"
#endif

#include <emscripten.h>

namespace {

QtMessageHandler defaultOutput = nullptr;

// Qt's own notes (a clipboard write that succeeded, a deprecated loader
// option...) would fill the browser's console, where nobody reads them;
// only what is critical is kept.
void keepCriticalMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        defaultOutput(type, context, message);
}

} // namespace
#endif

int main(int argc, char* argv[])
{
#ifdef Q_OS_WASM
    defaultOutput = qInstallMessageHandler(keepCriticalMessages);
#endif
    QApplication app(argc, argv);
    kubalia::setUpApplication(app);
    // Windows switch by closing one and opening the next; the program ends
    // only when the user closes the window that is open.
    QApplication::setQuitOnLastWindowClosed(false);
    kubalia::sharedRandom().reseedFromClock();

    auto& navigator = kubalia::Navigator::instance();
#ifdef Q_OS_WASM
    // A page cannot close its tab: at the end the page shows that Kubalia has
    // closed and offers to start again, instead of the last picture frozen.
    QObject::connect(&navigator, &kubalia::Navigator::programEnded, &app, [] {
        EM_ASM({
            if (typeof window.kubaliaEnded === "function")
                window.kubaliaEnded();
        });
    });
#ifdef KUBALIA_PAGE_TEST_HOOKS
    kubalia::startWebShown(&app);
#endif
    kubalia::startWebMirror(&app);
    kubalia::startWebFrames(&app);
    QObject::connect(&navigator, &kubalia::Navigator::switched, &app,
                     [](kubalia::Form* window) { kubalia::showCaptionInPage(window->windowTitle()); });
    // An experiment is under way in a study window that has thrown since its
    // load or its last reset.
    kubalia::watchPage([&navigator] {
        const kubalia::Form* window = navigator.current();
        return window && window->hasThrowButtons() && kubalia::module1().NbLancer > 0;
    });
#endif
    kubalia::registerAllWindows(navigator);
    navigator.switchTo(kubalia::WindowId::frmDepart);
    return QApplication::exec();
}
