// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kubalia {

// A study an address may name: its design name, a short alias a link may
// use instead (empty for none), and the settings it takes from a link.
struct AddressableStudy {
    std::string name;
    std::string alias = {};
    std::vector<std::string> keys = {};
};

// What an address names: a study by its design name, and its settings.
struct StudyAddress {
    std::string study;
    std::map<std::string, std::string> parameters;
    bool operator==(const StudyAddress&) const = default;
};

// An address as read: nothing at all (no fragment), a study, or a refusal
// whose reason is one French sentence. A reason never repeats what the
// address held beyond a name or key made of letters and digits.
struct AddressReading {
    enum class Kind { empty, study, refused };
    Kind kind = Kind::empty;
    StudyAddress address = {};
    std::string refusal = {};
};

// Bounds of an address: a link to a study is a few dozen characters; these
// leave room for every setting and refuse what no study could have made.
inline constexpr std::size_t kMaxAddressLength = 1024; // as written, before decoding
inline constexpr std::size_t kMaxNameLength = 32;      // a study's name or a key
inline constexpr std::size_t kMaxValueLength = 64;     // a setting's value, decoded
inline constexpr std::size_t kMaxParameters = 16;

// Reads an address fragment ("#frm1Mdes", "choix?n0=5000&faces=12", with or
// without its '#') against the studies it may name. Names and aliases are
// matched whatever their case; values are percent-decoded, '+' is a space.
// Refused: a study or key that `studies` does not list, a key given twice or
// without a value, a bad '%' code or UTF-8, control characters (NUL among
// them), markup or a script's scheme, any character no setting is written
// with, and anything beyond the bounds above.
AddressReading readStudyAddress(std::string_view fragment, const std::vector<AddressableStudy>& studies);

// The fragment, '#' first, that readStudyAddress reads back as `study` with
// `parameters` in their order: every byte but letters, digits and "-._~"
// percent-encoded.
std::string writeStudyAddress(std::string_view study, const std::vector<std::pair<std::string, std::string>>& parameters);

} // namespace kubalia
