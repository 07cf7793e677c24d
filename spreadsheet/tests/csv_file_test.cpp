// SPDX-License-Identifier: GPL-3.0-or-later
#include "csv_file.h"

#include <gtest/gtest.h>

#include <string>

using namespace kubalia;

namespace {

// Compares whole strings, so a wrong separator, line ending or stray byte fails. Each table row
// becomes a test of its own: the shared body converts the row's table with its separator and puts
// these three bytes before the row's expected text, so even the empty table must give the mark
// alone. The suffix checks use none of this and run in one loop.
const std::string kBom = "\xEF\xBB\xBF";

struct CsvCase {
    // Becomes the end of the test's name, so it must be unique and hold just ASCII letters, digits
    // and underscores, as GoogleTest requires.
    const char* name;
    std::string table;     // as "Copier les données" copies it
    // A string, not a char, since a separator can take several bytes in UTF-8.
    std::string separator; // the locale's decimal separator
    std::string file;      // after the byte-order mark, typed by hand
};

class CsvFileTest : public testing::TestWithParam<CsvCase> {};

TEST_P(CsvFileTest, CopiedTableBecomesTheFile)
{
    const CsvCase& c = GetParam();
    EXPECT_EQ(csvFile(c.table, c.separator), kBom + c.file);
}

// A literal is split where a digit follows a hex escape, as in "\x92" "0.179": the escape would
// otherwise swallow the digit and become \x920, too large for a char.
const CsvCase kCases[] = {
    {"empty_table", "", ",", ""},
    {"decay_game_in_French",
     "Lancer\tDés restants\tNombre de 6 à ce lancer\n0\t200\t0\n1\t166\t34\n", ",",
     "Lancer;Dés restants;Nombre de 6 à ce lancer\r\n0;200;0\r\n1;166;34\r\n"},
    // Two sections with a blank line between them, decimals in the locale's
    // own writing.
    {"sixes_in_French", "Nombre de 6\tEffectif\n16\t3\n\nMoyenne\t16,67\nEcart type\t3,73\n", ",",
     "Nombre de 6;Effectif\r\n16;3\r\n\r\nMoyenne;16,67\r\nEcart type;3,73\r\n"},
    {"sixes_in_English", "Nombre de 6\tEffectif\n16\t3\n\nMoyenne\t16.67\nEcart type\t3.73\n", ".",
     "Nombre de 6;Effectif\r\n16;3\r\n\r\nMoyenne;16,67\r\nEcart type;3,73\r\n"},
    {"signs_and_exponents_in_English", "-0.179\t\xE2\x88\x92" "0.179\t1.5e-05\t2E+3\n", ".",
     "-0,179;-0,179;1,5e-05;2E+3\r\n"},
    {"percentages", "95.5%\t95.5 %\n", ".", "95,5%;95,5%\r\n"},
    {"percentage_with_a_narrow_space_in_French", "95,5\xE2\x80\xAF%\n", ",", "95,5%\r\n"},
    {"separator_of_two_bytes", "1\xD9\xAB" "5\n", "\xD9\xAB", "1,5\r\n"},
    // Not numbers of the locale: left as written.
    {"text_cells_in_French", "0.182\t3,8 lancers\t1,\t,5\t-\t6 faces\n", ",",
     "0.182;3,8 lancers;1,;,5;-;6 faces\r\n"},
    {"text_cells_in_English", "3.8 lancers\t1.\t.5\te5\t1.5e\n", ".", "3.8 lancers;1.;.5;e5;1.5e\r\n"},
    {"semicolons_and_quotes_quoted",
     "ln N = 6,30 \xE2\x88\x92 0,179 \xC3\x97 n ; th\xC3\xA9orie\tle \"6\"\tsans rien\n", ",",
     "\"ln N = 6,30 \xE2\x88\x92 0,179 \xC3\x97 n ; th\xC3\xA9orie\";\"le \"\"6\"\"\";sans rien\r\n"},
    {"line_break_in_a_cell_quoted", "avant\rapr\xC3\xA8s\t1\n", ",", "\"avant\rapr\xC3\xA8s\";1\r\n"},
    {"empty_cells_kept", "a\t\tb\t\n\t\n", ",", "a;;b;\r\n;\r\n"},
    {"last_line_without_line_feed", "Face\tEffectif\n6\t17", ",", "Face;Effectif\r\n6;17\r\n"},
};

// Without this function GoogleTest would number the cases, and a failure would show an index
// instead of the row's name.
INSTANTIATE_TEST_SUITE_P(Tables, CsvFileTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<CsvCase>& info) { return std::string(info.param.name); });

TEST(CsvSuffix, AddedUnlessTheNameEndsInCsv)
{
    // Just the final four characters count: "mesures.csv.bak" and the dotless "csv" both gain the
    // suffix.
    const std::pair<const char*, const char*> cases[] = {
        {"kubalia-200-des", "kubalia-200-des.csv"},
        {"/home/prof/mesures.csv", "/home/prof/mesures.csv"},
        {"MESURES.CSV", "MESURES.CSV"},
        {"mesures.Csv", "mesures.Csv"},
        {"mesures.txt", "mesures.txt.csv"},
        {"mesures.csv.bak", "mesures.csv.bak.csv"},
        {"csv", "csv.csv"},
        {"d\xC3\xA9s", "d\xC3\xA9s.csv"},
    };
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(withCsvSuffix(name), expected) << name;
}

} // namespace
