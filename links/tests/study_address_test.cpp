// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"
#include "study_address.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace kubalia;

namespace {

// A small table of its own, so that the cases do not move with the
// program's studies: a study without settings, one with an alias and keys.
const std::vector<AddressableStudy> kStudies = {
    {.name = "frmDepart"},
    {.name = "frm1Mdes"},
    {.name = "frmDesChoix", .alias = "choix", .keys = {"n0", "faces", "p", "duree", "unite", "noyau"}},
};

using Parameters = std::map<std::string, std::string>;

// Checks the reading and writing of study addresses and the command line built on them, mostly
// through tables of cases. Each table has a row type, a fixture that takes one row as its
// parameter, one test body and an instantiation that runs the body once per row. The bodies read
// against the small study table above and compare the kind of result first, then its details.
// Single tests cover what does not fit a row: the empty address, too many settings, the round trip
// and the usage text.
struct GoodCase {
    const char* name;
    std::string fragment;
    std::string study;
    Parameters parameters;
};

class GoodAddress : public testing::TestWithParam<GoodCase> {};

TEST_P(GoodAddress, NamesItsStudyAndSettings)
{
    const GoodCase& c = GetParam();
    const AddressReading reading = readStudyAddress(c.fragment, kStudies);
    // Stops the case on a refusal and prints its reason; the comparisons below would only add
    // noise about an empty address.
    ASSERT_EQ(reading.kind, AddressReading::Kind::study) << reading.refusal;
    EXPECT_EQ(reading.address.study, c.study);
    EXPECT_EQ(reading.address.parameters, c.parameters);
}

// The third field is the table's spelling, whatever the link wrote: "#Choix" and "#FRM1MDES" come
// back as "frmDesChoix" and "frm1Mdes". The last row holds a value of exactly kMaxValueLength
// bytes; its counterpart in kBad is one byte longer and refused.
const GoodCase kGood[] = {
    {"design_name", "#frm1Mdes", "frm1Mdes", {}},
    {"without_hash", "frm1Mdes", "frm1Mdes", {}},
    {"any_case", "#FRM1MDES", "frm1Mdes", {}},
    {"start_window", "#frmDepart", "frmDepart", {}},
    {"alias_with_settings", "#choix?n0=5000&faces=12&duree=1&unite=h", "frmDesChoix",
     {{"n0", "5000"}, {"faces", "12"}, {"duree", "1"}, {"unite", "h"}}},
    {"design_name_with_settings", "#frmDesChoix?p=0,02", "frmDesChoix", {{"p", "0,02"}}},
    {"alias_any_case", "#Choix", "frmDesChoix", {}},
    {"question_mark_alone", "#choix?", "frmDesChoix", {}},
    {"empty_pieces_skipped", "#choix?&n0=10&&faces=6&", "frmDesChoix", {{"n0", "10"}, {"faces", "6"}}},
    // "carbone 14" as a form writes it, and as a browser encodes it.
    {"plus_is_space", "#choix?noyau=carbone+14", "frmDesChoix", {{"noyau", "carbone 14"}}},
    {"percent_space", "#choix?noyau=carbone%2014", "frmDesChoix", {{"noyau", "carbone 14"}}},
    {"encoded_accent", "#choix?noyau=c%C3%A9sium%20137", "frmDesChoix", {{"noyau", "césium 137"}}},
    {"raw_accent", "#choix?noyau=césium 137", "frmDesChoix", {{"noyau", "césium 137"}}},
    {"encoded_name", "#%66rm1Mdes", "frm1Mdes", {}},
    {"encoded_slash", "#choix?p=1%2F50", "frmDesChoix", {{"p", "1/50"}}},
    {"longest_value", "#choix?unite=" + std::string(kMaxValueLength, 'a'), "frmDesChoix",
     {{"unite", std::string(kMaxValueLength, 'a')}}},
};

// The row's name becomes part of the test's name, so it must be unique in its table and made of
// letters, digits and '_', as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Table, GoodAddress, testing::ValuesIn(kGood),
                         [](const auto& info) { return std::string(info.param.name); });

