// SPDX-License-Identifier: GPL-3.0-or-later
// Splits a copied table into its lines, for tests that compare it row by row.
#pragma once

#include <sstream>
#include <string>
#include <vector>

inline std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}
