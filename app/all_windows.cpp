// SPDX-License-Identifier: GPL-3.0-or-later
#include "all_windows.h"

#include "decay_windows.h"
#include "navigator.h"
#include "shell_windows.h"
#include "studies.h"

namespace kubalia {

// Each study window's own file makes it.
#define KUBALIA_STUDY(id, ...)                                                                                         \
    template<>                                                                                                         \
    Form* openStudy<WindowId::id>();
#include "studies.def"
#undef KUBALIA_STUDY

namespace {

// Each row is made through a function named after its window: a row whose
// window file is missing (or not linked) fails to link naming that window
// ("undefined reference to openStudy<(kubalia::WindowId)7>, in function
// no_file_defines_the_window_frm500des"), where the template alone names
// it by its number only.
#define KUBALIA_STUDY(id, ...)                                                                                         \
    Form* no_file_defines_the_window_##id() { return openStudy<WindowId::id>(); }
#include "studies.def"
#undef KUBALIA_STUDY

} // namespace

void registerAllWindows(Navigator& navigator)
{
    registerShellWindows(navigator);
    registerDecayDialogs(navigator);
#define KUBALIA_STUDY(id, ...) navigator.registerWindow(WindowId::id, &no_file_defines_the_window_##id, true);
#include "studies.def"
#undef KUBALIA_STUDY
}

} // namespace kubalia
