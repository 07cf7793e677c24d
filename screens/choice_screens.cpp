// SPDX-License-Identifier: GPL-3.0-or-later
#include "choice_screens.h"

#include "frmDesChoix.h"
#include "navigator.h"
#include "window_renderer.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <cstdio>

namespace kubalia {

// Brings the live window to a fixed state through its own controls, then has the renderer save it.
// A name that isn't wanted counts as success, while a window or control that can't be had is
// reported on stderr and gives false.
bool renderChoiceScreens(WindowRenderer& renderer, const std::function<bool(const QString&)>& wanted)
{
    const QString name = QStringLiteral("frmDesChoix-carbone-14");
    if (!wanted(name))
        return true;
    const auto complain = [&name](const char* why) {
        std::fprintf(stderr, "kubalia-screens: %s: %s\n", qPrintable(name), why);
        return false;
    };
    // QPointer turns null if the form is destroyed, hence the test before use.
    QPointer<Form> form = Navigator::instance().switchTo(WindowId::frmDesChoix);
    if (!form || !QTest::qWaitForWindowExposed(form))
        return complain("the window cannot be shown");
    auto* nuclei = form->findChild<QComboBox*>(QStringLiteral("cboNoyau"));
    auto* age = form->findChild<QLineEdit*>(QStringLiteral("txtAge"));
    auto* curve = form->findChild<QAction*>(QStringLiteral("mnuCourbeTheorique"));
    auto* lancer = form->findChild<QPushButton*>(QStringLiteral("Command1"));
    auto* reset = form->findChild<QPushButton*>(QStringLiteral("cmdRAZ"));
    // Checked together before any input, so a missing control leaves the game untouched.
    if (!nuclei || !age || !curve || !lancer || !reset)
        return complain("a control is missing");
    // As a teacher does: the nucleus chosen, R.A.Z., the curve, thirty
    // throws (26 000 years) and a quarter of the nuclei left.
    nuclei->setFocus();
    // Moves one entry down from the current one, so the choice depends on the list's order.
    QTest::keyClick(nuclei, Qt::Key_Down);
    reset->click();
    curve->setChecked(true);
    // Thirty is a ceiling: the loop ends early once the button is disabled.
    for (int i = 0; i < 30 && lancer->isEnabled(); ++i)
        lancer->click();
    age->setFocus();
    // Typed key by key, so the field reacts as it does to a user.
    QTest::keyClicks(age, QStringLiteral("25 %"));
    return renderer.save(*form, name);
}

} // namespace kubalia
