// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "study_address.h"

#include <string>
#include <vector>

namespace kubalia {

// What the desktop program's command line asks. It has one option,
// "--etude ÉTUDE" (or "--etude=ÉTUDE"), which opens a study instead of the
// start window; ÉTUDE is written as the page's address after its '#'
// ("frm1Mdes", "choix?n0=5000&faces=12"). "--help" (or "-h") asks for the
// usage. Anything else is refused, with the reason in French: the program
// then prints it with the usage on stderr and ends with status 2.
struct CommandLine {
    enum class Kind { run, help, refused };
    Kind kind = Kind::run;
    StudyAddress study = {}; // empty study: the start window
    std::string refusal = {};
};

// `arguments` are the program's, without its own name.
CommandLine readCommandLine(const std::vector<std::string>& arguments, const std::vector<AddressableStudy>& studies);

// The French usage, every study's name (and alias) listed, ending in a line break.
std::string usageText(const std::vector<AddressableStudy>& studies);

} // namespace kubalia
