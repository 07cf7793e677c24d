// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson_pictures.h"

#include "form.h"
#include "lesson_fit.h"
#include "window_renderer.h"

#include <QPushButton>

namespace kubalia {
namespace {

struct LessonPicture {
    QString window;
    QString picture;
    bool ln;
    bool law;
    int moreThrows; // before the window's own telling state
};

} // namespace

bool renderLessonPictures(WindowRenderer& renderer, const std::function<bool(const QString&)>& wanted)
{
    // Enough throws for the line to run through many points, and for half the dice to have left.
    const LessonPicture pictures[] = {
        {QStringLiteral("frm200des"), QStringLiteral("frm200des-ln"), true, true, 14},
        {QStringLiteral("frm1000des"), QStringLiteral("frm1000des-ln"), true, true, 17},
        {QStringLiteral("frm1Mdes"), QStringLiteral("frm1Mdes-ln"), true, true, 18},
        {QStringLiteral("frm1Mdesdivers"), QStringLiteral("frm1Mdesdivers-ln"), true, true, 15},
        {QStringLiteral("frm1Mdes"), QStringLiteral("frm1Mdes-demi-vie"), false, true, 0},
    };
    bool allSaved = true;
    for (const LessonPicture& p : pictures) {
        if (!wanted(p.picture))
            continue;
        allSaved &= renderer.renderWindow(p.window, p.picture, [&p](Form& form) {
            if (!setEntry(form, kLnEntry, p.ln) || !setEntry(form, kLawEntry, p.law))
                return false;
            auto* lancer = form.findChild<QPushButton*>(QStringLiteral("Command1"));
            for (int i = 0; i < p.moreThrows; ++i) {
                if (!lancer || !lancer->isVisible() || !lancer->isEnabled())
                    return false;
                lancer->click(); // a decay throw is done when its click returns
            }
            return true;
        });
    }
    return allSaved;
}

} // namespace kubalia
