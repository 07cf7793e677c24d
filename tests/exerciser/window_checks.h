// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "failure.h"

#include <optional>

class QWidget;

namespace kubalia::exerciser {

// The invariants of one study window, read through its public accessors and
// its controls found by objectName. Windows with no counters have none.
std::optional<Failure> checkWindow(QWidget* window);

} // namespace kubalia::exerciser
