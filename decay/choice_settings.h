// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kubalia {

// What the duration of one throw is counted in; `none` keeps the horizontal
// axis in throws.
enum class TimeUnit { none, second, minute, hour, day, year };

// The nuclei whose half-life the window can give its dice.
enum class Nucleus { carbon14, iodine131, radon222, caesium137, potassium40, uranium238 };

// What the teacher chose in "Dés au choix": N0 dice of `faces` faces (a die
// leaves play on its highest face, p = 1/faces), each throw lasting
// `throwDuration` of `unit`; with a nucleus, faces and duration are its preset.
struct ChoiceSettings {
    int dice = 1000;
    int faces = 6;
    double throwDuration = 1;
    TimeUnit unit = TimeUnit::none;
    std::optional<Nucleus> nucleus;

    bool operator==(const ChoiceSettings&) const = default;
};

inline constexpr int kMinChoiceDice = 1;
inline constexpr int kMaxChoiceDice = 10'000'000;
inline constexpr int kMinChoiceFaces = 2;
inline constexpr int kMaxChoiceFaces = 100;
// A typed p is the inverse of a whole number of faces, from 1/2 to 1/1000.
inline constexpr double kMinChoiceProbability = 0.001;
inline constexpr double kMaxChoiceProbability = 0.5;
inline constexpr double kMaxThrowDuration = 1e10;

// The settings as the key/value pairs of a link (n0, faces, duree, unite, or
// n0 and noyau for a nucleus), with '.' as the decimal point.
std::vector<std::pair<std::string, std::string>> parametersOf(const ChoiceSettings& settings);
// The settings a link's pairs name, from the defaults for what they leave
// out; none when a key is unknown, a value is out of range, not a number,
// too long or otherwise not what the window itself would accept ("p" is an
// alternative to "faces"; "noyau" excludes faces, p, duree and unite).
std::optional<ChoiceSettings> choiceFromParameters(const std::map<std::string, std::string>& parameters);

} // namespace kubalia
