// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/game.h"

#include "core/number_text.h"

namespace ravlo {

// Each setter writes the state first and then sends the view the matching text, so the two stay in
// step. Callers pass cells 0..24, since cell 25 of one side would land on the other's numbers.
void Game::set_number(Side side, int cell, Byte number)
{
    state.numbers[cell + 25 * side_index(side)] = number;
    view.set_cell_caption(side, cell, number_caption(number));
}

void Game::set_score(Side side, Byte score)
{
    state.scores[side_index(side)] = score;
    view.set_score_caption(side, number_text(score));
}

void Game::add_call(Side side, Byte number)
{
    state.called[side_index(side)].push_back(number);
    view.append_to_list(side, number_caption(number));
}

void Game::clear_calls(Side side)
{
    state.called[side_index(side)].clear();
    view.clear_list(side);
}

}  // namespace ravlo
