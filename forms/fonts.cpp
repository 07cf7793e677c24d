// SPDX-License-Identifier: GPL-3.0-or-later
#include "fonts.h"

#include <QFile>
#include <QFontMetrics>
#include <QFontDatabase>
#include <QHash>

#include <algorithm>

namespace kubalia {
namespace {

constexpr int kMsSansSerifStretch = 94;

QString& tahomaFamily()
{
    static QString family = QStringLiteral("DejaVu Sans");
    return family;
}

} // namespace

// The one place where design families meet installed ones. Liberation fonts
// share Arial's and Times New Roman's metrics. "MS Sans Serif" is a bitmap
// font that would not scale; Liberation Sans narrowed by 6 % is the scalable
// sans closest to its widths, so captions sized for it are not clipped.
// Tahoma comes from Wine's scalable copy when it is installed.
QString installedFamily(const QString& designFamily)
{
    static const QHash<QString, QString> map = {
        {QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("Arial"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")},
    };
    if (designFamily == QLatin1String("Tahoma"))
        return tahomaFamily();
    return map.value(designFamily, designFamily);
}

QFont makeFont(const FontSpec& spec, int pixelSize)
{
    QFont font(installedFamily(spec.family));
    font.setPixelSize(pixelSize);
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    if (spec.family == QLatin1String("MS Sans Serif"))
        font.setStretch(kMsSansSerifStretch);
    font.setStyleHint(spec.family == QLatin1String("Times New Roman") ? QFont::Serif : QFont::SansSerif);
    return font;
}

void registerFonts()
{
    for (const char* path : {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"}) {
        if (!QFile::exists(QString::fromLatin1(path)))
            continue;
        const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(path));
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (!families.isEmpty())
            tahomaFamily() = families.first();
    }
}

int accentOvershoot(const QFont& font)
{
    // Asked for every label at every resize; a window uses a handful of fonts.
    static QHash<QString, int> known;
    const QString key = font.key();
    if (const auto found = known.constFind(key); found != known.constEnd())
        return *found;
    const QFontMetrics metrics(font);
    const int top = metrics.tightBoundingRect(QStringLiteral("ÉÈÊÀÂÔé")).top();
    return *known.insert(key, std::max(0, -top - metrics.ascent()));
}

} // namespace kubalia
