// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdio>
#include <string_view>

namespace kubalia {

// Writes the command line's answer (the usage, a refusal) to `stream`
// (stdout or stderr), UTF-8. On Windows kubalia.exe is a windowed program,
// which gets no console of its own: started from one, it writes to that
// console, and redirected, to the file or pipe.
void writeToConsole(std::FILE* stream, std::string_view text);

} // namespace kubalia
