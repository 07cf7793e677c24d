// SPDX-License-Identifier: GPL-3.0-or-later
#include "study_links.h"

#include "form.h"
#include "navigator.h"
#include "studies.h"
#include "window_ids.h"

#include <algorithm>

namespace kubalia {

// The list is built on the first call and kept for the life of the program, so the readers and
// linkTo() share one vector and may hold references into it.
const std::vector<AddressableStudy>& addressableStudies()
{
    static const std::vector<AddressableStudy> all = [] {
        std::vector<AddressableStudy> list{{.name = nameOf(WindowId::frmDepart).toStdString()}};
        for (const Study& study : studies()) {
            AddressableStudy entry{.name = nameOf(study.id).toStdString()};
            // A null alias leaves the entry's alias empty, and linkTo() takes an empty alias to
            // mean that the name itself goes into the link.
            if (study.link.alias)
                entry.alias = study.link.alias;
            for (const char* key : study.link.keys)
                entry.keys.emplace_back(key);
            list.push_back(std::move(entry));
        }
        return list;
    }();
    return all;
}

FollowedLink followStudyLink(std::string_view fragment)
{
    const AddressReading reading = readStudyAddress(fragment, addressableStudies());
    switch (reading.kind) {
    case AddressReading::Kind::empty:
        return {.window = Navigator::instance().switchTo(WindowId::frmDepart)};
    case AddressReading::Kind::refused:
        // The refusal comes first and the French sentence follows it, so its leading space is what
        // separates the two.
        return {.window = Navigator::instance().switchTo(WindowId::frmDepart),
                .notice = QString::fromStdString(reading.refusal) +
                          QStringLiteral(" Kubalia s'ouvre sur la fenêtre de départ.")};
    case AddressReading::Kind::study:
        break;
    }
    return followStudyAddress(reading.address);
}

FollowedLink followStudyAddress(const StudyAddress& address)
{
    // A name the reader accepted is one of addressableStudies(), all of them windows.
    const std::optional<WindowId> id = windowNamed(QString::fromStdString(address.study));
    // The fallback keeps a name without a window from dereferencing an empty optional: the start
    // window opens instead.
    Form* window = Navigator::instance().switchTo(id.value_or(WindowId::frmDepart));
    // The null test must come first: with no window there is nothing to apply the settings to, and
    // the result then carries no notice.
    if (!window || window->applyAddressParameters(address.parameters))
        return {.window = window};
    return {.window = window,
            .notice = QStringLiteral("Les réglages du lien ne conviennent pas à la fenêtre « %1 » : elle "
                                     "s'ouvre avec ses réglages de départ.")
                          .arg(window->windowTitle())};
}

std::string linkTo(const Form& window)
{
    const std::string name = window.objectName().toStdString();
    const auto& all = addressableStudies();
    const auto row = std::find_if(all.begin(), all.end(), [&](const AddressableStudy& s) { return s.name == name; });
    // The row is looked up by design name. A window with no row, or whose row has no alias, is
    // written under its object name.
    const std::string shown = row != all.end() && !row->alias.empty() ? row->alias : name;
    return writeStudyAddress(shown, window.addressParameters());
}

} // namespace kubalia
