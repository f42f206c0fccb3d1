// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The twelve lines of a board: columns 1-5, rows 6-10, the main diagonal 11
// and the anti-diagonal 12.

#include <array>
#include <span>

#include "core/game_state.h"

namespace ravlo {

struct Line {
    std::array<Byte, 5> cells;  // in walking order
    Byte start, end, step;
};

// Line 1..12 (index L - 1).
extern const std::array<Line, kLines> kLineTable;

Byte line_start_of(int line);
Byte line_end_of(int line);
Byte line_step_of(int line);

// The lines through a cell in the order they are tested: column, row, then
// the diagonals the cell lies on.
std::span<const Byte> lines_through(int cell);

}  // namespace ravlo
