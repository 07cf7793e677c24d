// SPDX-License-Identifier: GPL-3.0-or-later
#include "all_windows.h"
#include "application_setup.h"
#include "navigator.h"
#include "random.h"

#include <QApplication>

#ifdef Q_OS_WASM
#include "web_shown.h"

#include <emscripten.h>
#endif

int main(int argc, char* argv[])
{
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
    kubalia::startWebShown(&app);
#endif
    kubalia::registerAllWindows(navigator);
    navigator.switchTo(kubalia::WindowId::frmDepart);
    return QApplication::exec();
}
