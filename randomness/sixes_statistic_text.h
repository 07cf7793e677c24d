// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "binomial_law.h"

#include <QLocale>
#include <QString>

#include <string>

namespace kubalia {

// A statistic as the sixes chart shows it: at least one digit before the
// decimal separator of the user's regional settings, exactly three after it,
// no digit grouping ("17,000" under French settings, "17.000" under English).
QString statisticText(double value, const QLocale& locale = QLocale());

// A figure with `decimals` decimals and the user's separator, no grouping.
QString decimalText(double value, int decimals, const QLocale& locale = QLocale());
// The same, for the copied tables.
std::string decimalString(double value, int decimals);

// "Intervalle de fluctuation à 95 % : [10 ; 24], P = 0,957".
QString intervalText(const FluctuationInterval& interval, const QLocale& locale = QLocale());
// "Fréquences sur 3 lancers (300 dés) ; probabilité de chaque face : 1/6 ≈ 0,167".
QString frequencyCaption(long long throws, long long dice, double theory, const QLocale& locale = QLocale());
// "Séries dans l'intervalle : 191 sur 200 (95,5 %)", the share (0 to 1)
// in per cent; no share before the first throw.
QString seriesInsideText(long long inside, long long played, double share, const QLocale& locale = QLocale());

} // namespace kubalia
