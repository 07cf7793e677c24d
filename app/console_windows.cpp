// SPDX-License-Identifier: GPL-3.0-or-later
#include "console.h"

#include <windows.h>

#include <string>

namespace kubalia {

// A windowed program started from cmd.exe or PowerShell has no standard
// handles unless they were redirected: it borrows its parent's console
// then. The console is told the text is UTF-8, as the accents are.
void writeToConsole(std::FILE* stream, std::string_view text)
{
    const DWORD which = stream == stderr ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE;
    HANDLE handle = GetStdHandle(which);
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE) {
        if (!AttachConsole(ATTACH_PARENT_PROCESS))
            return; // started from the desktop: nobody to read it
        handle = CreateFileW(L"CONOUT$", GENERIC_WRITE, FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
        if (handle == INVALID_HANDLE_VALUE)
            return;
        SetConsoleOutputCP(CP_UTF8);
        DWORD written = 0;
        // The prompt came back as the program started: a line break first.
        const std::string line = "\r\n" + std::string(text);
        WriteFile(handle, line.data(), DWORD(line.size()), &written, nullptr);
        CloseHandle(handle);
        return;
    }
    std::fwrite(text.data(), 1, text.size(), stream);
    std::fflush(stream);
}

} // namespace kubalia
