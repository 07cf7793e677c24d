// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

namespace kubalia {

class WindowRenderer;

// The pictures of what the lesson adds to the decay windows (the ln N view
// with its fit, the measured half-life beside the law's), each under a name
// of its own beside the window's. False when one cannot be made.
bool renderLessonPictures(WindowRenderer& renderer, const std::function<bool(const QString&)>& wanted);

} // namespace kubalia
