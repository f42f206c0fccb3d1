// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The steps of the new-game dialog's start that touch the game, in the order
// the dialog runs them: clear lists, set the target, deal (or hand entry), names.

#include <string>
#include <string_view>

#include "setup/engine.h"

namespace ravlo {

// Typing this as the player's name, in any case, uncovers the computer's board for the game.
inline constexpr std::string_view kNameCode = "vantrel";

// The state a run opens with: five lines win, and no magic board yet.
void begin_run(GameState& state);

// Exact equality of the lower-cased name with the code: no trimming.
bool is_name_code(std::string_view player_name);

void clear_called_lists(Game& game);

// win_limit becomes the lines needed to win (3..7) minus one.
void set_target(GameState& state, int lines_to_win);

// Both boards get "1".."25" in reading order, green and uncrossed, then are
// shuffled; the computer makes its opening call if it is to start.
void random_deal(Engine& engine, bool pc_starts);

// Writes the names into the frames and applies the name code.
void show_names(Game& game, const std::string& player_name, const std::string& pc_name);

}  // namespace ravlo
