// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace kubalia::exerciser {

// A broken invariant: a short stable name (a shrunk replay must break the
// same one) and what was seen.
struct Failure {
    QString kind;
    QString detail;
};

} // namespace kubalia::exerciser
