// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Putting numbers on the boards and rearranging them. Only numbers move:
// colours, bold, covers and crossed flags stay with their cell positions.

#include "core/game.h"

namespace ravlo {

// A cell as every fresh game starts it: player's and computer's cells and the
// cover green, the player's caption bold.
void paint_fresh(Game& game, int cell);

// Reseeds, then for i = 0..24 swaps cell p with cell i, p drawn below 23.
void shuffle_pc_board(Game& game);

// Reseeds once, then for i = 0..24 one player's swap followed by one computer's swap.
void shuffle_boards(Game& game);

}  // namespace ravlo
