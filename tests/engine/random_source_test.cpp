// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <vector>

#include "core/random_source.h"
#include "support/memory_board_view.h"

namespace ravlo {
namespace {

// Returns the same tick on each call, so differing sequences cannot come from the time.
std::uint64_t frozen_clock() { return 123456789; }

// Takes the draws from the source itself, so it moves on; callers reseed first to compare starting
// sequences.
std::vector<double> first_draws(RandomSource& random, int count)
{
    std::vector<double> out;
    for (int k = 0; k < count; ++k) out.push_back(random.draw());
    return out;
}

TEST(ClockRandomSource, ReseedsWithinOneClockTickGiveDifferentSequences)
{
    // A stopped clock: every reseed happens in the same tick.
    ClockRandomSource random(frozen_clock);
    std::set<std::vector<double>> sequences;
    for (int k = 0; k < 1000; ++k) {
        random.reseed();
        sequences.insert(first_draws(random, 4));
    }
    // The set drops duplicates, so a size of 1000 means no two reseeds gave the same four draws.
    EXPECT_EQ(sequences.size(), 1000u);

    // Two sources started in the same tick do not deal alike either.
    ClockRandomSource other(frozen_clock);
    random.reseed();
    other.reseed();
    EXPECT_NE(first_draws(random, 4), first_draws(other, 4));
}

TEST(ClockRandomSource, BackToBackReseedsOnTheRealClockDiffer)
{
    ClockRandomSource random;
    random.reseed();
    auto previous = first_draws(random, 4);
    for (int k = 0; k < 1000; ++k) {
        random.reseed();
        auto current = first_draws(random, 4);
        // Compares neighbours only, and stops at the first repeat.
        ASSERT_NE(current, previous) << "reseed " << k;
        previous = current;
    }
}

TEST(ClockRandomSource, DrawsAreUniformInTheHalfOpenUnitInterval)
{
    ClockRandomSource random;
    random.reseed();
    constexpr int kDraws = 100'000;
    std::array<int, kCells> counts{};
    double sum = 0;
    for (int k = 0; k < kDraws; ++k) {
        const double r = random.draw();
        ASSERT_GE(r, 0.0);
        // Must hold before the count below: r = 1.0 would index counts[25], one past the end.
        ASSERT_LT(r, 1.0);
        sum += r;
        ++counts[static_cast<int>(r * kCells)];
    }
    EXPECT_NEAR(sum / kDraws, 0.5, 0.01);
    for (int cell = 0; cell < kCells; ++cell) {
        // The expected share is 100000 / 25 = 4000 draws per cell, so each count must lie strictly
        // between 3400 and 4600.
        EXPECT_GT(counts[cell], kDraws / kCells * 85 / 100) << cell;
        EXPECT_LT(counts[cell], kDraws / kCells * 115 / 100) << cell;
    }
}

TEST(RandomIndexBelow, IntegerPartOfRTimesN)
{
    struct Row {
        double r;
        int n;
        int index;
    };
    // For example 0.0399 * 25 = 0.9975 gives 0, while 0.04 * 25 gives 1. Out-of-range draws are
    // clamped: 7.5 with n = 23 gives 22, and -0.2 gives 0.
    const Row rows[] = {
        {0.0, 25, 0}, {0.0399, 25, 0}, {0.04, 25, 1}, {0.5, 25, 12}, {0.9599, 25, 23}, {0.96, 25, 24},
        {0.9999999999, 25, 24}, {0.0, 23, 0}, {0.5, 23, 11}, {0.9999999999, 23, 22},
        // A source that breaks its promise still gives a valid index.
        {1.0, 25, 24}, {7.5, 23, 22}, {-0.2, 25, 0},
    };
    for (const Row& row : rows) {
        testing::ScriptedRandomSource random({row.r});
        EXPECT_EQ(random_index_below(random, row.n), row.index) << "r = " << row.r << ", n = " << row.n;
        // Exactly one draw per index, which the scripted draws in other tests count on.
        EXPECT_EQ(random.draws, 1);
    }
}

}  // namespace
}  // namespace ravlo
