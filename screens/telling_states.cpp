// SPDX-License-Identifier: GPL-3.0-or-later
#include "telling_states.h"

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
    return states.value(window);
}

} // namespace kubalia
