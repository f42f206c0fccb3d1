// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shrinking a failing input sequence: delta debugging (ddmin). Pieces of the
// sequence are left out as long as what is left still fails, first in halves,
// then in ever smaller pieces, down to single inputs.

#include <algorithm>
#include <cstddef>
#include <functional>
#include <vector>

namespace ravlo::monkey {

// A subsequence of `failing` for which `fails` still holds and from which no
// single element can be left out, unless `max_tries` calls of `fails` run out first.
template <typename T>
std::vector<T> shrink(std::vector<T> failing, const std::function<bool(const std::vector<T>&)>& fails,
                      int max_tries = 400)
{
    std::size_t parts = 2;
    int tries = 0;
    while (failing.size() >= 2 && tries < max_tries) {
        const std::size_t chunk = (failing.size() + parts - 1) / parts;
        bool reduced = false;
        for (std::size_t start = 0; start < failing.size() && tries < max_tries; start += chunk) {
            // The sequence without the piece [start, start + chunk).
            std::vector<T> rest(failing.begin(), failing.begin() + std::ptrdiff_t(start));
            rest.insert(rest.end(), failing.begin() + std::ptrdiff_t(std::min(start + chunk, failing.size())), failing.end());
            ++tries;
            if (!rest.empty() && fails(rest)) {
                failing = std::move(rest);
                parts = std::max<std::size_t>(parts - 1, 2);
                reduced = true;
                break;
            }
        }
        if (reduced) continue;
        if (chunk <= 1) break;
        parts = std::min(parts * 2, failing.size());
    }
    return failing;
}

}  // namespace ravlo::monkey
