// SPDX-License-Identifier: GPL-3.0-or-later
#include "frm1000des.h"

#include "module1.h"
#include "random.h"
#include "studies.h"

namespace kubalia {

template<>
Form* openStudy<WindowId::frm1000des>()
{
    return new frm1000des(module1(), sharedRandom());
}

frm1000des::frm1000des(Module1& shared, Random& rng)
    : DecayBoardWindow(design(), shared, rng)
{
}

DecayBoardDesign frm1000des::design()
{
    DecayBoardDesign d;
    d.name = QStringLiteral("frm1000des");
    d.caption = captionOf(WindowId::frm1000des);
    // Designed 10545 twips wide, but the board reaches 11879: the window scales
    // this area to fit, so it has to hold every control.
    d.client = {11999, 8535};
    d.rules = k1000DiceRules;
    // The vertical span 3330 - 90 is a whole number of twips; the horizontal one stays real.
    d.grid = {.columns = 50, .rows = 20, .firstLeft = 270, .firstTop = 90, .lastColumnLeft = 11700,
              .lastRowTop = 3330, .cellSize = 179};
    d.cellFont = {QStringLiteral("Arial"), 6, false};
    d.cellColour = QColor(); // the system's button face, also right after a reset
    d.throwButton = {5490, 4140, 1695, 495};
    d.resetButton = {9210, 5760, 1095, 495};
    d.throwsCaption = {7530, 3600, 2295, 375};
    d.throwsCount = {9930, 3600, 1455, 375};
    d.sixesCaption = {7530, 4110, 2295, 375};
    d.sixesCount = {9930, 4110, 1455, 375};
    d.leftCaption = {7530, 4590, 2295, 615};
    d.leftBox = {9930, 4590, 1455, 495};
    d.leftCount = {9930, 4710, 1455, 495};
    d.lastCaption = {7320, 5280, 3735, 375};
    d.lastCount = {10920, 5280, 615, 375};
    d.endMessage = {2880, 4320, 4335, 645};
    d.chart = {
        .axes = {.verticalAxis = {1080, 3780, 1080, 7650},
                 .horizontalAxis = {11700, 7530, 960, 7530},
                 .horizontalReference = {10920, 7530, 10920, 7650},
                 .verticalReference = {1080, 4170, 960, 4170}},
        .verticalArrow = {TwipSegment{1080, 3690, 1200, 3930}, TwipSegment{1080, 3690, 960, 3930}},
        .horizontalArrow = {TwipSegment{11580, 7410, 11700, 7530}, TwipSegment{11700, 7530, 11580, 7650}},
        .diceTitle = {1260, 3510},
        .throwsTitle = {9720, 7020},
        .fullLabel = QStringLiteral("1000"),
        .halfLabel = QStringLiteral("500"),
        .fullLabelOffset = 960,
        .halfLabelOffset = 960,
        .dice = 1000,
    };
    // Below the counters and the last-throw line, left of "R.A.Z.", above
    // where the crosses of a game lie by then.
    d.keptGamesTable = {4700, 5700};
    d.menus = studyMenus(WindowId::frm1000des);
    return d;
}

} // namespace kubalia
