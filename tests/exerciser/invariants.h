// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "failure.h"
#include "module1.h"

#include <optional>

namespace kubalia::exerciser {

// What the checks know of the program beyond its windows.
struct ProgramState {
    bool ended = false; // the program ended since the last restart
    // While a modal dialog is shown: the shared state when it opened, unless
    // a roll was under way then.
    std::optional<Module1> underDialog;
};

// Everything a user may rely on after any action: one main window, dialogs
// modal, the counters of the open window equal to its model.
std::optional<Failure> checkInvariants(const ProgramState& state);

} // namespace kubalia::exerciser
