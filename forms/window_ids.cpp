// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_ids.h"

#include <array>
#include <utility>

namespace kubalia {
namespace {

// Turns window and dialog identifiers into their design names and back, by a linear search of two
// constant tables; the window rows expand the same studies.def as the enum, so the two stay in
// step.
constexpr std::array kWindows = {
    std::pair{WindowId::frmDepart, "frmDepart"},
#define KUBALIA_STUDY(id, ...) std::pair{WindowId::id, #id},
#include "studies.def"
#undef KUBALIA_STUDY
};

// Written by hand: a dialog added to DialogId needs its row here too, or nameOf gives a null
// string for it.
constexpr std::array kDialogs = {
    std::pair{DialogId::frmIntroduction, "frmIntroduction"},
    std::pair{DialogId::frmApropos, "frmApropos"},
    std::pair{DialogId::frmAide, "frmAide"},
    std::pair{DialogId::frmAidealea, "frmAidealea"},
    std::pair{DialogId::frmAideDiversDes, "frmAideDiversDes"},
    std::pair{DialogId::frmConfirm, "frmConfirm"},
};

// Id is deduced from both arguments, so a DialogId looked up in kWindows does not compile.
template<typename Id, std::size_t N>
QString nameIn(const std::array<std::pair<Id, const char*>, N>& table, Id id)
{
    for (const auto& [known, name] : table)
        if (known == id)
            return QString::fromLatin1(name);
    return {};
}

template<typename Id, std::size_t N>
std::optional<Id> idIn(const std::array<std::pair<Id, const char*>, N>& table, QStringView name)
{
    // Whole names, case-sensitive: "frmAide" does not match the frmAidealea row, and "frmaide"
    // finds nothing.
    for (const auto& [id, known] : table)
        if (name == QLatin1String(known))
            return id;
    return std::nullopt;
}

} // namespace

QString nameOf(WindowId window)
{
    return nameIn(kWindows, window);
}

QString nameOf(DialogId dialog)
{
    return nameIn(kDialogs, dialog);
}

std::optional<WindowId> windowNamed(QStringView name)
{
    return idIn(kWindows, name);
}

std::optional<DialogId> dialogNamed(QStringView name)
{
    return idIn(kDialogs, name);
}

} // namespace kubalia
