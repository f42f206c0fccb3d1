// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/dealing.h"

namespace ravlo {
namespace {

// Partners come from cells 0..22 only; the last two cells move only at their own step.
constexpr int kPartnerRange = 23;

// Rearranges a board by swapping each cell in turn with a randomly drawn partner. Swaps go through
// set_number, so captions follow the state, and a board keeps the same set of numbers throughout.
void swap_with_partner(Game& game, Side side, int cell)
{
    const int partner = random_index_below(game.random, kPartnerRange);
    // If the partner is the cell itself, both writes put the same number back.
    const Byte saved = game.state.number_at(partner, side);
    game.set_number(side, partner, game.state.number_at(cell, side));
    game.set_number(side, cell, saved);
}

}  // namespace

void paint_fresh(Game& game, int cell)
{
    BoardView& view = game.view;
    view.set_cell_colour(Side::player, cell, CellColour::green);
    view.set_cell_colour(Side::pc, cell, CellColour::green);
    view.set_cover_colour(cell, CellColour::green);
    view.set_cell_bold(Side::player, cell, true);
}

void shuffle_pc_board(Game& game)
{
    game.random.reseed();
    for (int i = 0; i < kCells; ++i) swap_with_partner(game, Side::pc, i);
}

void shuffle_boards(Game& game)
{
    game.random.reseed();
    for (int i = 0; i < kCells; ++i) {
        // Both boards draw from one sequence, so changing the order of these two calls changes the
        // deal.
        swap_with_partner(game, Side::player, i);
        swap_with_partner(game, Side::pc, i);
    }
}

}  // namespace ravlo
