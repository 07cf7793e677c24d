// SPDX-License-Identifier: GPL-3.0-or-later
#include "choice_lesson.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace kubalia {
namespace {

// Digit-group spaces a person or a copied number may carry: space, no-break
// space (U+00A0) and narrow no-break space (U+202F), in UTF-8.
std::string withoutGroups(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        // text.compare clips its range at the end of the string, so testing two or three bytes
        // near the last character stays in bounds and just fails to match.
        if (text[i] == ' ') {
            ++i;
        } else if (text.compare(i, 2, "\xC2\xA0") == 0) {
            i += 2;
        } else if (text.compare(i, 3, "\xE2\x80\xAF") == 0) {
            i += 3;
        } else {
            out += text[i++];
        }
    }
    return out;
}

// Strips ordinary spaces only; no-break spaces are left for withoutGroups, which the parsers call.
// Text made only of spaces comes back empty.
std::string trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::optional<long long> parseWhole(const std::string& text)
{
    const std::string digits = withoutGroups(text);
    // Twelve digits at most keep the sum below 10^12, far inside long long, so callers can test
    // the range before they narrow to int.
    if (digits.empty() || digits.size() > 12)
        return std::nullopt;
    long long value = 0;
    for (char c : digits) {
        // A sign, a point or a letter makes the whole text unreadable; readRemaining relies on
        // this to pass "0.25" on to parseDecimal.
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// A message's decimal points, those between two digits, as the user writes them.
std::string dot(std::string text, char decimal)
{
    // Starts at 1 and stops one short of the end because both neighbours are read. In "0.001 à
    // 0.5." the last dot has no digit after it and stays a full stop.
    for (std::size_t i = 1; i + 1 < text.size(); ++i)
        if (text[i] == '.' && std::isdigit(static_cast<unsigned char>(text[i - 1]))
            && std::isdigit(static_cast<unsigned char>(text[i + 1])))
            text[i] = decimal;
    return text;
}

} // namespace

std::optional<double> parseDecimal(const std::string& text, char decimal)
{
    const std::string s = withoutGroups(text);
    // The length is measured once the group spaces are gone, so they don't count towards the 24
    // characters.
    if (s.empty() || s.size() > 24)
        return std::nullopt;
    double whole = 0, scale = 1;
    bool point = false, digit = false;
    for (char c : s) {
        if (c >= '0' && c <= '9') {
            digit = true;
            // After the point each digit weighs a tenth of the one before: "0,25" adds 2 × 0.1,
            // then 5 × 0.01. Before it, the total shifts left by one decimal place.
            if (point) {
                scale /= 10;
                whole += (c - '0') * scale;
            } else {
                whole = whole * 10 + (c - '0');
            }
        } else if ((c == decimal || c == '.') && !point) {
            point = true;
        } else {
            // Signs, exponents and a second point end here, so a value that is returned can't be
            // negative.
            return std::nullopt;
        }
    }
    // A lone decimal point passes the loop but holds no number. ".5" and "5." are both accepted.
    if (!digit)
        return std::nullopt;
    return whole;
}

Reading<int> readDice(const std::string& text)
{
    const auto n = parseWhole(text);
    if (!n || *n < kMinChoiceDice || *n > kMaxChoiceDice)
        return {std::nullopt, "Le nombre de dés doit être un entier de 1 à 10 000 000."};
    return {static_cast<int>(*n), {}};
}

Reading<int> readFaces(const std::string& text)
{
    const auto n = parseWhole(text);
    if (!n || *n < kMinChoiceFaces || *n > kMaxChoiceFaces)
        return {std::nullopt, "Le nombre de faces doit être un entier de 2 à 100."};
    return {static_cast<int>(*n), {}};
}

Reading<int> readProbability(const std::string& text, char decimal)
{
    const auto p = parseDecimal(text, decimal);
    // A hair under the bounds for the rounding of a typed decimal.
    if (!p || *p < kMinChoiceProbability * (1 - 1e-9) || *p > kMaxChoiceProbability * (1 + 1e-9))
        return {std::nullopt, dot("La probabilité p doit être un nombre de 0.001 à 0.5.", decimal)};
    // The range test above comes first, so p is not zero here. A typed 0,167 gives 1/p = 5.988,
    // hence k = 6, and k × p = 1.002 passes the check below.
    const double k = std::round(1 / *p);
    // 0,167 for 1/6 is 0,2 % off; 0,3 is 10 % off 1/3.
    if (std::abs(k * *p - 1) > 0.005)
        return {std::nullopt, "p doit être l'inverse d'un nombre entier de faces (1/2, 1/3 … 1/1000)."};
    return {static_cast<int>(k), {}};
}

Reading<double> readThrowDuration(const std::string& text, char decimal)
{
    const auto d = parseDecimal(text, decimal);
    if (!d || *d <= 0 || *d > kMaxThrowDuration)
        return {std::nullopt, "La durée d'un lancer doit être un nombre positif, jusqu'à 10 000 000 000."};
    return {*d, {}};
}

double probabilityOf(int faces) { return 1.0 / faces; }

// Solves ((k−1)/k)^n = 1/2 for n: about 3.80 throws for 6 faces, exactly 1 for 2. The cast
// prevents an integer division, which would turn 6/5 into 1 and its logarithm into 0. Needs at
// least 2 faces.
double halfLifeInThrows(int faces) { return std::log(2.0) / std::log(static_cast<double>(faces) / (faces - 1)); }

// For carbone 14, 5730 years over 6.58 throws makes one throw last about 871 years.
double NucleusPreset::throwDuration() const { return halfLife / halfLifeInThrows(faces); }

// The table is built on the first call and lives until the program ends, so the references handed
// out here and by presetOf stay valid.
const std::vector<NucleusPreset>& nucleusPresets()
{
    // Ten-face dice, the comparison's: a half-life of 6,6 throws, enough
    // throws per half-life to read an age on the curve. Half-lives: README.
    static const std::vector<NucleusPreset> presets = {
        {Nucleus::carbon14, "c14", "carbone 14", 5730, TimeUnit::year, 10, "5 730 ans"},
        {Nucleus::iodine131, "i131", "iode 131", 8.02, TimeUnit::day, 10, "8.02 jours"},
        {Nucleus::radon222, "rn222", "radon 222", 3.82, TimeUnit::day, 10, "3.82 jours"},
        {Nucleus::caesium137, "cs137", "césium 137", 30.1, TimeUnit::year, 10, "30.1 ans"},
        {Nucleus::potassium40, "k40", "potassium 40", 1.25e9, TimeUnit::year, 10, "1.25 milliard d'années"},
        {Nucleus::uranium238, "u238", "uranium 238", 4.47e9, TimeUnit::year, 10, "4.47 milliards d'années"},
    };
    return presets;
}

const NucleusPreset& presetOf(Nucleus nucleus)
{
    for (const NucleusPreset& p : nucleusPresets())
        if (p.nucleus == nucleus)
            return p;
    // Reached only when a Nucleus value has no row in the table; a new enumerator therefore needs
    // its preset as well.
    throw std::logic_error("choice: a nucleus without its preset");
}

std::string nucleusCaption(const NucleusPreset& preset, char decimal)
{
    return std::string(preset.name) + " (" + dot(preset.halfLifeText, decimal) + ")";
}

// Works on its own copy of the settings. The number of dice is kept; the nucleus itself is
// recorded beside the values taken from its preset.
ChoiceSettings withNucleus(ChoiceSettings settings, Nucleus nucleus)
{
    const NucleusPreset& p = presetOf(nucleus);
    settings.faces = p.faces;
    settings.throwDuration = p.throwDuration();
    settings.unit = p.unit;
    settings.nucleus = nucleus;
    return settings;
}

const char* unitKey(TimeUnit unit)
{
    switch (unit) {
    case TimeUnit::none: return "";
    case TimeUnit::second: return "s";
    case TimeUnit::minute: return "min";
    case TimeUnit::hour: return "h";
    case TimeUnit::day: return "j";
    case TimeUnit::year: return "a";
    }
    return "";
}

std::optional<TimeUnit> unitFromKey(const std::string& key)
{
    // Searches through unitKey, so the two directions can't drift apart. TimeUnit::none is not
    // tried, so no key gives it.
    for (TimeUnit u : {TimeUnit::second, TimeUnit::minute, TimeUnit::hour, TimeUnit::day, TimeUnit::year})
        if (key == unitKey(u))
            return u;
    return std::nullopt;
}

std::string unitName(TimeUnit unit, bool plural)
{
    switch (unit) {
    case TimeUnit::none: return plural ? "lancers" : "lancer";
    case TimeUnit::second: return plural ? "secondes" : "seconde";
    case TimeUnit::minute: return plural ? "minutes" : "minute";
    case TimeUnit::hour: return plural ? "heures" : "heure";
    case TimeUnit::day: return plural ? "jours" : "jour";
    case TimeUnit::year: return plural ? "années" : "an";
    }
    return {};
}

double ageOf(const ChoiceSettings& settings, double fraction)
{
    // Solves ((k−1)/k)^n = fraction for n. With 10 faces and a quarter left, n = 1.386 / 0.1054 =
    // 13.16 throws, or 11 460 years at 871 years each. The fraction must be above 0, which
    // readRemaining ensures for typed values.
    const double throws = std::log(1 / fraction) / std::log(static_cast<double>(settings.faces) / (settings.faces - 1));
    return settings.unit == TimeUnit::none ? throws : throws * settings.throwDuration;
}

std::string ageText(const ChoiceSettings& settings, double fraction, char decimal)
{
    const double age = ageOf(settings, fraction);
    // After a number French says "ans", where unitName's plural is "années", the form used in the
    // axis title. Below 2 the singular applies.
    std::string unit = settings.unit == TimeUnit::year ? "ans" : unitName(settings.unit, true);
    if (age < 2)
        unit = settings.unit == TimeUnit::year ? "an" : unitName(settings.unit, false);
    return "Âge : " + significantNumber(age, 4, decimal) + " " + unit;
}

Reading<double> readRemaining(const std::string& text, int dice, char decimal)
{
    const std::string message = dot("Tapez la part des noyaux restants (0.25, 25 %, 1/4) ou leur nombre (de 1 à N0).",
                                    decimal);
    // Outer spaces go first so that a "%" followed by a space is still the last character.
    const std::string s = trimmed(text);
    std::optional<double> f;
    // The order of these tests decides the meaning. "1" is a whole number and so one die out of
    // N0, while "1,0" fails parseWhole and is read as the fraction 1. A count above N0 leaves f
    // empty and ends in the message, without a second try as a decimal.
    if (!s.empty() && s.back() == '%') {
        if (auto v = parseDecimal(s.substr(0, s.size() - 1), decimal))
            f = *v / 100;
    } else if (const auto slash = s.find('/'); slash != std::string::npos) {
        const auto a = parseDecimal(s.substr(0, slash), decimal);
        const auto b = parseDecimal(s.substr(slash + 1), decimal);
        // The divisor must be positive before the division. A second slash lands in the divisor's
        // text, where parseDecimal refuses it.
        if (a && b && *b > 0)
            f = *a / *b;
    } else if (const auto n = parseWhole(s)) {
        // A whole number is a count of the N0 dice.
        if (*n <= dice)
            f = static_cast<double>(*n) / dice;
    } else if (auto v = parseDecimal(s, decimal)) {
        f = *v;
    }
    // One range check serves all four forms: "0", "0 %" and "150 %" are refused here.
    if (!f || *f <= 0 || *f > 1)
        return {std::nullopt, message};
    return {*f, {}};
}

std::string groupedNumber(double value, int decimals, char decimal)
{
    char buffer[64];
    // Formats the absolute value so that the grouping below counts digits only; the sign is put
    // back at the end.
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, std::abs(value));
    std::string text = buffer;
    const auto point = text.find('.');
    std::string whole = text.substr(0, point);
    std::string rest = point == std::string::npos ? "" : std::string(1, decimal) + text.substr(point + 1);
    // Inserts from right to left, so a space doesn't shift the positions still to come: 1000000
    // becomes "1000 000", then "1 000 000". Four digits stay together.
    if (whole.size() >= 5)
        for (int i = static_cast<int>(whole.size()) - 3; i > 0; i -= 3)
            whole.insert(static_cast<std::size_t>(i), " ");
    // The sign depends on the rounded text: −0.004 to two decimals shows as zero without a minus.
    return (value < 0 && std::stod(text) != 0 ? "-" : "") + whole + rest;
}

