// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fonts.h"

#include <QColor>

// The colours, alignments and font the windows' designs share.
//
// A colour is named by what it paints, never by how it looks: each role
// below takes one of the palette's values, and two roles that look alike
// today stay two names, so that recolouring one leaves the other as it is.
// A value is written once, in the palette; nothing outside this file uses
// the palette's names.
namespace kubalia {

// Constant expressions: a role is then the palette's value itself, not a copy
// made at start-up in an order that spans files.
namespace palette {
inline constexpr QColor kPaleYellow{0xFF, 0xFF, 0xC0};
inline constexpr QColor kLightYellow{0xFF, 0xFF, 0x80};
inline constexpr QColor kPeach{0xFF, 0xC0, 0x80};
inline constexpr QColor kOrange{0xFF, 0x80, 0x00};
inline constexpr QColor kRed{0xFF, 0x00, 0x00};
inline constexpr QColor kPink{0xFF, 0x80, 0x80};
inline constexpr QColor kMagenta{0xFF, 0x00, 0xFF};
inline constexpr QColor kMaroon{0x80, 0x00, 0x00};
inline constexpr QColor kPaleCyan{0xC0, 0xFF, 0xFF};
inline constexpr QColor kLightCyan{0x80, 0xFF, 0xFF};
inline constexpr QColor kCyan{0x00, 0xFF, 0xFF};
inline constexpr QColor kLavender{0xC0, 0xC0, 0xFF};
inline constexpr QColor kPaleGreen{0xC0, 0xFF, 0xC0};
inline constexpr QColor kLightGreen{0x80, 0xFF, 0x80};
inline constexpr QColor kBrightGreen{0x00, 0xFF, 0x00};
inline constexpr QColor kMidGreen{0x00, 0xC0, 0x00};
inline constexpr QColor kDarkGreen{0x00, 0x80, 0x00};
inline constexpr QColor kBlue{0x00, 0x00, 0xFF};
inline constexpr QColor kNavy{0x00, 0x00, 0x80};
inline constexpr QColor kWhite{0xFF, 0xFF, 0xFF};
inline constexpr QColor kGrey{0xC0, 0xC0, 0xC0};
inline constexpr QColor kSilver{0xA0, 0xA0, 0xA0};
inline constexpr QColor kDarkGrey{0x80, 0x80, 0x80};
inline constexpr QColor kCharcoal{0x40, 0x40, 0x40};
inline constexpr QColor kBlack{0x00, 0x00, 0x00};
} // namespace palette

// A button with a face colour: the raised edges of the platform's classic
// button, which a face colour would otherwise flatten, and the border that
// shows the focus on every button.
inline constexpr QColor kButtonLight = palette::kWhite;     // its top and left edges
inline constexpr QColor kButtonShadow = palette::kCharcoal; // its bottom and right edges, all four when pressed
inline constexpr QColor kDisabledButtonText = palette::kDarkGrey;
inline constexpr QColor kFocusBorder = palette::kBlack;

// Every study window: its background, which the labels "on the window"
// share, and what recurs from one study to the next.
inline constexpr QColor kStudyBackground = palette::kPaleYellow;
inline constexpr QColor kThrowButton = palette::kLightYellow;
inline constexpr QColor kThrowCounter = palette::kLightYellow; // the number of throws and its caption
inline constexpr QColor kResetButton = palette::kPeach;
inline constexpr QColor kChartTitle = palette::kMaroon; // an axis's title

// The decay windows.
inline constexpr QColor kDecaySeries = palette::kDarkGrey; // the dice's markers and theoretical curve
inline constexpr QColor kKeptGame = palette::kSilver; // a kept game's curve, pale under the game played
inline constexpr QColor kDieInPlay = palette::kGrey; // a cell of the 200-dice board while its die plays
inline constexpr QColor kRemovedDie = palette::kMagenta; // a cell whose die left the game
inline constexpr QColor kSixesCounter = palette::kMagenta;
inline constexpr QColor kDiceLeftCounter = palette::kGrey;
inline constexpr QColor kEndMessage = palette::kRed; // "Il n'y a plus de dés !"
inline constexpr QColor kMillionDiceBeforeCounter = palette::kCyan;
inline constexpr QColor kMillionLastSixesCounter = palette::kBrightGreen;
inline constexpr QColor kMillionDiceLeftCounter = palette::kLavender;
inline constexpr QColor kConfirmBackground = palette::kPaleGreen;
inline constexpr QColor kConfirmQuestion = palette::kPink;

// The comparison window: a series' colour is its column's, its markers' and
// its curve's, so that each reads as the legend of the others.
inline constexpr QColor kSixFaceSeries = palette::kMidGreen;
inline constexpr QColor kTenFaceSeries = palette::kRed;

// "Répéter l'expérience".
inline constexpr QColor kRepeatBars = palette::kDarkGrey;       // the histogram of the half-lives
inline constexpr QColor kRepeatPoints = palette::kNavy;         // each N0's relative scatter
inline constexpr QColor kRepeatPrediction = palette::kRed;      // the line of slope −1/2
inline constexpr QColor kRepeatFit = palette::kMidGreen;        // the measured line
inline constexpr QColor kRepeatAxes = palette::kBlack;
inline constexpr QColor kRepeatPlotBackground = palette::kWhite;
inline constexpr QColor kRepeatProgress = palette::kNavy;        // the games played so far

// The one-die window.
inline constexpr QColor kSingleDie = palette::kGrey;
inline constexpr QColor kOneDieBar = palette::kDarkGreen;
inline constexpr QColor kOneDieResetButton = palette::kOrange;

// The hundred-dice window.
inline constexpr QColor kDieBackground = palette::kGrey; // a die showing 1 to 5
inline constexpr QColor kDieSixBackground = palette::kMagenta;
inline constexpr QColor kSixQuestion = palette::kMagenta; // the title that asks for the sixes
inline constexpr QColor kFaceHeading = palette::kGrey;
inline constexpr QColor kSixHeading = palette::kMagenta;
inline constexpr QColor kSixHeadingText = palette::kBlack;
inline constexpr QColor kFaceCount = palette::kLightYellow;
inline constexpr QColor kSixCountText = palette::kMagenta;
inline constexpr QColor kSixColumnFrame = palette::kMagenta;

// The sixes bar-chart window (its dice showing six are kDieSixBackground too).
inline constexpr QColor kSeriesThrowButton = palette::kLightCyan; // "1 Lancer", "20 Lancers", "200 Lancers"
inline constexpr QColor kLastSixesText = palette::kMagenta;
inline constexpr QColor kSixesBar = palette::kDarkGreen;
inline constexpr QColor kGaussButton = palette::kOrange;
inline constexpr QColor kGaussCurve = palette::kBlue;
inline constexpr QColor kGaussSpreadLines = palette::kOrange; // at the mean and one deviation either side
inline constexpr QColor kBinomialExpectation = palette::kRed; // "Loi binomiale": the throws expected per class, and its legend
inline constexpr QColor kFluctuationInterval = palette::kNavy; // the 95 % interval's bounds and its texts

// "Dés au choix": its settings beside the chart.
inline constexpr QColor kChoiceField = palette::kWhite; // a box the teacher types in
inline constexpr QColor kChoiceBorder = palette::kDarkGrey; // its edge
inline constexpr QColor kChoiceMessage = palette::kRed; // why a typed value was refused
inline constexpr QColor kChoicePending = palette::kNavy; // "… au prochain R.A.Z."
inline constexpr QColor kAgeMark = palette::kBlue;      // the age read on the curve, and its text

// The start window and the dialogs.
inline constexpr QColor kStartBackground = palette::kPaleCyan;
inline constexpr QColor kStartTitle = palette::kNavy;
inline constexpr QColor kIntroductionBackground = palette::kPaleGreen;
inline constexpr QColor kIntroductionNote = palette::kLightGreen; // the advice on the screen settings
inline constexpr QColor kAboutBackground = palette::kLightCyan;
inline constexpr QColor kAboutText = palette::kPaleYellow; // the boxes that hold the About texts
inline constexpr QColor kHelpBackground = palette::kGrey;

// A label's text as the designs place it: at the top of its box.
inline constexpr Qt::Alignment kCentred = Qt::AlignHCenter | Qt::AlignTop;
inline constexpr Qt::Alignment kRightAligned = Qt::AlignRight | Qt::AlignTop;

inline FontSpec sansSerif(double points, bool bold = false)
{
    return {QStringLiteral("MS Sans Serif"), points, bold};
}

} // namespace kubalia
