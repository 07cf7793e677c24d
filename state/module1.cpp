// SPDX-License-Identifier: GPL-3.0-or-later
#include "module1.h"

namespace kubalia {

Module1& module1()
{
    static Module1 shared;
    return shared;
}

} // namespace kubalia
