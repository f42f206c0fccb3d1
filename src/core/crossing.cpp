// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/crossing.h"

#include "core/judging.h"
#include "core/line_scoring.h"

namespace ravlo {
namespace {

// The first cell of the board holding `number`, or -1.
int find_partner(const GameState& state, Side side, Byte number)
{
    for (int j = 0; j < kCells; ++j) {
        if (state.number_at(j, side) == number) return j;
    }
    return -1;
}

void cross(Game& game, int cell, Side side)
{
    paint_crossed(game, cell, side);
    game.state.crossed_at(cell, side) = 1;
    check_lines_through(game, cell, side);
}

// One call, either caller: the caller's board first, then the partner on the
// other board (crossed again if it was, but never counted twice), then the
// caller's list. False when the cell was crossed already.
bool cross_called_number(Game& game, int cell, Side caller)
{
    if (game.state.crossed_at(cell, caller) == 1) return false;
    cross(game, cell, caller);
    const Side other = caller == Side::player ? Side::pc : Side::player;
    const Byte number = game.state.number_at(cell, caller);
    if (const int partner = find_partner(game.state, other, number); partner >= 0) cross(game, partner, other);
    game.add_call(caller, number);
    return true;
}

}  // namespace

void paint_crossed(Game& game, int cell, Side side)
{
    game.view.set_cell_colour(side, cell, CellColour::red);
    game.view.set_cell_bold(side, cell, false);
    if (side == Side::pc) game.view.set_cover_colour(cell, CellColour::red);
}

void player_pick(Game& game, int cell)
{
    if (cross_called_number(game, cell, Side::player)) judge_after_player(game);
}

void pc_take(Game& game, int cell)
{
    if (cross_called_number(game, cell, Side::pc)) judge_after_pc(game);
}

}  // namespace ravlo
