// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Counting completed lines into the scores.

#include "core/game.h"

namespace ravlo {

// How many of the five cells of line 1..12 are crossed on a side's board.
int crossed_in_line(const GameState& state, int line, Side side);

// Counts line 1..12 of a side once, the moment all five of its cells are crossed:
// the side's score goes up by one, then the line is flagged.
void check_line(Game& game, int line, Side side);

// Runs check_line for each line through the cell, column first.
void check_lines_through(Game& game, int cell, Side side);

// Marks every cell of both boards crossed: clicks are ignored and the computer
// finds nothing left to call. Scores and line flags stay as they are.
void freeze_boards(GameState& state);

}  // namespace ravlo
