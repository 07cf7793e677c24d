// SPDX-License-Identifier: GPL-3.0-or-later
#include "study_address.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace kubalia {
namespace {

// Reads a link's text into a study and its settings, and writes such text back. Reading follows a
// fixed order: bound the length, split at the separators, decode the percent codes, check the
// characters, then look names and keys up in the table of studies. Each step counts on the one
// before it, and the first failure returns a refusal that drops the settings gathered so far, so a
// caller gets a complete address or a reason. Nothing is kept between calls.
AddressReading refused(std::string reason)
{
    return {.kind = AddressReading::Kind::refused, .refusal = std::move(reason)};
}

// The digit's value from 0 to 15, or -1 for any other character; percentDecoded tests for the
// negative before it combines two digits.
int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The bytes `raw` stands for: "%41" is 'A', and in a setting '+' is a space
// (as a form writes it). Nothing for a '%' without two hex digits.
std::optional<std::string> percentDecoded(std::string_view raw, bool plusIsSpace)
{
    std::string bytes;
    bytes.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
        const char c = raw[i];
        if (c == '%') {
            // Both digits must lie inside `raw`: in "50%4" the '%' is at 2 and the size is 4, so 2
            // + 2 reaches the end and the code is refused.
            if (i + 2 >= raw.size())
                return std::nullopt;
            const int high = hexValue(raw[i + 1]);
            const int low = hexValue(raw[i + 2]);
            if (high < 0 || low < 0)
                return std::nullopt;
            // "%C3" gives 12 * 16 + 3 = 195, a single byte that may be only part of a character;
            // whether the bytes form text is left to codePoints.
            bytes.push_back(char(high * 16 + low));
            i += 2;
        } else if (c == '+' && plusIsSpace) {
            bytes.push_back(' ');
        } else {
            bytes.push_back(c);
        }
    }
    return bytes;
}

