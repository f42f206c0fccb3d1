// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Crossing a called number out on both boards, for either caller.

#include "core/game.h"

namespace ravlo {

// The mouse went down on the player's cell Command1(cell), with any button.
// Ignored when the cell is crossed (which includes a blocked or frozen board).
void player_pick(Game& game, int cell);

// The computer takes a cell of its own board. Ignored when it is crossed.
void pc_take(Game& game, int cell);

// Paints one cell crossed: red and not bold; on the computer's board its cover turns red too.
void paint_crossed(Game& game, int cell, Side side);

}  // namespace ravlo
