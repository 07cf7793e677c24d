// SPDX-License-Identifier: GPL-3.0-or-later
#include "all_windows.h"
#include "application_setup.h"
#include "navigator.h"
#include "random.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    kubalia::setUpApplication(app);
    // Windows switch by closing one and opening the next; the program ends
    // only when the user closes the window that is open.
    QApplication::setQuitOnLastWindowClosed(false);
    kubalia::sharedRandom().reseedFromClock();

    auto& navigator = kubalia::Navigator::instance();
    kubalia::registerAllWindows(navigator);
    navigator.switchTo(QStringLiteral("frmDepart"));
    return QApplication::exec();
}
