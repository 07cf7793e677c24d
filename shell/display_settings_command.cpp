// SPDX-License-Identifier: GPL-3.0-or-later
#include "display_settings_command.h"

#include <algorithm>
#include <array>

namespace kubalia {
namespace {

struct DesktopSettings {
    std::string_view desktop; // as named in XDG_CURRENT_DESKTOP
    std::string_view program;
    std::string_view argument; // empty: none
};

// Each desktop's own display settings, in the order tried when the current
// desktop is unknown or has none installed.
constexpr std::array kDesktopSettings{
    DesktopSettings{"GNOME", "gnome-control-center", "display"},
    DesktopSettings{"KDE", "systemsettings", "kcm_kscreen"},
    DesktopSettings{"XFCE", "xfce4-display-settings", ""},
    DesktopSettings{"LXQt", "lxqt-config-monitor", ""},
    DesktopSettings{"MATE", "mate-display-properties", ""},
    DesktopSettings{"X-Cinnamon", "cinnamon-settings", "display"},
    DesktopSettings{"LXDE", "lxrandr", ""},
    // No desktop's own: the screen layout editor of bare window managers and
    // Raspberry Pi OS, last resort on any desktop.
    DesktopSettings{"", "arandr", ""},
};

bool listsDesktop(std::string_view desktops, std::string_view desktop)
{
    if (desktop.empty())
        return false;
    while (!desktops.empty()) {
        const std::size_t colon = desktops.find(':');
        if (desktops.substr(0, colon) == desktop)
            return true;
        if (colon == std::string_view::npos)
            break;
        desktops.remove_prefix(colon + 1);
    }
    return false;
}

LaunchCommand commandFor(const DesktopSettings& settings)
{
    LaunchCommand command{std::string(settings.program), {}};
    if (!settings.argument.empty())
        command.arguments.emplace_back(settings.argument);
    return command;
}

} // namespace

std::optional<LaunchCommand> displaySettingsCommand(Platform platform, std::string_view currentDesktops,
                                                    const ProgramExists& exists)
{
    switch (platform) {
    case Platform::Windows:
        // The display properties at the page of resolution and colours.
        return LaunchCommand{"rundll32.exe", {"shell32.dll,Control_RunDLL", "desk.cpl,,3"}, true};
    case Platform::MacOS:
        return LaunchCommand{"open", {"x-apple.systempreferences:com.apple.preference.displays"}};
    case Platform::FreeDesktop:
        break;
    }
    std::array<const DesktopSettings*, kDesktopSettings.size()> order{};
    std::transform(kDesktopSettings.begin(), kDesktopSettings.end(), order.begin(),
                   [](const DesktopSettings& s) { return &s; });
    std::stable_partition(order.begin(), order.end(), [currentDesktops](const DesktopSettings* s) {
        return listsDesktop(currentDesktops, s->desktop);
    });
    for (const DesktopSettings* settings : order) {
        if (exists(settings->program))
            return commandFor(*settings);
    }
    return std::nullopt;
}

} // namespace kubalia
