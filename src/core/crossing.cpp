// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/crossing.h"

#include "core/judging.h"
#include "core/line_scoring.h"

namespace ravlo {
namespace {

// The cell of the other board with the same caption, or -1.
int find_partner(const BoardView& view, Side other, const std::string& caption)
{
    for (int j = 0; j < kCells; ++j) {
        if (view.cell_caption(other, j) == caption) return j;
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
// other board, then the caller's list. False when the cell was crossed already.
bool cross_called_number(Game& game, int cell, Side caller)
{
    if (game.state.crossed_at(cell, caller) == 1) return false;
    cross(game, cell, caller);
    const Side other = caller == Side::player ? Side::pc : Side::player;
    const std::string caption = game.view.cell_caption(caller, cell);
    if (const int partner = find_partner(game.view, other, caption); partner >= 0) {
        if (other == Side::pc) {
            cross_pc_cell(game, partner);
        } else {
            cross_player_cell(game, partner);
        }
    }
    game.view.append_to_list(caller, caption);
    return true;
}

}  // namespace

void paint_crossed(Game& game, int cell, Side side)
{
    game.view.set_cell_colour(side, cell, CellColour::red);
    game.view.set_cell_bold(side, cell, false);
    if (side == Side::pc) game.view.set_cover_colour(cell, CellColour::red);
}

void cross_pc_cell(Game& game, int cell) { cross(game, cell, Side::pc); }

void cross_player_cell(Game& game, int cell) { cross(game, cell, Side::player); }

void player_pick(Game& game, int cell)
{
    if (cross_called_number(game, cell, Side::player)) judge_after_player(game);
}

void pc_take(Game& game, int cell)
{
    if (cross_called_number(game, cell, Side::pc)) judge_after_pc(game);
}

}  // namespace ravlo
