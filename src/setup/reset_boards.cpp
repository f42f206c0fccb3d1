// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/reset_boards.h"

#include "setup/dealing.h"

namespace ravlo {

bool reset_boards(Game& game, ResetCaller caller)
{
    BoardView& view = game.view;
    // A restart needs a dealt board to replay.
    if (caller == ResetCaller::restart_command && view.cell_caption(Side::player, 0).empty()) return false;

    view.clear_list(Side::player);
    view.clear_list(Side::pc);
    view.set_score_caption(Side::player, "0");
    view.set_score_caption(Side::pc, "0");
    for (int i = 0; i < kCells; ++i) {
        view.set_cell_colour(Side::player, i, CellColour::green);
        view.set_cell_colour(Side::pc, i, CellColour::green);
        view.set_cover_colour(i, CellColour::green);
        view.set_cell_bold(Side::player, i, true);
        view.set_cover_visible(i, true);
        if (caller == ResetCaller::dialog_activation) view.set_cell_caption(Side::player, i, "");
    }
    shuffle_pc_board(game);

    GameState& state = game.state;
    state.line_done.fill(0);
    state.pc_line_sum.fill(0);
    state.crossed.fill(0);
    if (caller != ResetCaller::new_game_command) state.pc_turn_count = 0;
    // The dialog keeps the player's board blocked until a game is started.
    if (caller == ResetCaller::dialog_activation) {
        for (int i = 0; i < kCells; ++i) state.crossed_at(i, Side::player) = 1;
    }
    return true;
}

}  // namespace ravlo
