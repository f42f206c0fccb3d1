// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one reset of the main window and the game state, with small differences by caller.

#include "core/game.h"

namespace ravlo {

enum class ResetCaller : Byte {
    new_game_command,   // menu "新的一局": the dialog's activation follows at once
    restart_command,    // menu "重新開始": same player's board, computer reshuffled
    dialog_activation,  // each showing of the new-game dialog: blank, blocked player's board
};

// Returns false when the restart command found no dealt board and did nothing.
bool reset_boards(Game& game, ResetCaller caller);

}  // namespace ravlo
