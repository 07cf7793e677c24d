// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <vector>

namespace kubalia::exerciser {

// Delta debugging (ddmin): the shortest sub-list of `steps` found that still
// fails, trying sub-lists and their complements at ever finer cuts, and at
// most `budget` calls of `fails`. With enough budget the result is 1-minimal:
// removing any one step makes the failure go away.
template <typename T>
std::vector<T> shrinkFailure(std::vector<T> steps, const std::function<bool(const std::vector<T>&)>& fails,
                             int budget)
{
    std::size_t parts = 2;
    while (steps.size() >= 2 && budget > 0) {
        const std::size_t size = steps.size();
        parts = std::min(parts, size);
        const auto cut = [size, parts](std::size_t i) { return i * size / parts; };
        bool reduced = false;
        // First a part alone, then everything but a part.
        for (int pass = 0; pass < 2 && !reduced; ++pass) {
            for (std::size_t i = 0; i < parts && budget > 0; ++i) {
                std::vector<T> candidate;
                if (pass == 0) {
                    candidate.assign(steps.begin() + cut(i), steps.begin() + cut(i + 1));
                } else {
                    candidate.assign(steps.begin(), steps.begin() + cut(i));
                    candidate.insert(candidate.end(), steps.begin() + cut(i + 1), steps.end());
                }
                if (candidate.empty() || candidate.size() == size)
                    continue;
                --budget;
                if (fails(candidate)) {
                    steps = std::move(candidate);
                    parts = pass == 0 ? 2 : std::max<std::size_t>(parts - 1, 2);
                    reduced = true;
                    break;
                }
            }
        }
        if (!reduced) {
            if (parts >= size)
                break;
            parts = std::min(parts * 2, size);
        }
    }
    return steps;
}

} // namespace kubalia::exerciser
