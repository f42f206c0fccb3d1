// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Counting completed lines into the score labels.

#include "core/game.h"

namespace ravlo {

// Counts line 1..12 of a side once, the moment all five of its cells are crossed:
// the score label is read, raised by one and written back, then the line is flagged.
void check_line(Game& game, int line, Side side);

// Runs check_line for each line through the cell, column first.
void check_lines_through(Game& game, int cell, Side side);

// Marks every cell of both boards crossed: clicks are ignored and the computer
// finds nothing left to call. Scores and line flags stay as they are.
void freeze_boards(GameState& state);

}  // namespace ravlo
