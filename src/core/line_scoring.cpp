// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/line_scoring.h"

#include "core/line_table.h"
#include "core/number_text.h"

namespace ravlo {

void check_line(Game& game, int line, Side side)
{
    GameState& state = game.state;
    if (state.line_done_at(line, side) != 0) return;
    int sum = 0;
    for (Byte cell : kLineTable[line - 1].cells) sum += state.crossed_at(cell, side);
    if (sum != 5) return;
    // The label is the score: read it back, add one, write it again.
    const int score = read_number(game.view.score_caption(side));
    game.view.set_score_caption(side, number_text(score + 1));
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
