// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/hand_placed_start.h"

#include "core/line_table.h"
#include "setup/dealing.h"

namespace ravlo {
namespace {

// Starts a game on numbers the player arranged. place_hand_numbers copies them to the player's
// board and records whether they pass is_magic; start_hand_placed_game then deals only the
// computer's side, so the player's numbers stay as placed.
constexpr int kMagicSum = 65;
// The rows (lines 6-10) and the two diagonals (11, 12); the columns are not tested.
constexpr int kFirstMagicLine = 6;

}  // namespace

bool is_magic(const PlacedNumbers& numbers)
{
    for (int line = kFirstMagicLine; line <= kLines; ++line) {
        int sum = 0;
        for (Byte cell : kLineTable[line - 1].cells) sum += numbers[cell];
        // The numbers 1 to 25 total 325, so five equal rows hold 65 each.
        if (sum != kMagicSum) return false;
    }
    return true;
}

void place_hand_numbers(Game& game, const PlacedNumbers& numbers)
{
    for (int i = 0; i < kCells; ++i) game.set_number(Side::player, i, numbers[i]);
    game.state.dealt = true;
    if (is_magic(numbers)) game.state.magic_board = 1;
}

void start_hand_placed_game(Engine& engine, bool pc_starts)
{
    Game& game = engine.game;
    for (int i = 0; i < kCells; ++i) {
        paint_fresh(game, i);
        game.set_number(Side::pc, i, static_cast<Byte>(i + 1));
    }
    // Lifts the block that reset_boards puts on these cells when the dialog is activated.
    for (int i = 0; i < kCells; ++i) game.state.crossed_at(i, Side::player) = 0;
    shuffle_pc_board(game);
    if (pc_starts) engine.pc.pc_pick_random();
}

}  // namespace ravlo
