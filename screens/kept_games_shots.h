// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

namespace kubalia {

class WindowRenderer;

// The decay windows with "Garder les parties" on: several games kept, pale
// under one in play, and the table of their half-lives ("frm200des-parties"
// ...). Only the names `wanted` accepts; false when one cannot be shown.
bool renderKeptGames(WindowRenderer& renderer, const std::function<bool(const QString&)>& wanted);

} // namespace kubalia
