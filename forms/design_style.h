// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fonts.h"

#include <QColor>

// The colours, alignments and font the windows' designs share, named by how
// they look, so that one colour of the designs is one value here.
namespace kubalia {

inline const QColor kPaleYellow{0xFF, 0xFF, 0xC0};  // study windows' background
inline const QColor kLightYellow{0xFF, 0xFF, 0x80}; // throw buttons and counters
inline const QColor kPeach{0xFF, 0xC0, 0x80};       // reset buttons
inline const QColor kOrange{0xFF, 0x80, 0x00};
inline const QColor kRed{0xFF, 0x00, 0x00};
inline const QColor kMagenta{0xFF, 0x00, 0xFF};     // the sixes
inline const QColor kMaroon{0x80, 0x00, 0x00};      // axis titles
inline const QColor kPaleCyan{0xC0, 0xFF, 0xFF};
inline const QColor kLightCyan{0x80, 0xFF, 0xFF};
inline const QColor kCyan{0x00, 0xFF, 0xFF};
inline const QColor kLavender{0xC0, 0xC0, 0xFF};
inline const QColor kBrightGreen{0x00, 0xFF, 0x00};
inline const QColor kMidGreen{0x00, 0xC0, 0x00};
inline const QColor kDarkGreen{0x00, 0x80, 0x00};
inline const QColor kBlue{0x00, 0x00, 0xFF};
inline const QColor kGrey{0xC0, 0xC0, 0xC0};
inline const QColor kDarkGrey{0x80, 0x80, 0x80};

// A label's text as the designs place it: at the top of its box.
inline constexpr Qt::Alignment kCentred = Qt::AlignHCenter | Qt::AlignTop;
inline constexpr Qt::Alignment kRightAligned = Qt::AlignRight | Qt::AlignTop;

inline FontSpec sansSerif(double points, bool bold = false)
{
    return {QStringLiteral("MS Sans Serif"), points, bold};
}

} // namespace kubalia
