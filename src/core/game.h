// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One game table: the state, the window it is shown on and the source of chance.
// The computer's turn lives in a layer above this one; its owner hooks it in.

#include <functional>

#include "core/board_view.h"
#include "core/game_state.h"
#include "core/random_source.h"

namespace ravlo {

class Game {
public:
    Game(BoardView& view, RandomSource& random) : view(view), random(random) {}
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // The computer's turn, run after each call of the player unless the board is magic.
    void set_pc_move(std::function<void()> pc_move) { pc_move_ = std::move(pc_move); }
    void pc_move() { if (pc_move_) pc_move_(); }

    // Each of these changes the state and shows the change, in one step.
    // A cell's number (0: blank) and its caption.
    void set_number(Side side, int cell, Byte number);
    // A side's score and its label.
    void set_score(Side side, Byte score);
    // A called number at the end of the side's list.
    void add_call(Side side, Byte number);
    // Empties the side's list.
    void clear_calls(Side side);

    GameState state;
    BoardView& view;
    RandomSource& random;

private:
    std::function<void()> pc_move_;
};

}  // namespace ravlo
