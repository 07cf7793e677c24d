// SPDX-License-Identifier: GPL-3.0-or-later
#include "fonts.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace kubalia;

namespace {

struct FamilyCase {
    const char* name;
    const char* design;
    bool systemFontsFirst;
    QStringList systemScalable;
    const char* expected;
};

class FontFamilyTest : public testing::TestWithParam<FamilyCase> {};

} // namespace

TEST_P(FontFamilyTest, DrawsTheDesignFontWithTheSystemsOwnWhereThereIsOne)
{
    const FamilyCase& c = GetParam();
    const QString chosen = familyFor(QString::fromUtf8(c.design), c.systemFontsFirst,
                                     [&](const QString& family) { return c.systemScalable.contains(family); });
    EXPECT_EQ(chosen.toStdString(), c.expected);
}

const QStringList kWindowsFonts = {"Arial", "Times New Roman", "Tahoma", "Microsoft Sans Serif", "Liberation Sans"};

INSTANTIATE_TEST_SUITE_P(
    Families, FontFamilyTest,
    testing::Values(
        FamilyCase{"windows_arial", "Arial", true, kWindowsFonts, "Arial"},
        FamilyCase{"windows_times", "Times New Roman", true, kWindowsFonts, "Times New Roman"},
        FamilyCase{"windows_tahoma", "Tahoma", true, kWindowsFonts, "Tahoma"},
        // The bitmap MS Sans Serif is not scalable: its TrueType cut draws it.
        FamilyCase{"windows_ms_sans_serif", "MS Sans Serif", true, kWindowsFonts, "Microsoft Sans Serif"},
        FamilyCase{"windows_scalable_ms_sans_serif", "MS Sans Serif", true, {"MS Sans Serif"}, "MS Sans Serif"},
        // A Windows without the font (or Wine): the stand-in.
        FamilyCase{"windows_without_arial", "Arial", true, {"Liberation Sans"}, "Liberation Sans"},
        FamilyCase{"windows_without_times", "Times New Roman", true, {}, "Liberation Serif"},
        FamilyCase{"windows_without_any_ms_sans_serif", "MS Sans Serif", true, {}, "Liberation Sans"},
        // Elsewhere the stand-ins always, even beside an installed Arial:
        // their metrics are the ones the windows are checked with.
        FamilyCase{"linux_with_arial", "Arial", false, kWindowsFonts, "Liberation Sans"},
        FamilyCase{"linux_ms_sans_serif", "MS Sans Serif", false, kWindowsFonts, "Liberation Sans"},
        FamilyCase{"other_family", "Courier New", true, {}, "Courier New"}),
    [](const testing::TestParamInfo<FamilyCase>& info) { return std::string(info.param.name); });
