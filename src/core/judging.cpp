// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/judging.h"

#include "core/line_scoring.h"

namespace ravlo {
namespace {

// Shows the remark, freezes both boards and uncovers the computer's board
// when a score has passed the target. The remark comes first, the board after OK.
void end_game_if_decided(Game& game, Caller caller)
{
    const int p = game.state.score(Side::player);
    const int c = game.state.score(Side::pc);
    const int limit = game.state.win_limit;
    if (p <= limit && c <= limit) return;
    const Outcome outcome = p == c ? Outcome::draw : p > c ? Outcome::player_wins : Outcome::pc_wins;
    game.view.show_taunt(taunt_for(caller, outcome));
    freeze_boards(game.state);
    for (int cell = 0; cell < kCells; ++cell) game.view.set_cover_visible(cell, false);
}

}  // namespace

int taunt_for(Caller caller, Outcome outcome)
{
    return 1 + 3 * static_cast<int>(caller) + static_cast<int>(outcome);
}

void judge_after_player(Game& game)
{
    end_game_if_decided(game, Caller::player);
    if (game.state.magic_board == 0) game.pc_move();
}

void judge_after_pc(Game& game)
{
    end_game_if_decided(game, Caller::pc);
}

}  // namespace ravlo
