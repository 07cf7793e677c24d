// SPDX-License-Identifier: GPL-3.0-or-later
#include "telling_states.h"

#include "studies.h"
#include "window_ids.h"

#include <QHash>

namespace kubalia {

std::vector<ClickStep> tellingState(const QString& window)
{
    static const QHash<QString, std::vector<ClickStep>> states = {
        // A few single throws, then quick throws: bars of every face.
        {QStringLiteral("frmalea1de"),
         {{QStringLiteral("Command1"), 3}, {QStringLiteral("Command2"), 4}}},
        {QStringLiteral("frmalea100des"), {{QStringLiteral("Command1"), 2}}},
        // Two hundred throws of a hundred dice, with the Gauss curve laid over the bars.
        {QStringLiteral("frmalea100deshisto"),
         {{QStringLiteral("CmdGaussCourbe"), 1}, {QStringLiteral("Command3"), 1}}},
        // Enough throws for the decay curve to bend.
        {QStringLiteral("frm200des"), {{QStringLiteral("Command1"), 6}}},
        {QStringLiteral("frm1000des"), {{QStringLiteral("Command1"), 8}}},
        {QStringLiteral("frm1Mdes"), {{QStringLiteral("Command1"), 12}}},
        {QStringLiteral("frm1Mdesdivers"), {{QStringLiteral("Command1"), 15}}},
    };
    if (const auto listed = states.find(window); listed != states.end())
        return listed.value();
    // Any other decay or comparison window of the table of studies: its
    // "lancer" as often as the 1000 dice's, for the curve to bend.
    if (const std::optional<WindowId> id = windowNamed(window)) {
        for (const Study& study : studies())
            if (study.id == *id && (study.family == StudyFamily::decay || study.family == StudyFamily::comparison))
                return {{QStringLiteral("Command1"), 8}};
    }
    return {};
}

} // namespace kubalia
