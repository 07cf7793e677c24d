// SPDX-License-Identifier: GPL-3.0-or-later
#include "all_windows.h"
#include "application_setup.h"
#include "command_line.h"
#include "console.h"
#include "form.h"
#include "navigator.h"
#include "random.h"
#include "study_links.h"

#include <QApplication>
#include <QTimer>

#include <string>
#include <vector>

#ifdef Q_OS_WASM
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
    // The page has no command line: its address says what to open.
    const std::vector<std::string> arguments;
#else
    const std::vector<std::string> arguments(argv + 1, argv + argc);
#endif
    // Read before Qt, which would take options of its own: the program has
    // one, --etude, and answers anything else with its usage.
    const auto& addressable = kubalia::addressableStudies();
    const kubalia::CommandLine line = kubalia::readCommandLine(arguments, addressable);
    if (line.kind == kubalia::CommandLine::Kind::help) {
        kubalia::writeToConsole(stdout, kubalia::usageText(addressable));
        return 0;
    }
    if (line.kind == kubalia::CommandLine::Kind::refused) {
        kubalia::writeToConsole(stderr, "kubalia : " + line.refusal + "\n" + kubalia::usageText(addressable));
        return 2;
    }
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
    const auto experimentUnderWay = [&navigator] {
        const kubalia::Form* window = navigator.current();
        return window && window->hasThrowButtons() && kubalia::module1().NbLancer > 0;
    };
    kubalia::watchPage(experimentUnderWay);
#endif
    kubalia::registerAllWindows(navigator);
#ifdef Q_OS_WASM
    // What the page's address names opens first; a change of it later is
    // not followed while a game has throws.
    kubalia::followPageLinks(experimentUnderWay);
#else
    if (line.study.study.empty()) {
        navigator.switchTo(kubalia::WindowId::frmDepart);
    } else {
        const kubalia::FollowedLink followed = kubalia::followStudyAddress(line.study);
        if (!followed.notice.isEmpty()) {
            navigator.setQuitOnEnd(false);
            navigator.closeCurrent();
            kubalia::writeToConsole(stderr, "kubalia : " + followed.notice.toStdString() + "\n" +
                                                kubalia::usageText(addressable));
            return 2;
        }
    }
    // For the tests of the command line: the link of the window that opened,
    // on stdout, and the program ends at once.
    if (qEnvironmentVariableIsSet("KUBALIA_TEST_PRINT_OPENED")) {
        QTimer::singleShot(0, &app, [&navigator] {
            const kubalia::Form* window = navigator.current();
            kubalia::writeToConsole(stdout, (window ? kubalia::linkTo(*window) : std::string("-")) + "\n");
            QApplication::exit(0);
        });
    }
#endif
    return QApplication::exec();
}
