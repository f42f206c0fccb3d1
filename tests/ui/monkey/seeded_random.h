// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's chance drawn from a seed instead of the clock, so that the same
// inputs give the same game again.

#include <cstdint>

#include "core/random_source.h"

namespace ravlo::monkey {

class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed) : state_(seed) {}
    // The sequence simply goes on: a replay must not depend on the time.
    void reseed() override {}
    double draw() override
    {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return static_cast<double>((z ^ (z >> 31)) >> 11) * 0x1.0p-53;
    }

private:
    std::uint64_t state_;
};

}  // namespace ravlo::monkey