// An address that names nothing is a kind of its own, apart from a refusal: readCommandLine, for
// one, gives it a different message.
TEST(EmptyAddress, NamesNothingAndRefusesNothing)
{
    for (const char* fragment : {"", "#"}) {
        const AddressReading reading = readStudyAddress(fragment, kStudies);
        EXPECT_EQ(reading.kind, AddressReading::Kind::empty) << fragment;
        EXPECT_TRUE(reading.refusal.empty());
    }
}

struct BadCase {
    const char* name;
    std::string fragment;
    std::string reason; // a piece of the French refusal
};

class BadAddress : public testing::TestWithParam<BadCase> {};

// Looks for a piece of the reason rather than the whole sentence, so the wording around it can
// change. The piece still shows which check answered, which matters where several could refuse the
// same text.
TEST_P(BadAddress, IsRefusedWithItsReason)
{
    const BadCase& c = GetParam();
    const AddressReading reading = readStudyAddress(c.fragment, kStudies);
    EXPECT_EQ(reading.kind, AddressReading::Kind::refused);
    EXPECT_NE(reading.refusal.find(c.reason), std::string::npos) << reading.refusal;
    // The reason never carries markup, a script or a control character back.
    for (const char* never : {"script:", "alert", "onerror", "\n", "../"})
        EXPECT_EQ(reading.refusal.find(never), std::string::npos) << reading.refusal;
    // Searched as a character on its own: in the list of strings above, a NUL would end its string
    // and leave an empty text to look for, which is found everywhere.
    EXPECT_EQ(reading.refusal.find('\0'), std::string::npos);
    // The size is in bytes, so an accented letter or a « counts for two.
    EXPECT_LT(reading.refusal.size(), 200u);
}

// Many rows depend on the order of the checks. In "tab_inside_scheme" the tab splits the word, the
// search for a scheme misses it, and the control character gives the reason. "nul_in_value" passes
// its length, 16, because a plain literal would be cut at the NUL after 14 characters.
// "repeated_key_once_decoded" shows that keys are compared after decoding, since "%6E" is 'n'.
const BadCase kBad[] = {
    // Unknown.
    {"unknown_study", "#frm2Mdes", "Kubalia ne connaît pas d'étude « frm2Mdes »"},
    {"unknown_key", "#choix?n0=5000&couleur=rouge", "ne prend pas de réglage « couleur »"},
    {"key_of_a_study_without_settings", "#frm1Mdes?n0=5000", "« frm1Mdes » ne prend pas de réglage « n0 »"},
    {"key_matched_exactly", "#choix?N0=5000", "ne prend pas de réglage « N0 »"},
    {"no_study", "#?n0=5", "ne nomme aucune étude"},
    {"repeated_key", "#choix?n0=5&n0=6", "« n0 » est donné deux fois"},
    {"repeated_key_once_decoded", "#choix?n0=5&%6E0=6", "« n0 » est donné deux fois"},
    {"key_without_value", "#choix?n0", "« n0 » de l'adresse n'a pas de valeur"},
    {"empty_value", "#choix?n0=", "« n0 » de l'adresse n'a pas de valeur"},
    {"nameless_setting", "#choix?=5", "sans nom valable"},
    // Long.
    {"too_long", "#choix?unite=" + std::string(kMaxAddressLength, 'a'), "trop longue"},
    {"value_too_long", "#choix?unite=" + std::string(kMaxValueLength + 1, 'a'), "« unite » est trop longue"},
    {"name_too_long", "#" + std::string(kMaxNameLength + 1, 'f'), "que Kubalia ne connaît pas"},
    // Badly encoded.
    {"percent_at_end", "#choix?n0=50%", "code « % »"},
    {"percent_one_digit", "#choix?n0=50%4", "code « % »"},
    {"percent_not_hex", "#frm1M%zzdes", "code « % »"},
    {"lone_continuation_byte", "#choix?noyau=%A9", "UTF-8"},
    {"overlong_slash", "#choix?noyau=%C0%AF", "UTF-8"},
    {"surrogate", "#choix?noyau=%ED%A0%80", "UTF-8"},
    {"truncated_sequence", "#choix?noyau=c%C3", "UTF-8"},
    // Control characters.
    {"encoded_nul", "#frm1Mdes%00", "caractères de contrôle"},
    {"nul_in_value", std::string("#choix?unite=h\0x", 16), "caractères de contrôle"},
    {"line_break", "#choix?unite=h%0Aalert(1)", "caractères de contrôle"},
    {"right_to_left_override", "#choix?noyau=%E2%80%AEiode", "caractères de contrôle"},
    {"tab_inside_scheme", "#choix?unite=java%09script:alert(1)", "caractères de contrôle"},
    // Markup and scripts.
    {"markup_in_name", "#<img src=x onerror=alert(1)>", "balisage"},
    {"encoded_markup_in_value", "#choix?unite=%3Cscript%3Ealert(1)%3C%2Fscript%3E", "balisage"},
    {"javascript_scheme", "#javascript:alert(1)", "script"},
    {"encoded_scheme_in_value", "#choix?unite=JavaScript%3Aalert(1)", "script"},
    {"data_scheme", "#choix?unite=data:text/html,x", "script"},
    {"quote_in_value", "#choix?unite=h%22onload%3D1", "caractère qu'aucun réglage n'attend"},
    {"second_hash", "#frm1Mdes#frm200des", "nom d'étude"},
    {"path_in_name", "#../frm1Mdes", "nom d'étude"},
};

