// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

namespace kubalia {

class WindowRenderer;

// "Dés au choix" with a nucleus: carbon 14 played for a while, its curve
// and an age read on it (frmDesChoix-carbone-14). `wanted` picks it by that
// name. False, after saying why, when it cannot be shown or saved.
bool renderChoiceScreens(WindowRenderer& renderer, const std::function<bool(const QString&)>& wanted);

} // namespace kubalia
