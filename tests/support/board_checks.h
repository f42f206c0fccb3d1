// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Checks on the whole of a board or of the game state, shared by the engine tests.

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "core/number_text.h"
#include "support/memory_board_view.h"

namespace ravlo::testing {

// How many line flags of a side are raised.
inline int raised_line_flags(const GameState& state, Side side)
{
    int count = 0;
    for (int line = 1; line <= kLines; ++line) count += state.line_done_at(line, side);
    return count;
}

// Sets the crossed flag of the given cells of one side, with no other effect.
inline void set_crossed(GameState& state, Side side, std::initializer_list<int> cells)
{
    for (int cell : cells) state.crossed_at(cell, side) = 1;
}

// The board's captions are "1".."25", each exactly once, in any order.
inline ::testing::AssertionResult holds_one_to_25(const MemoryBoardView& view, Side side)
{
    std::array<int, kCells + 1> seen{};
    for (int i = 0; i < kCells; ++i) {
        const std::string& caption = view.board(side)[i].caption;
        const int n = read_number(caption);
        if (n < 1 || n > kCells || caption != number_text(n)) {
            return ::testing::AssertionFailure() << "cell " << i << " holds \"" << caption << "\"";
        }
        if (++seen[n] > 1) return ::testing::AssertionFailure() << "\"" << n << "\" appears twice";
    }
    return ::testing::AssertionSuccess();
}

// The captions of one board in cell order, for comparing whole boards.
inline std::vector<std::string> captions(const MemoryBoardView& view, Side side)
{
    std::vector<std::string> out;
    for (const MemoryCell& cell : view.board(side)) out.push_back(cell.caption);
    return out;
}

// The number texts of the given numbers, in the given order.
inline std::vector<std::string> numbers(std::initializer_list<int> order)
{
    std::vector<std::string> out;
    for (int n : order) out.push_back(number_text(n));
    return out;
}

}  // namespace ravlo::testing
