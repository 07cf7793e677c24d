// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>

namespace kubalia {

// A statistic as the sixes chart shows it: at least one digit before the
// decimal separator of the user's regional settings, exactly three after it,
// no digit grouping ("17,000" under French settings, "17.000" under English).
QString statisticText(double value, const QLocale& locale = QLocale());

} // namespace kubalia
