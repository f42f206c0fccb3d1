// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/hand_placed_start.h"

#include "core/number_text.h"
#include "setup/dealing.h"

namespace ravlo {
namespace {

constexpr int kMagicSum = 65;
// The rows, then the main diagonal, then the anti-diagonal, in the order they are tested.
constexpr std::array<std::array<Byte, 5>, 7> kMagicLines = {{
    {0, 1, 2, 3, 4},
    {5, 6, 7, 8, 9},
    {10, 11, 12, 13, 14},
    {15, 16, 17, 18, 19},
    {20, 21, 22, 23, 24},
    {0, 6, 12, 18, 24},
    {4, 8, 12, 16, 20},
}};

}  // namespace

bool is_magic(const PlacedNumbers& numbers)
{
    for (const auto& line : kMagicLines) {
        int sum = 0;
        for (Byte cell : line) sum += numbers[cell];
        if (sum != kMagicSum) return false;
    }
    return true;
}

void place_hand_numbers(Game& game, const std::array<std::string, kCells>& decide_captions)
{
    PlacedNumbers numbers{};
    for (int i = 0; i < kCells; ++i) {
        game.view.set_cell_caption(Side::player, i, decide_captions[i]);
        numbers[i] = static_cast<Byte>(read_number(decide_captions[i]));
    }
    if (is_magic(numbers)) game.state.magic_board = 1;
}

void start_hand_placed_game(Engine& engine, bool pc_starts)
{
    Game& game = engine.game;
    BoardView& view = game.view;
    for (int i = 0; i < kCells; ++i) {
        view.set_cell_colour(Side::player, i, CellColour::green);
        view.set_cell_bold(Side::player, i, true);
        view.set_cell_colour(Side::pc, i, CellColour::green);
        view.set_cell_caption(Side::pc, i, number_text(i + 1));
        view.set_cover_colour(i, CellColour::green);
    }
    for (int i = 0; i < kCells; ++i) game.state.crossed_at(i, Side::player) = 0;
    shuffle_pc_board(game);
    if (pc_starts) engine.pc.pc_pick_random();
}

}  // namespace ravlo
