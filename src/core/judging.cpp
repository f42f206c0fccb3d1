// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/judging.h"

#include "core/line_scoring.h"

namespace ravlo {
namespace {

// Rows: the player's call, then the computer's; columns in Outcome order.
const Taunt kTaunts[2][3] = {{
    {"電腦放話 - 1",
     "嗯，不錯，能跟電腦玩成平手"},
    {"電腦放話 - 2",
     "雖然你贏了，電腦想這只是你運氣好，有膽就再來一場"},
    {"電腦放話 - 3",
     "笨蛋，你讓電腦贏了"},
}, {
    {"電腦放話 - 4",
     "電腦知道是因為你運氣好，才能跟電腦玩成平手"},
    {"電腦放話 - 5",
     ".....電腦居然讓你贏了....."},
    {"電腦放話 - 6",
     "電腦贏了，這乃是預料中事"},
}};

// Shows the remark, freezes both boards and uncovers the computer's board
// when a score has passed the target. The remark comes first, the board after OK.
void end_game_if_decided(Game& game, Caller caller)
{
    const int p = game.state.score(Side::player);
    const int c = game.state.score(Side::pc);
    const int limit = game.state.win_limit;
    if (p <= limit && c <= limit) return;
    const Outcome outcome = p == c ? Outcome::draw : p > c ? Outcome::player_wins : Outcome::pc_wins;
    const Taunt& taunt = taunt_for(caller, outcome);
    game.view.show_taunt(taunt.title, taunt.text);
    freeze_boards(game.state);
    for (int cell = 0; cell < kCells; ++cell) game.view.set_cover_visible(cell, false);
}

}  // namespace

const Taunt& taunt_for(Caller caller, Outcome outcome)
{
    return kTaunts[static_cast<int>(caller)][static_cast<int>(outcome)];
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
