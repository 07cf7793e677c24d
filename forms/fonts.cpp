// SPDX-License-Identifier: GPL-3.0-or-later
#include "fonts.h"

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QFontDatabase>
#include <QHash>

#include <algorithm>

namespace kubalia {
namespace {

constexpr int kMsSansSerifStretch = 94;

// Where the system's own fonts are the design's.
#ifdef Q_OS_WIN
constexpr bool kSystemFontsFirst = true;
#else
constexpr bool kSystemFontsFirst = false;
#endif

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
QString standInFamily(const QString& designFamily)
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

// Windows has the design fonts themselves; a school may have removed one, or
// a locked-down PC may lack it, and then the stand-in draws it. Windows'
// "MS Sans Serif" is the bitmap font, in a few sizes only: its own scalable
// cut, "Microsoft Sans Serif", has the same design and widths.
QString familyFor(const QString& designFamily, bool systemFontsFirst,
                  const std::function<bool(const QString&)>& systemHasScalable)
{
    if (systemFontsFirst) {
        if (systemHasScalable(designFamily))
            return designFamily;
        if (designFamily == QLatin1String("MS Sans Serif") && systemHasScalable(QStringLiteral("Microsoft Sans Serif")))
            return QStringLiteral("Microsoft Sans Serif");
    }
    return standInFamily(designFamily);
}

QString installedFamily(const QString& designFamily)
{
    if (!kSystemFontsFirst)
        return standInFamily(designFamily);
    // Asked for every control at every resize; the system's fonts do not
    // change under a running lesson.
    static QHash<QString, QString> known;
    if (const auto found = known.constFind(designFamily); found != known.constEnd())
        return *found;
    const QString family = familyFor(designFamily, true, [](const QString& candidate) {
        return QFontDatabase::hasFamily(candidate) && QFontDatabase::isSmoothlyScalable(candidate);
    });
    return *known.insert(designFamily, family);
}

QFont makeFont(const FontSpec& spec, int pixelSize)
{
    const QString family = installedFamily(spec.family);
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    if (spec.family == QLatin1String("MS Sans Serif") && family == standInFamily(spec.family))
        font.setStretch(kMsSansSerifStretch);
    font.setStyleHint(spec.family == QLatin1String("Times New Roman") ? QFont::Serif : QFont::SansSerif);
    return font;
}

void registerFonts()
{
    // A browser page has no system fonts: that build carries the stand-ins
    // (and Wine's Tahoma) as resources under :/fonts, found here whatever
    // their names.
    const QDir carried(QStringLiteral(":/fonts"));
    for (const QString& file : carried.entryList(QDir::Files)) {
        const int id = QFontDatabase::addApplicationFont(carried.filePath(file));
        if (QFontDatabase::applicationFontFamilies(id).contains(QLatin1String("Tahoma")))
            tahomaFamily() = QStringLiteral("Tahoma");
    }
    // Windows has its own Tahoma; this is Wine's copy for the other systems.
    if (kSystemFontsFirst)
        return;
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