// The prefix "Table" can be used again, since GoogleTest joins it with the fixture's name.
INSTANTIATE_TEST_SUITE_P(Table, BadAddress, testing::ValuesIn(kBad),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TooManySettings, AreRefusedPastTheBound)
{
    // A study that took every key could still be given too many.
    AddressableStudy open{.name = "frmOuverte"};
    std::string fragment = "#frmOuverte?";
    // The `<=` is meant: it makes seventeen settings, k0 to k16, one more than the bound. The
    // study lists each of them, so no key is refused as unknown, and the text stays far below
    // kMaxAddressLength, so only the count can refuse it.
    for (std::size_t i = 0; i <= kMaxParameters; ++i) {
        open.keys.push_back("k" + std::to_string(i));
        fragment += "k" + std::to_string(i) + "=1&";
    }
    const AddressReading reading = readStudyAddress(fragment, {open});
    EXPECT_EQ(reading.kind, AddressReading::Kind::refused);
    EXPECT_NE(reading.refusal.find("plus de réglages"), std::string::npos) << reading.refusal;
}

// Goes both ways: the written text is compared byte for byte, then read again. The settings
// include a space, an accent and a '/', which must be encoded; the space is written "%20", not
// '+'.
TEST(WrittenAddress, IsReadBackAsWritten)
{
    const std::vector<std::pair<std::string, std::string>> settings = {
        {"n0", "5000"}, {"faces", "12"}, {"noyau", "césium 137"}, {"p", "1/50"}, {"unite", "an"}};
    const std::string written = writeStudyAddress("choix", settings);
    EXPECT_EQ(written, "#choix?n0=5000&faces=12&noyau=c%C3%A9sium%20137&p=1%2F50&unite=an");
    const AddressReading reading = readStudyAddress(written, kStudies);
    ASSERT_EQ(reading.kind, AddressReading::Kind::study) << reading.refusal;
    // The reading holds a map sorted by key, so the list is turned into one before comparing; the
    // order of the settings is checked on the written text above.
    EXPECT_EQ(reading.address.parameters, Parameters(settings.begin(), settings.end()));
    EXPECT_EQ(writeStudyAddress("frm1Mdes", {}), "#frm1Mdes");
}

