// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kubalia {

// The platforms whose display settings the information window can open;
// FreeDesktop covers Linux and the other systems with freedesktop desktops.
enum class Platform { Windows, MacOS, FreeDesktop };

// A program and its fixed arguments, started directly (never by a shell).
struct LaunchCommand {
    std::string program;
    std::vector<std::string> arguments;
    bool minimised = false; // start with its window minimised (Windows)

    bool operator==(const LaunchCommand&) const = default;
};

// Whether a program of that name can be started (found on the PATH).
using ProgramExists = std::function<bool(std::string_view program)>;

// The command that opens the system's display settings on `platform`, or none
// when no known settings program is installed. On freedesktop systems the
// settings of the desktops listed in `currentDesktops` (XDG_CURRENT_DESKTOP,
// colon-separated) come first, then every other known one in a fixed order;
// the desktop list only chooses among the fixed commands.
std::optional<LaunchCommand> displaySettingsCommand(Platform platform, std::string_view currentDesktops,
                                                    const ProgramExists& exists);

} // namespace kubalia
