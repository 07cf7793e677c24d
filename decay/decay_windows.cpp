// SPDX-License-Identifier: GPL-3.0-or-later
#include "decay_windows.h"

#include "frmConfirm.h"
#include "navigator.h"

namespace kubalia {

// Hands the navigator a factory for the reset confirmation; each call builds a new dialog on the
// given parent.
void registerDecayDialogs(Navigator& navigator)
{
    navigator.registerDialog(DialogId::frmConfirm, [](QWidget* parent) { return new frmConfirm(parent); });
}

} // namespace kubalia
