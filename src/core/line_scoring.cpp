// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/line_scoring.h"

#include "core/line_table.h"

namespace ravlo {

// Turns crossed flags, each 0 or 1, into scores by summing the five cells of a line.
int crossed_in_line(const GameState& state, int line, Side side)
{
    int sum = 0;
    for (Byte cell : kLineTable[line - 1].cells) sum += state.crossed_at(cell, side);
    return sum;
}

void check_line(Game& game, int line, Side side)
{
    GameState& state = game.state;
    // A cell can be crossed again as the partner of a later call; its full line still sums to 5,
    // and this flag stops a second point.
    if (state.line_done_at(line, side) != 0) return;
    if (crossed_in_line(state, line, side) != 5) return;
    game.set_score(side, static_cast<Byte>(state.score(side) + 1));
    state.line_done_at(line, side) = 1;
}

void check_lines_through(Game& game, int cell, Side side)
{
    for (Byte line : lines_through(cell)) check_line(game, line, side);
}

void freeze_boards(GameState& state)
{
    state.crossed.fill(1);
}

}  // namespace ravlo
