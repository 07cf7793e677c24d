// SPDX-License-Identifier: GPL-3.0-or-later
#include "law_screens.h"

#include "form.h"
#include "navigator.h"
#include "window_renderer.h"

#include <QAction>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <cstdio>

namespace kubalia {
namespace {

// Pictures randomness windows with menu entries switched on, driven by a small table of rows. For
// a row whose name passes the filter, the window is opened through the navigator, its entries are
// checked, its button is clicked the given number of times and the renderer saves the result. A
// row that fails prints its reason and makes the final result false, but the rows after it are
// still tried.
struct LawScreen {
    QString name;
    QString window;
    QStringList entries; // context-menu entries switched on, before the throws
    QString button;
    int clicks;
};

bool render(WindowRenderer& renderer, const LawScreen& screen)
{
    const auto complain = [&screen](const QString& why) {
        std::fprintf(stderr, "kubalia-screens: %s: %s\n", qPrintable(screen.name), qPrintable(why));
        return false;
    };
    QPointer<Form> form = Navigator::instance().switchTo(windowNamed(screen.window).value());
    if (!form || !QTest::qWaitForWindowExposed(form))
        return complain(QStringLiteral("the window cannot be shown"));
    for (const QString& entry : screen.entries) {
        auto* action = form->findChild<QAction*>(entry);
        if (!action)
            return complain(entry + QStringLiteral(" is not in the context menu"));
        // Setting the state, not toggling it, leaves an entry that is already on as it is.
        action->setChecked(true);
    }
    for (int i = 0; i < screen.clicks; ++i) {
        // Looked up and tested again before each click, so a button that goes away or is disabled
        // between two throws ends the row with a message.
        auto* button = form->findChild<QPushButton*>(screen.button);
        if (!button || !button->isEnabled())
            return complain(screen.button + QStringLiteral(" is not offered"));
        button->click();
    }
    return renderer.save(*form, screen.name);
}

} // namespace

bool renderLawScreens(WindowRenderer& renderer, const std::function<bool(const QString&)>& wanted)
{
    // Two hundred throws: enough for the bars to take the law's shape, and
    // the share in the interval is not 100 %.
    const LawScreen screens[] = {
        {QStringLiteral("frmalea100deshisto-loi-binomiale"), QStringLiteral("frmalea100deshisto"),
         {QStringLiteral("mnuLoiBinomiale"), QStringLiteral("mnuIntervalleFluctuation")}, QStringLiteral("Command3"), 1},
        {QStringLiteral("frmalea100des-frequences"), QStringLiteral("frmalea100des"),
         {QStringLiteral("mnuFrequences")}, QStringLiteral("Command1"), 12},
    };
    bool saved = true;
    for (const LawScreen& screen : screens)
        if (wanted(screen.name))
            saved &= render(renderer, screen);
    return saved;
}

} // namespace kubalia
