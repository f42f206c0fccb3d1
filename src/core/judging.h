// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The end of a game: after every call both scores are tested against the target.

#include <string>

#include "core/game.h"

namespace ravlo {

enum class Caller : Byte { player, pc };
enum class Outcome : Byte { draw, player_wins, pc_wins };

// The computer's remark, 1 to 6, for who made the deciding call and how the game
// came out: 1-3 after the player's call, 4-6 after the computer's, each in Outcome order.
int taunt_for(Caller caller, Outcome outcome);

// After a call of the player: ends the game if a score is above win_limit, then
// (ended or not) lets the computer reply unless the board is magic.
void judge_after_player(Game& game);

// After a call of the computer: ends the game if a score is above win_limit.
void judge_after_pc(Game& game);

}  // namespace ravlo
