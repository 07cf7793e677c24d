// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

namespace kubalia {

class WindowRenderer;

// The randomness windows with their context menu's additions on, each saved
// by the renderer under a name of its own (frmalea100deshisto-loi-binomiale,
// frmalea100des-frequences): a window as it opens shows none of them.
// `wanted` picks them by that name. False, after saying why, when one cannot
// be shown or saved.
bool renderLawScreens(WindowRenderer& renderer, const std::function<bool(const QString&)>& wanted);

} // namespace kubalia
