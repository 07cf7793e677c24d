// SPDX-License-Identifier: GPL-3.0-or-later
// How long the comparison window takes from a click on "lancer" (the first
// throw, two million draws) to the repainted window. Run it on an idle
// machine, e.g. QT_QPA_PLATFORM=offscreen kubalia_compare_repaint_timing.
#include "application_setup.h"
#include "frm1Mdesdivers.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace kubalia;

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    setUpApplication(app);
    Module1 shared;
    frm1Mdesdivers window(shared, sharedRandom());
    window.showMaximized();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    auto* lancer = window.findChild<QPushButton*>(QStringLiteral("Command1"));
    auto* raz = window.findChild<QPushButton*>(QStringLiteral("cmdRAZ"));

    constexpr int kRounds = 21;
    std::vector<double> ms;
    for (int round = 0; round < kRounds; ++round) {
        QTest::mouseClick(raz, Qt::LeftButton);
        window.repaint();
        QElapsedTimer timer;
        timer.start();
        QTest::mouseClick(lancer, Qt::LeftButton);
        window.repaint();
        ms.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    std::printf("first throw, click to repaint (%dx%d, %d rounds): min %.2f ms, median %.2f ms, max %.2f ms\n",
                window.width(), window.height(), kRounds, ms.front(), ms[ms.size() / 2], ms.back());
    return 0;
}
