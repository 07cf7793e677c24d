// SPDX-License-Identifier: GPL-3.0-or-later
#include "kept_games_shots.h"

#include "decay_window.h"
#include "navigator.h"
#include "window_renderer.h"

#include <QAction>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <cstdio>

namespace kubalia {
namespace {

struct KeptGamesShot {
    QString window;
    int games;       // kept
    int throwsEach;  // in each game, the one in play too
};

// Enough games for the scatter to show, each long enough for its half-life.
const KeptGamesShot kShots[] = {
    {QStringLiteral("frm200des"), 6, 8},
    {QStringLiteral("frm1000des"), 6, 8},
    {QStringLiteral("frm1Mdes"), 6, 8},
};

} // namespace

bool renderKeptGames(WindowRenderer& renderer, const std::function<bool(const QString&)>& wanted)
{
    // The pictures are for French classes: "3,84", whatever the machine that renders them.
    const QLocale machine;
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    bool allSaved = true;
    for (const KeptGamesShot& shot : kShots) {
        const QString name = shot.window + QStringLiteral("-parties");
        if (!wanted(name))
            continue;
        QPointer<Form> form = Navigator::instance().switchTo(windowNamed(shot.window).value());
        auto* window = dynamic_cast<DecayWindow*>(form.data());
        QAction* keep = form ? form->findChild<QAction*>(QStringLiteral("mnuGarderParties")) : nullptr;
        if (!window || !keep || !QTest::qWaitForWindowExposed(form)) {
            std::fprintf(stderr, "kubalia-screens: %s cannot be shown\n", qPrintable(name));
            allSaved = false;
            continue;
        }
        keep->setChecked(true);
        auto* lancer = window->findChild<QPushButton*>(QStringLiteral("Command1"));
        for (int game = 0; game <= shot.games; ++game) {
            if (game > 0)
                window->reset(); // what "R.A.Z." does, or "oui" in the million-dice window
            for (int n = 0; n < shot.throwsEach && lancer->isEnabled() && lancer->isVisible(); ++n)
                lancer->click();
        }
        allSaved &= renderer.save(*window, name);
    }
    QLocale::setDefault(machine);
    return allSaved;
}

} // namespace kubalia
