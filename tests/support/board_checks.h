// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Setting a table up and checking the whole of a board or of the game state,
// shared by the engine tests.

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/number_text.h"
#include "support/memory_board_view.h"

namespace ravlo::testing {

using Board = std::array<Byte, kCells>;

// 1..25 in reading order.
inline Board in_order()
{
    Board board{};
    for (int i = 0; i < kCells; ++i) board[i] = static_cast<Byte>(i + 1);
    return board;
}

// Puts numbers on one board, in the game and on the window alike, as if a deal
// had left them there; nothing is recorded.
inline void lay_out(Game& game, MemoryBoardView& view, Side side, const Board& numbers)
{
    for (int i = 0; i < kCells; ++i) {
        game.state.numbers[i + 25 * side_index(side)] = numbers[i];
        view.board(side)[i].caption = number_caption(numbers[i]);
    }
}

// Sets a side's score in the game and on its label alike, as if lines had been counted.
inline void lay_out_score(Game& game, MemoryBoardView& view, Side side, int score)
{
    game.state.scores[side_index(side)] = static_cast<Byte>(score);
    view.scores[side_index(side)] = number_text(score);
}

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
        int n = 0;
        for (int k = 1; k <= kCells; ++k) {
            if (caption == number_text(k)) n = k;
        }
        if (n == 0) return ::testing::AssertionFailure() << "cell " << i << " holds \"" << caption << "\"";
        if (++seen[n] > 1) return ::testing::AssertionFailure() << "\"" << n << "\" appears twice";
    }
    return ::testing::AssertionSuccess();
}

// What the window shows of one board and of the scores is what the game holds.
inline ::testing::AssertionResult view_shows_state(const MemoryBoardView& view, const GameState& state)
{
    for (Side side : kSides) {
        for (int i = 0; i < kCells; ++i) {
            if (view.board(side)[i].caption != number_caption(state.number_at(i, side))) {
                return ::testing::AssertionFailure() << "side " << side_index(side) << " cell " << i << " shows \""
                                                     << view.board(side)[i].caption << "\"";
            }
        }
        if (view.score(side) != number_text(state.score(side))) {
            return ::testing::AssertionFailure() << "score label of side " << side_index(side) << " shows "
                                                 << view.score(side);
        }
        std::vector<std::string> called;
        for (Byte n : state.called_by(side)) called.push_back(number_caption(n));
        if (view.list(side) != called) return ::testing::AssertionFailure() << "list of side " << side_index(side);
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
