// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/random_source.h"

#include <chrono>
#include <random>

namespace ravlo {
namespace {

// Supplies the game's random draws from a 64-bit state that moves on with each draw and is rebuilt
// by each reseed.
std::uint64_t splitmix64(std::uint64_t& state)
{
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

}  // namespace

int random_index_below(RandomSource& random, int n)
{
    // The cast drops the fraction: a draw of 0.5 with n = 25 gives 12.5, so index 12.
    const int index = static_cast<int>(random.draw() * n);
    // A source that breaks its [0, 1) promise must not index past the board.
    if (index < 0) return 0;
    return index < n ? index : n - 1;
}

std::uint64_t ClockRandomSource::steady_ticks()
{
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

ClockRandomSource::ClockRandomSource(Ticks ticks) : ticks_(ticks)
{
    std::random_device device;
    salt_ = (static_cast<std::uint64_t>(device()) << 32) ^ device();
    reseed();
}

void ClockRandomSource::reseed()
{
    const std::uint64_t ticks = ticks_();
    // The counter goes up before use, so equal ticks still lead to a different state.
    std::uint64_t mix = salt_ ^ (++reseeds_ * 0xD1B54A32D192ED03ULL);
    state_ = splitmix64(mix) ^ ticks;
}

double ClockRandomSource::draw()
{
    // Keeps the top 53 bits, as many as a double holds exactly, so the result stays below 1.
    return static_cast<double>(splitmix64(state_) >> 11) * 0x1.0p-53;
}

}  // namespace ravlo
