// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "study_address.h"

#include <QString>

#include <string>
#include <string_view>
#include <vector>

namespace kubalia {

class Form;

// The studies a link may name: the start window, then every row of the
// table of studies with its alias and keys (studies.def).
const std::vector<AddressableStudy>& addressableStudies();

// What following a link opened, and what to tell the teacher about it in
// French (empty when the link was followed as written).
struct FollowedLink {
    Form* window = nullptr; // null while a dialog is up: nothing switched
    QString notice = {};
};

// Opens what an address fragment names through Navigator::switchTo, as any
// window switch: the study with its settings, or the start window for an
// empty fragment. A fragment that names nothing known, or that is refused,
// opens the start window and says why; settings the study does not take
// leave it open as at its load, and say so.
FollowedLink followStudyLink(std::string_view fragment);
// The same, for an address already read (the desktop's --etude).
FollowedLink followStudyAddress(const StudyAddress& address);

// The fragment, '#' first, that opens `window` as it is: its row's alias (or
// its design name) and its addressParameters().
std::string linkTo(const Form& window);

} // namespace kubalia
