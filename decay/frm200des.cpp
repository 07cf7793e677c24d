// SPDX-License-Identifier: GPL-3.0-or-later
#include "frm200des.h"

#include "design_style.h"
#include "module1.h"
#include "random.h"
#include "studies.h"

namespace kubalia {

// Describes the 200-dice study as plain data: design() fills one structure with the rules, the
// board, the counters, the chart and the menus, and the constructor hands it to the base window,
// which runs the game. openStudy builds the window on the program's shared counters and generator.
// Positions are in twips.
template<>
Form* openStudy<WindowId::frm200des>()
{
    return new frm200des(module1(), sharedRandom());
}

frm200des::frm200des(Module1& shared, Random& rng)
    : DecayBoardWindow(design(), shared, rng)
{
}

DecayBoardDesign frm200des::design()
{
    DecayBoardDesign d;
    d.name = QStringLiteral("frm200des");
    d.caption = captionOf(WindowId::frm200des);
    // Designed 11400 twips wide, but the throw counter reaches 11625: the window
    // scales this area to fit, so it has to hold every control.
    d.client = {11745, 8280};
    d.rules = k200DiceRules;
    d.grid = {.columns = 25, .rows = 8, .firstLeft = 360, .firstTop = 240, .lastColumnLeft = 10980,
              .lastRowTop = 2520, .cellSize = 350};
    d.cellFont = {QStringLiteral("MS Sans Serif"), 12, true};
    d.cellColour = kDieInPlay;
    d.throwButton = {5130, 3630, 1695, 495};
    d.resetButton = {9480, 5400, 1095, 495};
    d.throwsCaption = {7770, 3150, 2295, 375};
    d.throwsCount = {10170, 3150, 1455, 375};
    d.sixesCaption = {7770, 3630, 2295, 375};
    d.sixesCount = {10170, 3630, 1455, 375};
    d.leftCaption = {7770, 4110, 2295, 615};
    d.leftBox = {10170, 4110, 1455, 495};
    d.leftCount = {10170, 4230, 1455, 495};
    d.lastCaption = {7320, 4920, 3735, 375};
    d.lastCount = {10800, 4920, 615, 375};
    d.endMessage = {2700, 3690, 4605, 645};
    d.chart = {
        .axes = {.verticalAxis = {1110, 3090, 1110, 7560},
                 .horizontalAxis = {11520, 7500, 990, 7500},
                 .horizontalReference = {10620, 7470, 10620, 7590},
                 .verticalReference = {1110, 3570, 990, 3570}},
        .verticalArrow = {TwipSegment{1110, 3090, 1230, 3330}, TwipSegment{1110, 3090, 990, 3330}},
        .horizontalArrow = {TwipSegment{11400, 7380, 11520, 7500}, TwipSegment{11520, 7500, 11400, 7620}},
        .diceTitle = {1260, 3060},
        .throwsTitle = {9540, 7020},
        .fullLabel = QStringLiteral("200"),
        .halfLabel = QStringLiteral("100"),
        .fullLabelOffset = 800,
        .halfLabelOffset = 800,
        .dice = 200,
    };
    // Below the counters and the last-throw line, left of "R.A.Z.", above
    // where the crosses of a game lie by then.
    d.keptGamesTable = {5000, 5450};
    d.menus = studyMenus(WindowId::frm200des);
    return d;
}

} // namespace kubalia
