// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/line_table.h"

namespace ravlo {

// Holds the fixed geometry of the 5 by 5 board, with cells numbered row by row. One table goes
// from a line to its cells, first, last and step; a second, built from cell positions at compile
// time, goes from a cell to its lines. Lines must be 1..12 and cells 0..24.
const std::array<Line, kLines> kLineTable = {{
    {{0, 5, 10, 15, 20}, 0, 20, 5},
    {{1, 6, 11, 16, 21}, 1, 21, 5},
    {{2, 7, 12, 17, 22}, 2, 22, 5},
    {{3, 8, 13, 18, 23}, 3, 23, 5},
    {{4, 9, 14, 19, 24}, 4, 24, 5},
    {{0, 1, 2, 3, 4}, 0, 4, 1},
    {{5, 6, 7, 8, 9}, 5, 9, 1},
    {{10, 11, 12, 13, 14}, 10, 14, 1},
    {{15, 16, 17, 18, 19}, 15, 19, 1},
    {{20, 21, 22, 23, 24}, 20, 24, 1},
    {{0, 6, 12, 18, 24}, 0, 24, 6},
    {{4, 8, 12, 16, 20}, 4, 20, 4},
}};

namespace {

struct CellLines {
    std::array<Byte, 4> lines{};
    Byte count = 0;
};

constexpr std::array<CellLines, kCells> make_cell_lines()
{
    std::array<CellLines, kCells> table{};
    for (int cell = 0; cell < kCells; ++cell) {
        const int row = cell / 5;
        const int column = cell % 5;
        CellLines& entry = table[cell];
        entry.lines[entry.count++] = static_cast<Byte>(column + 1);
        entry.lines[entry.count++] = static_cast<Byte>(row + 6);
        if (row == column) entry.lines[entry.count++] = 11;
        if (row + column == 4) entry.lines[entry.count++] = 12;
    }
    return table;
}

constexpr std::array<CellLines, kCells> kCellLines = make_cell_lines();

}  // namespace

Byte line_start_of(int line) { return kLineTable[line - 1].start; }
Byte line_end_of(int line) { return kLineTable[line - 1].end; }
Byte line_step_of(int line) { return kLineTable[line - 1].step; }

std::span<const Byte> lines_through(int cell)
{
    const CellLines& entry = kCellLines[cell];
    // The count cuts off unused slots, whose 0 is no valid line number.
    return {entry.lines.data(), entry.count};
}

}  // namespace ravlo
