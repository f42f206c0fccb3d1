// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/new_game_start.h"

#include "setup/dealing.h"

namespace ravlo {

// Carries a new game from its opening state to dealt boards and captions. begin_run gives a
// default win limit that set_target can replace, and random_deal numbers both boards before
// shuffling them. show_names may hide the covers, so it has to follow reset_boards, which shows
// them all again.
void begin_run(GameState& state)
{
    state.win_limit = 4;
    state.magic_board = 0;
}

bool is_name_code(std::string_view player_name)
{
    // Equal lengths keep player_name[i] in range below and reject names that merely begin with the
    // code.
    if (player_name.size() != kNameCode.size()) return false;
    // Lower-casing outside A-Z cannot produce an ASCII letter of the code.
    for (std::size_t i = 0; i < kNameCode.size(); ++i) {
        char c = player_name[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != kNameCode[i]) return false;
    }
    return true;
}

void clear_called_lists(Game& game)
{
    game.clear_calls(Side::player);
    game.clear_calls(Side::pc);
}

void set_target(GameState& state, int lines_to_win)
{
    // Five lines to win are stored as 4, the same value begin_run sets.
    state.win_limit = static_cast<Byte>(lines_to_win - 1);
}

void random_deal(Engine& engine, bool pc_starts)
{
    Game& game = engine.game;
    for (int i = 0; i < kCells; ++i) {
        paint_fresh(game, i);
        game.set_number(Side::pc, i, static_cast<Byte>(i + 1));
        game.set_number(Side::player, i, static_cast<Byte>(i + 1));
    }
    // Without this flag reset_boards refuses the restart command.
    game.state.dealt = true;
    for (int i = 0; i < kCells; ++i) game.state.crossed_at(i, Side::player) = 0;
    shuffle_boards(game);
    // The opening pick waits until both boards are shuffled and the player's cells are unblocked.
    if (pc_starts) engine.pc.pc_pick_random();
}

void show_names(Game& game, const std::string& player_name, const std::string& pc_name)
{
    game.view.set_frame_caption(Side::player, player_name);
    game.view.set_frame_caption(Side::pc, pc_name);
    if (is_name_code(player_name)) {
        for (int i = 0; i < kCells; ++i) game.view.set_cover_visible(i, false);
    }
}

}  // namespace ravlo
