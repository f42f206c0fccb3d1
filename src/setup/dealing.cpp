// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/dealing.h"

namespace ravlo {
namespace {

// Partners come from cells 0..22 only; the last two cells move only at their own step.
constexpr int kPartnerRange = 23;

void swap_numbers(BoardView& view, Side side, int a, int b)
{
    const std::string saved = view.cell_caption(side, a);
    view.set_cell_caption(side, a, view.cell_caption(side, b));
    view.set_cell_caption(side, b, saved);
}

void swap_with_partner(Game& game, Side side, int cell)
{
    const int partner = random_index_below(game.random, kPartnerRange);
    swap_numbers(game.view, side, partner, cell);
}

}  // namespace

void swap_player_numbers(Game& game, int a, int b) { swap_numbers(game.view, Side::player, a, b); }
void swap_pc_numbers(Game& game, int a, int b) { swap_numbers(game.view, Side::pc, a, b); }

void shuffle_pc_board(Game& game)
{
    game.random.reseed();
    for (int i = 0; i < kCells; ++i) swap_with_partner(game, Side::pc, i);
}

void shuffle_boards(Game& game)
{
    game.random.reseed();
    for (int i = 0; i < kCells; ++i) {
        swap_with_partner(game, Side::player, i);
        swap_with_partner(game, Side::pc, i);
    }
}

}  // namespace ravlo