// The code points of `bytes`, nothing where they are not well-formed UTF-8
// (a stray continuation byte, an overlong form, a surrogate, beyond U+10FFFF).
std::optional<std::vector<char32_t>> codePoints(std::string_view bytes)
{
    std::vector<char32_t> points;
    for (std::size_t i = 0; i < bytes.size();) {
        const auto lead = std::uint8_t(bytes[i]);
        int length = 0;
        char32_t point = 0;
        // The smallest code point that needs this many bytes. The bytes C0 AF decode to 0x2F,
        // below the 0x80 a two-byte form starts at, so this second spelling of '/' is refused.
        char32_t least = 0;
        if (lead < 0x80) {
            length = 1;
            point = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            point = lead & 0x1F;
            least = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            point = lead & 0x0F;
            least = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            point = lead & 0x07;
            least = 0x10000;
        } else {
            return std::nullopt;
        }
        // Tested before the continuation bytes are read, as the lead byte may promise more than is
        // there: a final C3 asks for two bytes and has one.
        if (i + length > bytes.size())
            return std::nullopt;
        for (int k = 1; k < length; ++k) {
            const auto next = std::uint8_t(bytes[i + k]);
            if ((next & 0xC0) != 0x80)
                return std::nullopt;
            // Each continuation byte adds six bits: for C3 A9, 0x03 shifted by six is 0xC0, and
            // 0x29 makes it 0xE9, the letter é.
            point = (point << 6) | (next & 0x3F);
        }
        if (point < least || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
            return std::nullopt;
        points.push_back(point);
        i += length;
    }
    return points;
}

// Characters that show nothing or reorder what shows: a link could hide a
// setting behind them.
bool isControl(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || (c >= 0x200B && c <= 0x200F) || (c >= 0x2028 && c <= 0x202E) ||
           (c >= 0x2060 && c <= 0x2069) || c == 0xFEFF;
}

bool isAsciiAlnum(char32_t c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Changes A to Z only. The bytes of a longer UTF-8 character pass unchanged, and the result does
// not depend on the locale.
std::string lowered(std::string_view text)
{
    std::string low(text);
    std::transform(low.begin(), low.end(), low.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
    return low;
}

// An empty `b` matches nothing: it is the table's side, where a study without an alias holds an
// empty one.
bool sameName(std::string_view a, std::string_view b)
{
    return !b.empty() && lowered(a) == lowered(b);
}

enum class Piece { name, key, value };

// Why a decoded piece of the address cannot be a study's name, a key or a
// value; empty when it can. Names and keys are letters, digits and '_'; a
// value may also hold spaces, ". , - /" and letters beyond ASCII (a
// nucleus's "césium").
std::string faultOf(std::string_view bytes, Piece piece)
{
    // Comes first because the character checks below work on code points, not bytes.
    const std::optional<std::vector<char32_t>> points = codePoints(bytes);
    if (!points)
        return "L'adresse contient des octets qui ne forment pas un texte UTF-8 valable.";
    // The scheme is looked for before the single characters, so that "javascript:" gets its own
    // reason; the ':' alone would be refused further down with a more general one.
    const std::string low = lowered(bytes);
    for (const char* scheme : {"javascript:", "vbscript:", "data:"})
        if (low.find(scheme) != std::string::npos)
            return "L'adresse contient un script : Kubalia n'exécute jamais ce qu'une adresse contient.";
    // This test also decides for values: an invisible character such as U+202E is above 0xA0 and
    // would pass the last check as a letter beyond ASCII.
    for (char32_t c : *points)
        if (isControl(c))
            return "L'adresse contient des caractères de contrôle, qu'aucune étude n'attend.";
    for (char32_t c : *points)
        if (c == '<' || c == '>')
            return "L'adresse contient du balisage (« < » ou « > ») : Kubalia ne l'affiche ni ne l'exécute.";
    for (char32_t c : *points) {
        const bool ok = isAsciiAlnum(c) || c == '_' ||
                        (piece == Piece::value && (c == ' ' || c == '.' || c == ',' || c == '-' || c == '/' || c >= 0xA0));
        if (!ok)
            return piece == Piece::value ? "Une valeur de l'adresse contient un caractère qu'aucun réglage n'attend."
                                         : "L'adresse contient un caractère qu'aucun nom d'étude ni de réglage n'a.";
    }
    return {};
}

std::string quoted(std::string_view name)
{
    return "« " + std::string(name) + " »";
}

} // namespace

AddressReading readStudyAddress(std::string_view fragment, const std::vector<AddressableStudy>& studies)
{
    // Takes off one '#' only; a further one stays in the name or the query, where faultOf refuses
    // it.
    if (!fragment.empty() && fragment.front() == '#')
        fragment.remove_prefix(1);
    if (fragment.empty())
        return {};
    if (fragment.size() > kMaxAddressLength)
        return refused("L'adresse est trop longue pour être celle d'une étude de Kubalia.");
    // The separators are looked for before decoding, so an encoded "%3F" or "%26" stays part of
    // its piece and cannot start a new one.
    const std::size_t question = fragment.find('?');
    const std::string_view rawName = fragment.substr(0, question);
    // The test for npos matters: npos + 1 wraps to 0, and the whole fragment would be read as
    // settings.
    const std::string_view rawQuery = question == std::string_view::npos ? std::string_view() : fragment.substr(question + 1);

    const std::optional<std::string> name = percentDecoded(rawName, false);
    if (!name)
        return refused("L'adresse contient un code « % » incomplet ou mal formé.");
    if (std::string fault = faultOf(*name, Piece::name); !fault.empty())
        return refused(fault);
    if (name->empty())
        return refused("L'adresse ne nomme aucune étude.");
    // A name over the bound is refused without being quoted, which keeps the reason short.
    if (name->size() > kMaxNameLength)
        return refused("L'adresse nomme une étude que Kubalia ne connaît pas.");
    // The first match in table order wins, by name or alias; the address then carries the table's
    // spelling, whichever way the link wrote it.
    const auto study = std::find_if(studies.begin(), studies.end(), [&](const AddressableStudy& s) {
        return sameName(*name, s.name) || sameName(*name, s.alias);
    });
    if (study == studies.end())
        return refused("Kubalia ne connaît pas d'étude " + quoted(*name) + ".");

    AddressReading reading{.kind = AddressReading::Kind::study, .address = {.study = study->name, .parameters = {}}};
    std::size_t start = 0;
    // `start` may equal the size once: in "n0=10&" the '&' is at 5, so the next turn starts at 6,
    // finds an empty pair and moves to 7, which ends the loop.
    while (start <= rawQuery.size() && !rawQuery.empty()) {
        const std::size_t end = std::min(rawQuery.find('&', start), rawQuery.size());
        const std::string_view pair = rawQuery.substr(start, end - start);
        start = end + 1;
        if (pair.empty()) // "a=1&&b=2", a trailing '&': nothing was said there
            continue;
        // Only the first '=' separates. A later one stays in the value, where faultOf refuses it;
        // with none, the value is empty and is refused below.
        const std::size_t equals = pair.find('=');
        const std::optional<std::string> key = percentDecoded(pair.substr(0, equals), true);
        const std::optional<std::string> value =
            percentDecoded(equals == std::string_view::npos ? std::string_view() : pair.substr(equals + 1), true);
        if (!key || !value)
            return refused("L'adresse contient un code « % » incomplet ou mal formé.");
        if (std::string fault = faultOf(*key, Piece::key); !fault.empty())
            return refused(fault);
        if (std::string fault = faultOf(*value, Piece::value); !fault.empty())
            return refused(fault);
        if (key->empty() || key->size() > kMaxNameLength)
            return refused("L'adresse contient un réglage sans nom valable.");
        // Unlike a study's name, a key must match in case too: "N0" is not "n0".
        if (std::find(study->keys.begin(), study->keys.end(), *key) == study->keys.end())
            return refused("L'étude " + quoted(study->name) + " ne prend pas de réglage " + quoted(*key) + ".");
        if (value->empty())
            return refused("Le réglage " + quoted(*key) + " de l'adresse n'a pas de valeur.");
        if (value->size() > kMaxValueLength)
            return refused("La valeur du réglage " + quoted(*key) + " est trop longue.");
        // Compares decoded keys, so "%6E0" counts as a second "n0". Without this test emplace
        // would keep the first value and drop the second silently.
        if (reading.address.parameters.contains(*key))
            return refused("Le réglage " + quoted(*key) + " est donné deux fois dans l'adresse.");
        // Tested before the insertion: sixteen settings fit and the seventeenth is refused.
        if (reading.address.parameters.size() == kMaxParameters)
            return refused("L'adresse donne plus de réglages qu'aucune étude n'en prend.");
        reading.address.parameters.emplace(*key, *value);
    }
    return reading;
}

// Checks nothing against a table or the bounds: the result reads back only if the caller passes a
// known study, with keys and values that readStudyAddress accepts.
std::string writeStudyAddress(std::string_view study, const std::vector<std::pair<std::string, std::string>>& parameters)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    const auto encode = [](std::string& out, std::string_view text) {
        for (char c : text) {
            // Unsigned, because the byte is split into two indexes of `digits`: 0xC3 gives 12 and
            // 3, so "C3". A negative char would index before the table.
            const auto byte = std::uint8_t(c);
            if (isAsciiAlnum(byte) || c == '-' || c == '.' || c == '_' || c == '~') {
                out.push_back(c);
            } else {
                out.push_back('%');
                out.push_back(digits[byte >> 4]);
                out.push_back(digits[byte & 0x0F]);
            }
        }
    };
    std::string address = "#";
    encode(address, study);
    // Becomes '&' after the first setting; without settings neither separator is written.
    char separator = '?';
    for (const auto& [key, value] : parameters) {
        address.push_back(separator);
        separator = '&';
        encode(address, key);
        address.push_back('=');
        encode(address, value);
    }
    return address;
}

} // namespace kubalia
