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

// Expands studies.def a second time: the first pass declared each openStudy specialization, this
// one hands its address to the navigator, so an entry there without a definition fails at link
// time.
void registerAllWindows(Navigator& navigator)
{
    // main() runs this before its first switchTo(), which already asks for a window by its id.
    registerShellWindows(navigator);
    registerDecayDialogs(navigator);
#define KUBALIA_STUDY(id, ...) navigator.registerWindow(WindowId::id, &openStudy<WindowId::id>, true);
#include "studies.def"
#undef KUBALIA_STUDY
}

} // namespace kubalia
