// SPDX-License-Identifier: GPL-3.0-or-later
#include "choice_settings.h"

#include "choice_lesson.h"

#include <cstdio>

namespace kubalia {
namespace {

// A link's value is short and made of digits and a point: anything longer,
// encoded or marked up is refused before it is read.
constexpr std::size_t kLongestValue = 16;

// Lower-case letters pass because the values of "unite" and "noyau" are keys, not numbers. A sign,
// a space, a comma, a capital or an empty value is refused.
bool plain(const std::string& value)
{
    if (value.empty() || value.size() > kLongestValue)
        return false;
    for (char c : value)
        if (!((c >= '0' && c <= '9') || c == '.' || (c >= 'a' && c <= 'z')))
            return false;
    return true;
}

// Ten significant digits without trailing zeros: 1.0 gives "1", and 1.0 / 300 gives
// "0.003333333333", whose 14 characters stay under kLongestValue.
std::string shortest(double value)
{
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.10g", value);
    return buffer;
}

} // namespace

std::vector<std::pair<std::string, std::string>> parametersOf(const ChoiceSettings& settings)
{
    std::vector<std::pair<std::string, std::string>> pairs = {{"n0", std::to_string(settings.dice)}};
    // A nucleus fixes faces and duration, so only its key follows n0; choiceFromParameters()
    // refuses the link if they stand beside it.
    if (settings.nucleus) {
        pairs.emplace_back("noyau", presetOf(*settings.nucleus).key);
        return pairs;
    }
    // Past a hundred faces the die came from a typed p, which the link keeps.
    if (settings.faces > kMaxChoiceFaces)
        pairs.emplace_back("p", shortest(1.0 / settings.faces));
    else
        pairs.emplace_back("faces", std::to_string(settings.faces));
    // Duration and unit are written together or not at all, since the reader refuses "duree"
    // without "unite".
    if (settings.unit != TimeUnit::none) {
        pairs.emplace_back("duree", shortest(settings.throwDuration));
        pairs.emplace_back("unite", unitKey(settings.unit));
    }
    return pairs;
}

// One bad pair refuses the whole link, so the caller never gets half-read settings.
std::optional<ChoiceSettings> choiceFromParameters(const std::map<std::string, std::string>& parameters)
{
    ChoiceSettings settings;
    for (const auto& [key, value] : parameters) {
        if (!plain(value))
            return std::nullopt;
        if (key == "n0") {
            const auto n = readDice(value).value;
            if (!n)
                return std::nullopt;
            settings.dice = *n;
        } else if (key == "faces") {
            // Testing for "p" in this branch alone is enough: a link with both keys always passes
            // through here, whatever the map's order.
            const auto k = readFaces(value).value;
            if (!k || parameters.count("p"))
                return std::nullopt;
            settings.faces = *k;
        } else if (key == "p") {
            const auto k = readProbability(value, '.').value;
            if (!k)
                return std::nullopt;
            settings.faces = *k;
        } else if (key == "duree") {
            // A duration needs its unit, but "unite" may come alone and then keeps the default
            // duration of 1.
            const auto d = readThrowDuration(value, '.').value;
            if (!d || !parameters.count("unite"))
                return std::nullopt;
            settings.throwDuration = *d;
        } else if (key == "unite") {
            const auto u = unitFromKey(value);
            if (!u)
                return std::nullopt;
            settings.unit = *u;
        } else if (key != "noyau") {
            // "noyau" is let through the loop unread and looked up below.
            return std::nullopt;
        }
    }
    // Done after the loop so that n0 is already in the settings handed to withNucleus().
    if (const auto noyau = parameters.find("noyau"); noyau != parameters.end()) {
        for (const char* own : {"faces", "p", "duree", "unite"})
            if (parameters.count(own))
                return std::nullopt;
        for (const NucleusPreset& preset : nucleusPresets())
            if (noyau->second == preset.key)
                return withNucleus(settings, preset.nucleus);
        return std::nullopt;
    }
    return settings;
}

} // namespace kubalia
