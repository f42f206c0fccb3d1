// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/new_game_start.h"

#include "core/number_text.h"
#include "setup/dealing.h"

namespace ravlo {

bool is_name_code(std::string_view player_name)
{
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
    game.view.clear_list(Side::player);
    game.view.clear_list(Side::pc);
}

void set_target(GameState& state, std::string_view winline_text)
{
    state.win_limit = static_cast<Byte>(read_number(winline_text) - 1);
}

void random_deal(Engine& engine, bool pc_starts)
{
    Game& game = engine.game;
    BoardView& view = game.view;
    for (int i = 0; i < kCells; ++i) {
        view.set_cell_colour(Side::player, i, CellColour::green);
        view.set_cell_colour(Side::pc, i, CellColour::green);
        view.set_cover_colour(i, CellColour::green);
        view.set_cell_bold(Side::player, i, true);
        const std::string number = number_text(i + 1);
        view.set_cell_caption(Side::pc, i, number);
        view.set_cell_caption(Side::player, i, number);
    }
    for (int i = 0; i < kCells; ++i) game.state.crossed_at(i, Side::player) = 0;
    shuffle_boards(game);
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
