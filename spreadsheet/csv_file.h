// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace kubalia {

// The bytes of a .csv file that a French spreadsheet (LibreOffice Calc,
// Excel) opens with a double click, made from a table as "Copier les
// données" copies it: UTF-8, one row per line ('\n'), cells separated by tabs,
// numbers written with `decimalSeparator` (the user's locale's, UTF-8) and
// no group separator. The file starts with UTF-8's byte-order mark, which
// Excel needs to read the accents; cells are separated by ';' and numbers
// have a decimal comma whatever the locale that wrote them ("0.182" becomes
// "0,182", a minus sign "−" becomes '-'); a cell holding ';', '"' or a line
// break is quoted as CSV does, every other text cell is left as it is. Rows
// end in CR LF, as RFC 4180 writes and Excel itself saves; Calc reads both,
// and so does every Notepad. A blank line of the table stays a blank row.
std::string csvFile(std::string_view table, std::string_view decimalSeparator);

// `name` ending in ".csv" (any case), so that a double click opens it in the
// spreadsheet: ".csv" is added otherwise, after whatever the name ends with.
std::string withCsvSuffix(std::string_view name);

} // namespace kubalia
