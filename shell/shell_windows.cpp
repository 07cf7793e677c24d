// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell_windows.h"

#include "frmAide.h"
#include "frmAideDiversDes.h"
#include "frmAidealea.h"
#include "frmApropos.h"
#include "frmDepart.h"
#include "frmIntroduction.h"
#include "navigator.h"

namespace kubalia {

// Gives the navigator a factory for the start window and one for each shell dialog, under their
// ids. No window is built here: a factory makes a new object when it is called, and a dialog's
// factory passes on the parent it is given.
void registerShellWindows(Navigator& navigator)
{
    navigator.registerWindow(WindowId::frmDepart, [] { return new frmDepart; }, false);
    // With no opener given, the window falls back on launchDisplaySettings.
    navigator.registerDialog(DialogId::frmIntroduction,
                             [](QWidget* parent) { return new frmIntroduction(parent); });
    navigator.registerDialog(DialogId::frmApropos, [](QWidget* parent) { return new frmApropos(parent); });
    navigator.registerDialog(DialogId::frmAide, [](QWidget* parent) { return new frmAide(parent); });
    navigator.registerDialog(DialogId::frmAidealea, [](QWidget* parent) { return new frmAidealea(parent); });
    navigator.registerDialog(DialogId::frmAideDiversDes,
                             [](QWidget* parent) { return new frmAideDiversDes(parent); });
}

} // namespace kubalia
