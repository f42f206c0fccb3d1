// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/reset_boards.h"

#include "setup/dealing.h"

namespace ravlo {

bool reset_boards(Game& game, ResetCaller caller)
{
    GameState& state = game.state;
    // A restart needs a dealt board to replay.
    if (caller == ResetCaller::restart_command && !state.dealt) return false;

    BoardView& view = game.view;
    game.clear_calls(Side::player);
    game.clear_calls(Side::pc);
    game.set_score(Side::player, 0);
    game.set_score(Side::pc, 0);
    for (int i = 0; i < kCells; ++i) {
        paint_fresh(game, i);
        view.set_cover_visible(i, true);
        if (caller == ResetCaller::dialog_activation) game.set_number(Side::player, i, 0);
    }
    if (caller == ResetCaller::dialog_activation) state.dealt = false;
    shuffle_pc_board(game);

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
