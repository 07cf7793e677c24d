// SPDX-License-Identifier: GPL-3.0-or-later
#include "console.h"

namespace kubalia {

void writeToConsole(std::FILE* stream, std::string_view text)
{
    std::fwrite(text.data(), 1, text.size(), stream);
    // Flushed at once, so the text is out before the caller goes on.
    std::fflush(stream);
}

} // namespace kubalia
