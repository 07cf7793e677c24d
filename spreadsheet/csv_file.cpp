// SPDX-License-Identifier: GPL-3.0-or-later
#include "csv_file.h"

#include <cstddef>
#include <optional>

namespace kubalia {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kMinusSign = "\xE2\x88\x92"; // U+2212, as some locales write it
// What may stand between a number and its '%': a space, a no-break space, a narrow no-break space.
constexpr std::string_view kPercentSpaces[] = {" ", "\xC2\xA0", "\xE2\x80\xAF"};

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Reads `prefix` at the front of `text`, if it is there.
bool take(std::string_view& text, std::string_view prefix)
{
    if (prefix.empty() || !text.starts_with(prefix))
        return false;
    text.remove_prefix(prefix.size());
    return true;
}

std::string_view takeDigits(std::string_view& text)
{
    std::size_t n = 0;
    while (n < text.size() && isDigit(text[n]))
        ++n;
    const std::string_view digits = text.substr(0, n);
    text.remove_prefix(n);
    return digits;
}

// The cell as a French spreadsheet reads a number, when it is one written
// by the locale: [-]digits[<separator>digits][e[+-]digits][ %].
std::optional<std::string> frenchNumber(std::string_view cell, std::string_view decimalSeparator)
{
    std::string number;
    if (take(cell, "-") || take(cell, kMinusSign))
        number += '-';
    const std::string_view whole = takeDigits(cell);
    if (whole.empty())
        return std::nullopt;
    number += whole;
    if (take(cell, decimalSeparator)) {
        const std::string_view fraction = takeDigits(cell);
        if (fraction.empty())
            return std::nullopt;
        number += ',';
        number += fraction;
    }
    if (!cell.empty() && (cell.front() == 'e' || cell.front() == 'E')) {
        number += cell.front();
        cell.remove_prefix(1);
        if (!cell.empty() && (cell.front() == '+' || cell.front() == '-')) {
            number += cell.front();
            cell.remove_prefix(1);
        }
        const std::string_view exponent = takeDigits(cell);
        if (exponent.empty())
            return std::nullopt;
        number += exponent;
    }
    if (!cell.empty()) {
        for (std::string_view space : kPercentSpaces)
            if (take(cell, space))
                break;
        // Calc and Excel both read "95,5%" as a percentage.
        if (cell != "%")
            return std::nullopt;
        number += '%';
    }
    return number;
}

void appendCell(std::string& out, std::string_view cell, std::string_view decimalSeparator)
{
    if (const std::optional<std::string> number = frenchNumber(cell, decimalSeparator)) {
        out += *number;
        return;
    }
    if (cell.find_first_of(";\"\r\n") == std::string_view::npos) {
        out += cell;
        return;
    }
    out += '"';
    for (char c : cell) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

} // namespace

std::string csvFile(std::string_view table, std::string_view decimalSeparator)
{
    std::string out(kByteOrderMark);
    out.reserve(kByteOrderMark.size() + table.size() + table.size() / 8);
    while (!table.empty()) {
        const std::size_t end = table.find('\n');
        const std::string_view line = table.substr(0, end);
        table.remove_prefix(end == std::string_view::npos ? table.size() : end + 1);
        // Split on every tab: a blank line is one empty cell, a blank row.
        for (std::size_t start = 0;;) {
            const std::size_t tab = line.find('\t', start);
            appendCell(out, line.substr(start, tab == std::string_view::npos ? tab : tab - start), decimalSeparator);
            if (tab == std::string_view::npos)
                break;
            out += ';';
            start = tab + 1;
        }
        out += "\r\n";
    }
    return out;
}

std::string withCsvSuffix(std::string_view name)
{
    constexpr std::string_view suffix = ".csv";
    if (name.size() >= suffix.size()) {
        const std::string_view end = name.substr(name.size() - suffix.size());
        bool same = true;
        for (std::size_t i = 0; i < suffix.size(); ++i) {
            const char c = end[i] >= 'A' && end[i] <= 'Z' ? char(end[i] - 'A' + 'a') : end[i];
            same = same && c == suffix[i];
        }
        if (same)
            return std::string(name);
    }
    return std::string(name) + std::string(suffix);
}

} // namespace kubalia
