// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every chance in the game is drawn through this interface, so that tests can
// script each draw.

#include <cstdint>

namespace ravlo {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Start a fresh sequence (the game does this before every shuffle, turn and random pick).
    virtual void reseed() = 0;
    // A real number uniform in [0, 1).
    virtual double draw() = 0;
};

// The integer part of r * n for the next draw r: an index 0 .. n-1.
int random_index_below(RandomSource& random, int n);

// The default source: reseeds from the clock, mixed with a per-process salt and
// a counter, so that two reseeds within one clock tick still give unrelated sequences.
class ClockRandomSource final : public RandomSource {
public:
    // Where a reseed reads the time; the steady clock unless a test stops it.
    using Ticks = std::uint64_t (*)();
    static std::uint64_t steady_ticks();

    ClockRandomSource() : ClockRandomSource(steady_ticks) {}
    explicit ClockRandomSource(Ticks ticks);
    void reseed() override;
    double draw() override;

private:
    Ticks ticks_;
    std::uint64_t salt_;
    std::uint64_t reseeds_ = 0;
    std::uint64_t state_ = 0;
};

}  // namespace ravlo
