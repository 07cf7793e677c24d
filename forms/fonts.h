// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QString>

#include <functional>

namespace kubalia {

// A font as the design names it: family, size in points, weight and slant.
struct FontSpec {
    QString family = QStringLiteral("MS Sans Serif");
    double points = 8.25;
    bool bold = false;
    bool italic = false;
};

// The window's default font.
inline FontSpec defaultFont() { return {}; }

// The installed, scalable family that draws a design family on this system.
QString installedFamily(const QString& designFamily);

// The family that stands in for a design family the system lacks.
QString standInFamily(const QString& designFamily);

// The choice behind installedFamily: with systemFontsFirst (Windows), the
// design family itself, or its system's scalable cut, when systemHasScalable
// says so; otherwise the stand-in.
QString familyFor(const QString& designFamily, bool systemFontsFirst,
                  const std::function<bool(const QString&)>& systemHasScalable);

// The design font at a pixel size.
QFont makeFont(const FontSpec& spec, int pixelSize);

// How many pixels accented capitals rise above the font's ascent, the line's
// top: a top-aligned text needs that much room above it or loses its accents.
int accentOvershoot(const QFont& font);

// Registers the fonts the program ships or borrows (scalable Tahoma). Call once
// after the application object exists.
void registerFonts();

} // namespace kubalia
