// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "user_action.h"

#include <QList>

#include <cstdint>
#include <optional>

namespace kubalia::exerciser {

// One run on the real program in this process, reported line by line on
// standard output for the supervising process: "ACTION <action>" before each
// action, then "DONE <count>" or "FAIL <kind> <detail>". Random actions when
// `replay` is empty, else the given ones. Returns the process exit code.
int runExercise(int& argc, char** argv, std::uint64_t seed, int actions,
                const std::optional<QList<UserAction>>& replay);

} // namespace kubalia::exerciser
