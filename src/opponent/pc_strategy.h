// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the computer chooses its calls: a random first turn, then the lines of
// its own board that are already partly crossed, by the number of turns it has had.

#include "core/game.h"

namespace ravlo {

class PcStrategy {
public:
    explicit PcStrategy(Game& game) : game_(game) {}

    // The computer's turn: count the lines, reseed, count the turn, run one picker.
    void pc_move();
    // A random uncrossed cell in up to 20 draws, else the first uncrossed one.
    void pc_pick_random();
    // A cell of the first line with exactly 4 (3, 2) crossed cells, else the next weaker picker.
    void pc_pick_line4();
    void pc_pick_line3();
    void pc_pick_line2();
    // Takes the first uncrossed cell of line 1..12 walking from its first cell.
    void pc_walk_line(int line);
    // Fills pc_line_sum from the computer's crossed flags.
    void pc_sum_lines();

private:
    // Serves the first line whose sum is exactly `target`; false when there is none.
    bool pick_line_with(int target);

    Game& game_;
};

}  // namespace ravlo
