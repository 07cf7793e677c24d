// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources_init.h"

#include <QtCore/qglobal.h>

// Q_INIT_RESOURCE declares a function in the enclosing namespace and calls
// it, so it has to be used here, in the global namespace, and not from
// inside the program's own namespaces.
void kubaliaInitResources()
{
    Q_INIT_RESOURCE(kubalia_images);
#ifdef Q_OS_WASM
    // The fonts and Qt's French catalogue the browser page carries.
    Q_INIT_RESOURCE(kubalia_web);
#endif
}