std::string significantNumber(double value, int significant, char decimal)
{
    // Zero has no finite logarithm, so it must leave before the magnitude is computed.
    if (value == 0)
        return "0";
    // The magnitude is the power of ten of the leading digit. For 871 it is 2, so four significant
    // digits leave one decimal: "871,0".
    const int magnitude = static_cast<int>(std::floor(std::log10(std::abs(value))));
    const int decimals = std::max(0, significant - 1 - magnitude);
    if (decimals > 0)
        return groupedNumber(value, decimals, decimal);
    // Large values are rounded to a power of ten instead: 190 123 456 to four digits has a unit of
    // 10^5 and becomes 190 100 000.
    const double unit = std::pow(10.0, magnitude + 1 - significant);
    return groupedNumber(std::round(value / unit) * unit, 0, decimal);
}

std::string plainNumber(double value, int significant, char decimal)
{
    std::string text = significantNumber(value, significant, decimal);
    // Without this exit the loop below would eat the zeros of a whole number such as "190 000
    // 000". With a decimal mark present, the loop stops there at the latest.
    if (text.find(decimal) == std::string::npos)
        return text;
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == decimal)
        text.pop_back();
    return text;
}

ChoiceAxes choiceAxes(const ChoiceSettings& settings, char decimal)
{
    ChoiceAxes axes;
    axes.fullDice = groupedNumber(settings.dice, 0, decimal);
    // An odd number of dice has a half that ends in .5, hence the one decimal: 251 gives 125,5.
    axes.halfDice = groupedNumber(settings.dice / 2.0, settings.dice % 2 ? 1 : 0, decimal);

    const bool inTime = settings.unit != TimeUnit::none;
    // With no unit a throw counts as 1, so everything below works in the axis's own unit, throws
    // or time.
    const double perThrow = inTime ? settings.throwDuration : 1;
    const double halfLife = halfLifeInThrows(settings.faces) * perThrow;
    // The step: the first of 1, 2, 5 × 10^m at least two half-lives.
    double power = std::pow(10.0, std::floor(std::log10(2 * halfLife)));
    if (!inTime)
        power = std::max(power, 1.0);
    double step = power;
    for (double m : {1.0, 2.0, 5.0, 10.0}) {
        step = m * power;
        // The tiny tolerance keeps rounding from skipping a step that equals two half-lives. Six
        // faces need 7.60 throws, so 10 is taken; carbone 14 needs 11 460 years, so 20 000. The
        // factor 10 closes the list because power is the power of ten just below the target.
        if (step >= 2 * halfLife * (1 - 1e-12))
            break;
    }
    axes.throwsAtReference = 4 * step / perThrow;
    // Spaces the crosses so that about 40 at most fit up to the reference: 80 000 years of carbone
    // 14 are 91.9 throws, giving a stride of 3. The small subtraction keeps an exact 40 at stride
    // 1 despite rounding.
    axes.markerStride = std::max(1, static_cast<int>(std::ceil(axes.throwsAtReference / 40 - 1e-9)));

    double scale = 1;
    std::string scaleName;
    if (inTime) {
        // The scale follows the step, not the reference: a step of 500 is written in full, up to
        // 2000, while 20 000 years becomes 20 "milliers".
        if (step >= 1e9) {
            scale = 1e9;
            scaleName = "milliards";
        } else if (step >= 1e6) {
            scale = 1e6;
            scaleName = "millions";
        } else if (step >= 1e3) {
            scale = 1e3;
            scaleName = "milliers";
        }
    }
    const double shown = step / scale;
    const int decimals = shown >= 1 ? 0 : static_cast<int>(std::round(-std::log10(shown)));
    for (int quarter : {4, 3, 2, 1})
        axes.throwLabels.push_back(groupedNumber(shown * quarter, decimals, decimal));
    if (!inTime) {
        axes.throwsTitle = "Nombre de lancers";
    } else {
        const std::string name = unitName(settings.unit, true);
        // "années" and "heures" need the elided "d'", as in "milliers d'années"; the other unit
        // names start with a consonant.
        const bool vowel = name[0] == 'a' || name[0] == 'h';
        axes.throwsTitle = "Temps (" + (scaleName.empty() ? name : scaleName + (vowel ? " d'" : " de ") + name) + ")";
    }
    return axes;
}

} // namespace kubalia
