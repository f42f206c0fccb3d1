// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Starting a game on a hand-placed board, and the magic test that silences the computer.

#include <array>

#include "setup/engine.h"

namespace ravlo {

// A hand-placed board: the number on each cell, 0 where none was placed yet.
using PlacedNumbers = std::array<Byte, kCells>;

// True when the five rows and both diagonals each add up to 65 (columns are not tested).
bool is_magic(const PlacedNumbers& numbers);

// Puts the placed numbers on the player's board and sets magic_board if the
// arrangement passes the magic test (it never clears it).
void place_hand_numbers(Game& game, const PlacedNumbers& numbers);

// After the hand-entry dialog has hidden itself: fresh colours on both boards,
// the computer's board dealt "1".."25" and shuffled, the player's board unblocked,
// and the computer's opening call if it is to start.
void start_hand_placed_game(Engine& engine, bool pc_starts);

}  // namespace ravlo
