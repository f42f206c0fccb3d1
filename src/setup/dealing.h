// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Rearranging the numbers of the boards. Only captions move: colours, bold,
// covers and crossed flags stay with their cell positions.

#include "core/game.h"

namespace ravlo {

void swap_player_numbers(Game& game, int a, int b);
void swap_pc_numbers(Game& game, int a, int b);

// Reseeds, then for i = 0..24 swaps cell p with cell i, p drawn below 23.
void shuffle_pc_board(Game& game);

// Reseeds once, then for i = 0..24 one player's swap followed by one computer's swap.
void shuffle_boards(Game& game);

}  // namespace ravlo
