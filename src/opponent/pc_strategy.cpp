// SPDX-License-Identifier: GPL-3.0-or-later
#include "opponent/pc_strategy.h"

#include "core/crossing.h"
#include "core/line_scoring.h"
#include "core/line_table.h"

namespace ravlo {

namespace {
// Chooses the computer's call for one turn. The line sums are refreshed from the crossed flags,
// the turn count selects a picker, and a picker that finds no line with its exact sum hands over
// to the next weaker one, down to a random pick. The chosen cell goes to pc_take, which crosses it
// and judges the game.
constexpr int kRandomTries = 20;
}

void PcStrategy::pc_move()
{
    pc_sum_lines();
    game_.random.reseed();
    GameState& state = game_.state;
    ++state.pc_turn_count;
    switch (state.pc_turn_count) {
    case 1: pc_pick_random(); break;
    case 2: pc_pick_line2(); break;
    case 3:
    case 4: pc_pick_line3(); break;
    default: pc_pick_line4(); break;
    }
}

void PcStrategy::pc_pick_random()
{
    game_.random.reseed();
    const GameState& state = game_.state;
    for (int attempt = 0; attempt < kRandomTries; ++attempt) {
        const int cell = random_index_below(game_.random, kCells);
        if (state.crossed_at(cell, Side::pc) == 0) {
            pc_take(game_, cell);
            return;
        }
    }
    // Reached when all 20 draws hit crossed cells. On a frozen board this scan finds nothing
    // either, so the turn passes without a call.
    for (int cell = 0; cell < kCells; ++cell) {
        if (state.crossed_at(cell, Side::pc) == 0) {
            pc_take(game_, cell);
            return;
        }
    }
}

bool PcStrategy::pick_line_with(int target)
{
    for (int line = 1; line <= kLines; ++line) {
        // The match is exact, so target 3 passes over a line with 4 crossed; among equals the
        // lowest line number wins.
        if (game_.state.pc_line_sum[line - 1] == target) {
            pc_walk_line(line);
            return true;
        }
    }
    return false;
}

void PcStrategy::pc_pick_line4() { if (!pick_line_with(4)) pc_pick_line3(); }
void PcStrategy::pc_pick_line3() { if (!pick_line_with(3)) pc_pick_line2(); }
void PcStrategy::pc_pick_line2() { if (!pick_line_with(2)) pc_pick_random(); }

void PcStrategy::pc_walk_line(int line)
{
    const int end = line_end_of(line);
    const int step = line_step_of(line);
    for (int cell = line_start_of(line); cell <= end; cell += step) {
        if (game_.state.crossed_at(cell, Side::pc) == 0) {
            pc_take(game_, cell);
            // Stops after one cell, as a turn is one call.
            return;
        }
    }
}

void PcStrategy::pc_sum_lines()
{
    GameState& state = game_.state;
    // Must run before the pickers, which read these sums and not the flags.
    for (int line = 1; line <= kLines; ++line) {
        state.pc_line_sum[line - 1] = static_cast<Byte>(crossed_in_line(state, line, Side::pc));
    }
}

}  // namespace ravlo
