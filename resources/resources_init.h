// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Registers Kubalia's compiled-in pictures (":/resources/...") with Qt's
// resource system. Call it once at start, before the first picture is
// loaded; calling it again does no harm.
void kubaliaInitResources();
