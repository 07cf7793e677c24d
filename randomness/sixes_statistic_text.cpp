// SPDX-License-Identifier: GPL-3.0-or-later
#include "sixes_statistic_text.h"

namespace kubalia {

// Formats a statistic with three decimals, using a copy of the locale so the caller's options stay
// unchanged.
QString statisticText(double value, const QLocale& locale)
{
    QLocale shown = locale;
    shown.setNumberOptions(QLocale::OmitGroupSeparator);
    return shown.toString(value == 0 ? 0.0 : value, 'f', 3); // never "-0,000"
}

} // namespace kubalia
