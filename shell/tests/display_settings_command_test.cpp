// SPDX-License-Identifier: GPL-3.0-or-later
#include "display_settings_command.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

using namespace kubalia;

namespace {

// Checks which program displaySettingsCommand picks to open the display settings. A Case names the
// platform, the desktop list and the installed programs, and the test answers the function's
// question "is this program there?" from that set instead of from the machine's own programs. The
// table covers the choice by desktop, the order of the fallbacks and the case where nothing is
// found. A second test goes through many combinations and looks at the form of the command,
// whichever one was picked.
struct Case {
    const char* name;
    Platform platform;
    const char* desktops;            // XDG_CURRENT_DESKTOP
    std::set<std::string> installed; // programs found on the PATH
    std::optional<LaunchCommand> expected;
};

// The expected commands, each a program and its separate arguments. The last member of
// LaunchCommand keeps its default here; the Windows row alone sets it to true.
const LaunchCommand kGnome{"gnome-control-center", {"display"}};
const LaunchCommand kKde{"systemsettings", {"kcm_kscreen"}};
const LaunchCommand kXfce{"xfce4-display-settings", {}};
const LaunchCommand kCinnamon{"cinnamon-settings", {"display"}};
const LaunchCommand kLxde{"lxrandr", {}};
const LaunchCommand kArandr{"arandr", {}};

// Serves both as the "everything is installed" set and as the list of names the function may ask
// about, so a tool added to the function has to be added here. A set is sorted by name, so it says
// nothing about the order of preference.
const std::set<std::string> kEveryTool{"gnome-control-center", "systemsettings", "xfce4-display-settings",
                                       "lxqt-config-monitor", "mate-display-properties", "cinnamon-settings",
                                       "lxrandr", "arandr"};

// Holds no state; it carries the Case to TEST_P.
class DisplaySettingsCommandTest : public testing::TestWithParam<Case> {};

TEST_P(DisplaySettingsCommandTest, PicksTheExpectedCommand)
{
    const Case& c = GetParam();
    // Names are copied into strings, since a string_view need not stay valid after the call that
    // passed it.
    std::vector<std::string> asked;
    const auto command = displaySettingsCommand(c.platform, c.desktops, [&](std::string_view program) {
        asked.emplace_back(program);
        return c.installed.contains(std::string(program));
    });
    EXPECT_EQ(command, c.expected);
    // The predicate is only ever asked about the known settings programs.
    for (const std::string& program : asked)
        EXPECT_TRUE(kEveryTool.contains(program)) << program;
}

// Desktop names are parted by colons and compared whole. "ubuntu:GNOME" finds GNOME in second
// place, while neither part of "XFCEX:X-XFCE" is XFCE; that row therefore falls back on the
// general order, where systemsettings comes before xfce4-display-settings.
INSTANTIATE_TEST_SUITE_P(
    Platforms, DisplaySettingsCommandTest,
    testing::Values(
        // The exact Windows command line, split into its two arguments, whatever is installed.
        Case{"windows", Platform::Windows, "", {},
             LaunchCommand{"rundll32.exe", {"shell32.dll,Control_RunDLL", "desk.cpl,,3"}, true}},
        Case{"macos", Platform::MacOS, "", {},
             LaunchCommand{"open", {"x-apple.systempreferences:com.apple.preference.displays"}}},
        Case{"gnome", Platform::FreeDesktop, "ubuntu:GNOME", kEveryTool, kGnome},
        Case{"kde with gnome tools installed", Platform::FreeDesktop, "KDE", kEveryTool, kKde},
        Case{"cinnamon", Platform::FreeDesktop, "X-Cinnamon", kEveryTool, kCinnamon},
        Case{"desktop without its tool falls back in order", Platform::FreeDesktop, "KDE",
             {"xfce4-display-settings", "cinnamon-settings"}, kXfce},
        Case{"unknown desktop takes the first found", Platform::FreeDesktop, "Sway", {"systemsettings"}, kKde},
        Case{"no desktop named", Platform::FreeDesktop, "", kEveryTool, kGnome},
        Case{"a name inside another does not count", Platform::FreeDesktop, "XFCEX:X-XFCE",
             {"systemsettings", "xfce4-display-settings"}, kKde},
        Case{"lxde", Platform::FreeDesktop, "LXDE", kEveryTool, kLxde},
        Case{"raspberry pi os with lxrandr", Platform::FreeDesktop, "LXDE-pi", {"lxrandr", "arandr"}, kLxde},
        Case{"bare window manager with arandr", Platform::FreeDesktop, "", {"arandr"}, kArandr},
        Case{"lxde without lxrandr takes arandr", Platform::FreeDesktop, "LXDE", {"arandr"}, kArandr},
        Case{"arandr comes after every desktop's own", Platform::FreeDesktop, "Pantheon",
             {"arandr", "xfce4-display-settings"}, kXfce},
        Case{"an empty desktop name does not pick arandr first", Platform::FreeDesktop, "GNOME:",
             {"arandr", "gnome-control-center"}, kGnome},
        Case{"nothing installed", Platform::FreeDesktop, "GNOME", {}, std::nullopt}),
    [](const testing::TestParamInfo<Case>& info) {
        // GoogleTest allows only letters, digits and underscores in a test name, so "no desktop
        // named" becomes "no_desktop_named". Two rows must still differ after this change.
        std::string name = info.param.name;
        for (char& ch : name) {
            // isalnum is undefined for a negative char, hence the cast.
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        }
        return name;
    });

// Whatever the platform, the desktop list or the installed programs, the
// launcher is given a settings program itself, never a shell to run a line.
TEST(DisplaySettingsCommand, NeverAShell)
{
    // Besides the shells, the set has programs such as env and xdg-open, which start something
    // else named by their arguments.
    const std::set<std::string> shells{"sh", "bash", "dash", "zsh", "/bin/sh", "/bin/bash", "cmd", "cmd.exe",
                                       "powershell", "powershell.exe", "pwsh", "env", "/usr/bin/env", "xdg-open",
                                       "osascript"};
    // Three platforms, eight desktop lists and eight tools, one installed at a time, make 192
    // combinations. The last desktop list contains shell syntax, none of which may turn up in an
    // argument.
    for (const Platform platform : {Platform::Windows, Platform::MacOS, Platform::FreeDesktop}) {
        for (const char* desktops : {"", "GNOME", "KDE", "XFCE", "LXQt", "MATE", "X-Cinnamon", "GNOME;rm -rf ~"}) {
            for (const std::string& only : kEveryTool) {
                const auto command = displaySettingsCommand(platform, desktops,
                                                            [&](std::string_view p) { return p == only; });
                // Stops here on an empty result, as the lines below read the command. One
                // installed tool must be enough, whatever the desktop.
                ASSERT_TRUE(command.has_value());
                EXPECT_FALSE(shells.contains(command->program)) << command->program;
                for (const std::string& argument : command->arguments) {
                    EXPECT_NE(argument, "-c");
                    EXPECT_NE(argument, "/c");
                    EXPECT_NE(argument, "/C");
                    // Commas and colons are not in this set, so "desk.cpl,,3" and the macOS
                    // settings address pass.
                    EXPECT_EQ(argument.find_first_of(" ;&|`$<>"), std::string::npos) << argument;
                }
                // Here the one installed tool has to be chosen even when it belongs to another
                // desktop. The Windows and macOS commands do not depend on the installed set, so
                // they are not compared with it.
                if (platform == Platform::FreeDesktop) {
                    EXPECT_EQ(command->program, only);
                }
            }
        }
    }
}

} // namespace
