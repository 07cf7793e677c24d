// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QApplication;

namespace kubalia {

// What every run needs before the first window: one style everywhere, the
// fonts that stand in for the design's, Qt's own texts in French, and the
// program's pictures.
void setUpApplication(QApplication& app);

} // namespace kubalia
