// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the program's random draws to standard output as raw 32-bit words,
// for test batteries such as dieharder (`dieharder -g 200` reads them).
#include "random_stream.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

int main(int argc, char* argv[])
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
        std::fputs(kubalia::kStreamUsage, stdout);
        return 0;
    }
    std::string error;
    const auto options = kubalia::parseStreamOptions(args, error);
    if (!options) {
        std::fprintf(stderr, "%s\n%s", error.c_str(), kubalia::kStreamUsage);
        return 2;
    }
#ifdef _WIN32
    // Windows opens standard output in text mode, which would turn every
    // byte 10 of the stream into 13, 10.
    _setmode(_fileno(stdout), _O_BINARY);
#endif
#ifdef SIGPIPE
    // The reader closing the pipe is the normal end of an endless stream.
    std::signal(SIGPIPE, SIG_IGN);
#endif
    bool readerGone = false;
    kubalia::Random rng;
    kubalia::drawStream(*options, rng, [&readerGone](std::span<const std::uint32_t> words) {
        if (std::fwrite(words.data(), sizeof words[0], words.size(), stdout) == words.size())
            return true;
        readerGone = errno == EPIPE;
        return false;
    });
    if (readerGone)
        return 0;
    if (std::ferror(stdout) || std::fflush(stdout) != 0) {
        std::perror("kubalia-rng-stream");
        return 1;
    }
    return 0;
}
