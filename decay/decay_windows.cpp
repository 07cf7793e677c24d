// SPDX-License-Identifier: GPL-3.0-or-later
#include "decay_windows.h"

#include "frm1000des.h"
#include "frm1Mdes.h"
#include "frm200des.h"
#include "frmConfirm.h"
#include "module1.h"
#include "navigator.h"
#include "random.h"

namespace kubalia {

void registerDecayWindows(Navigator& navigator)
{
    navigator.registerWindow(WindowId::frm200des, [] { return new frm200des(module1(), sharedRandom()); },
                             true);
    navigator.registerWindow(WindowId::frm1000des, [] { return new frm1000des(module1(), sharedRandom()); },
                             true);
    navigator.registerWindow(WindowId::frm1Mdes, [] { return new frm1Mdes(module1(), sharedRandom()); }, true);
    navigator.registerDialog(DialogId::frmConfirm, [](QWidget* parent) { return new frmConfirm(parent); });
}

} // namespace kubalia
