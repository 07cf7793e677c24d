// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QObject;

namespace kubalia {

// In the page, Kubalia is one canvas: a screen reader would find nothing in
// it. The page keeps beside it a small French copy of what shows, visually
// hidden: the title of the window (or of the dialog over it), its buttons
// as real buttons that press Kubalia's, and the window's counters in a
// polite live region, told again after each throw. Started once, with the
// application as `owner`.
void startWebMirror(QObject* owner);

} // namespace kubalia
