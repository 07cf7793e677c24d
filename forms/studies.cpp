// SPDX-License-Identifier: GPL-3.0-or-later
#include "studies.h"

#include <QKeySequence>

#include <algorithm>
#include <stdexcept>

namespace kubalia {

// Holds the table of studies and derives a window's row, caption and menu bar from it. captionOf
// and studyMenus both go through studyOf, so a window without a row throws from them as well.
// studyMenus works out a row's position from the address studyOf returns, which must therefore
// point into the table itself. The order of the rows decides where "&Suite" leads and how "&Nombre
// de dés" is sorted.
const std::vector<Study>& studies()
{
    // Built on the first call and constant from then on, so references to its rows stay valid.
    static const std::vector<Study> table = {
#define KUBALIA_STUDY(window, ...) Study{.id = WindowId::window, __VA_ARGS__},
#include "studies.def"
#undef KUBALIA_STUDY
    };
    return table;
}

const Study& studyOf(WindowId window)
{
    const std::vector<Study>& table = studies();
    const auto row = std::find_if(table.begin(), table.end(), [window](const Study& s) { return s.id == window; });
    if (row == table.end())
        throw std::logic_error("studies: " + nameOf(window).toStdString() + " is not a study window");
    return *row;
}

QString captionOf(WindowId study)
{
    return QString::fromUtf8(studyOf(study).caption);
}

namespace {

// How `holder`'s "&Nombre de dés" lists `listed`.
MenuEntrySpec entryFor(const Study& listed, WindowId holder)
{
    StudyEntryText text = listed.entry;
    // A spelling replaces name and caption together; if two name the same holder, the later one
    // wins.
    for (const StudyEntrySpelling& own : listed.spelledIn)
        if (own.in == holder)
            text = own.entry;
    if (!text.name)
        throw std::logic_error("studies: " + nameOf(listed.id).toStdString() + " has no entry for "
                               + nameOf(holder).toStdString() + "'s menu");
    return {QString::fromUtf8(text.name), QString::fromUtf8(text.caption), listed.id};
}

} // namespace

std::vector<MenuSpec> studyMenus(WindowId window)
{
    const std::vector<Study>& table = studies();
    const Study& study = studyOf(window);
    // For the third row the difference is 2. A copy of the row in place of the reference would
    // give a meaningless position.
    const auto row = table.begin() + (&study - table.data());

    std::vector<MenuEntrySpec> file;
    if (row + 1 != table.end())
        file.push_back({QStringLiteral("mnuSuite"), QStringLiteral("&Suite"), (row + 1)->id,
                        QKeySequence(QStringLiteral("Ctrl+S"))});
    file.push_back({QStringLiteral("mnuFichierQuitter"), QStringLiteral("&Quitter"), WindowId::frmDepart});

    std::vector<MenuEntrySpec> numberOfDice;
    // The other window's own family is compared with the family this one lists, which may differ
    // from the one it belongs to.
    for (const Study& other : table)
        if (other.family == study.numberOfDice && other.id != window)
            numberOfDice.push_back(entryFor(other, window));

    return {
        {QStringLiteral("mnuFichier"), QStringLiteral("&Fichier"), std::move(file)},
        {QString::fromUtf8(study.numberOfDiceName), QStringLiteral("&Nombre de dés"), std::move(numberOfDice)},
        {QStringLiteral("mnuAide"), QStringLiteral("&?"),
         {{QStringLiteral("mnuAideAide"), QStringLiteral("&Aide"), study.help},
          {QStringLiteral("mnuAideApropos"), QStringLiteral("&A Propos"), DialogId::frmApropos}}},
    };
}

} // namespace kubalia
