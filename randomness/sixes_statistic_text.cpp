// SPDX-License-Identifier: GPL-3.0-or-later
#include "sixes_statistic_text.h"

namespace kubalia {

// Turns figures into display text, holding no state between calls. The captions and decimalString
// get their decimals from decimalText, while statisticText formats on its own with three. The
// locale governs only those decimals: the wording stays French and whole numbers go in through
// plain %1 markers.
QString statisticText(double value, const QLocale& locale)
{
    QLocale shown = locale;
    shown.setNumberOptions(QLocale::OmitGroupSeparator);
    return shown.toString(value == 0 ? 0.0 : value, 'f', 3); // never "-0,000"
}

QString decimalText(double value, int decimals, const QLocale& locale)
{
    // The option is set on a copy, so the caller's locale keeps its grouping.
    QLocale shown = locale;
    shown.setNumberOptions(QLocale::OmitGroupSeparator);
    return shown.toString(value == 0 ? 0.0 : value, 'f', decimals);
}

std::string decimalString(double value, int decimals)
{
    // No locale is passed, so the default QLocale picks the separator.
    return decimalText(value, decimals).toStdString();
}

QString intervalText(const FluctuationInterval& interval, const QLocale& locale)
{
    return QStringLiteral("Intervalle de fluctuation à 95 % : [%1 ; %2], P = %3")
        .arg(interval.low)
        .arg(interval.high)
        .arg(decimalText(interval.probability, 3, locale));
}

QString seriesInsideText(long long inside, long long played, double share, const QLocale& locale)
{
    QString text = QStringLiteral("Séries dans l'intervalle : %1 sur %2").arg(inside).arg(played);
    // A share of 0.955 gives "95,5 %" under French settings.
    if (played > 0)
        text += QStringLiteral(" (%1 %)").arg(decimalText(100 * share, 1, locale));
    return text;
}

} // namespace kubalia

namespace kubalia {

QString frequencyCaption(long long throws, long long dice, double theory, const QLocale& locale)
{
    // Zero takes the singular, as French does: "0 lancer".
    QString over = QStringLiteral("%1 %2").arg(throws).arg(throws > 1 ? QStringLiteral("lancers") : QStringLiteral("lancer"));
    if (throws > 0)
        over += QStringLiteral(" (%1 dés)").arg(dice);
    return QStringLiteral("Fréquences sur %1 ; probabilité de chaque face : 1/6 ≈ %2")
        .arg(over, decimalText(theory, 3, locale));
}

} // namespace kubalia