// What the last field means depends on `kind`: for a run it is the study's design name, empty for
// the start window; for a refusal it is a piece of the reason; for help it is not looked at.
struct LineCase {
    const char* name;
    std::vector<std::string> arguments;
    CommandLine::Kind kind;
    std::string studyOrReason; // the study opened, or a piece of the refusal
};

class CommandLineTable : public testing::TestWithParam<LineCase> {};

TEST_P(CommandLineTable, ReadsTheOneOption)
{
    const LineCase& c = GetParam();
    const CommandLine line = readCommandLine(c.arguments, kStudies);
    // `study` and `refusal` have a meaning only for their own kind, so a wrong kind ends the case
    // here.
    ASSERT_EQ(line.kind, c.kind) << line.refusal;
    if (c.kind == CommandLine::Kind::run) {
        EXPECT_EQ(line.study.study, c.studyOrReason);
    } else if (c.kind == CommandLine::Kind::refused) {
        EXPECT_NE(line.refusal.find(c.studyOrReason), std::string::npos) << line.refusal;
    }
}

// "short_help_after_a_study" shows that help wins over a valid study read before it. In "twice"
// both names are known, so only the repetition can be refused. The reason expected for
// "unprintable_option" has its full stop right after "l'option": the escape character is below
// 0x20, so the argument is left out of the sentence.
const LineCase kLines[] = {
    {"nothing", {}, CommandLine::Kind::run, ""},
    {"study", {"--etude", "frm1Mdes"}, CommandLine::Kind::run, "frm1Mdes"},
    {"study_joined", {"--etude=choix?n0=5000&faces=12"}, CommandLine::Kind::run, "frmDesChoix"},
    {"help", {"--help"}, CommandLine::Kind::help, ""},
    {"short_help_after_a_study", {"--etude", "frm1Mdes", "-h"}, CommandLine::Kind::help, ""},
    {"missing_name", {"--etude"}, CommandLine::Kind::refused, "demande le nom d'une étude"},
    {"empty_name", {"--etude="}, CommandLine::Kind::refused, "demande le nom d'une étude"},
    {"unknown_name", {"--etude", "frm3des"}, CommandLine::Kind::refused, "« frm3des »"},
    {"unknown_setting", {"--etude", "choix?couleur=1"}, CommandLine::Kind::refused, "« couleur »"},
    {"twice", {"--etude", "frm1Mdes", "--etude", "frmDepart"}, CommandLine::Kind::refused, "qu'une fois"},
    {"unknown_option", {"--plein-ecran"}, CommandLine::Kind::refused, "l'option « --plein-ecran »"},
    // Qt's own options are not the program's: it keeps one option.
    {"qt_option", {"-platform", "offscreen"}, CommandLine::Kind::refused, "l'option « -platform »"},
    {"bare_word", {"frm1Mdes"}, CommandLine::Kind::refused, "l'option « frm1Mdes »"},
    {"unprintable_option", {"--\x1b[31m"}, CommandLine::Kind::refused, "Kubalia ne connaît pas l'option."},
};

INSTANTIATE_TEST_SUITE_P(Table, CommandLineTable, testing::ValuesIn(kLines),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Usage, IsFrenchAndListsEveryStudy)
{
    const std::string usage = usageText(kStudies);
    EXPECT_TRUE(usage.starts_with("Usage : kubalia [--etude ÉTUDE"));
    // The third piece is a whole entry, so it fixes the alias in brackets, the spacing and the
    // keys in the table's order.
    for (const char* piece : {"frmDepart", "frm1Mdes", "frmDesChoix (ou choix), réglages : n0 faces p duree unite noyau",
                              "--help"})
        EXPECT_NE(usage.find(piece), std::string::npos) << piece;
    EXPECT_TRUE(usage.ends_with("\n"));
}

} // namespace
