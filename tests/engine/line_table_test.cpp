// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/line_table.h"

namespace ravlo {
namespace {

// One expected table row. The line number counts from 1, the cells from 0, and the end is the last
// cell of the line itself, not one past it.
struct LineRow {
    int line;
    std::vector<int> cells;
    int start, end, step;
};

// Columns 1-5 left to right, rows 6-10 top to bottom, main diagonal 11, anti-diagonal 12.
const std::vector<LineRow> kExpectedLines = {
    {1, {0, 5, 10, 15, 20}, 0, 20, 5},   {2, {1, 6, 11, 16, 21}, 1, 21, 5},
    {3, {2, 7, 12, 17, 22}, 2, 22, 5},   {4, {3, 8, 13, 18, 23}, 3, 23, 5},
    {5, {4, 9, 14, 19, 24}, 4, 24, 5},   {6, {0, 1, 2, 3, 4}, 0, 4, 1},
    {7, {5, 6, 7, 8, 9}, 5, 9, 1},       {8, {10, 11, 12, 13, 14}, 10, 14, 1},
    {9, {15, 16, 17, 18, 19}, 15, 19, 1}, {10, {20, 21, 22, 23, 24}, 20, 24, 1},
    {11, {0, 6, 12, 18, 24}, 0, 24, 6},  {12, {4, 8, 12, 16, 20}, 4, 20, 4},
};

TEST(LineTable, EachLineHasItsCellsAndItsWalk)
{
    for (const LineRow& row : kExpectedLines) {
        SCOPED_TRACE(::testing::Message() << "line " << row.line);
        const Line& line = kLineTable[row.line - 1];
        EXPECT_EQ(std::vector<int>(line.cells.begin(), line.cells.end()), row.cells);
        EXPECT_EQ(line_start_of(row.line), row.start);
        EXPECT_EQ(line_end_of(row.line), row.end);
        EXPECT_EQ(line_step_of(row.line), row.step);

        // Walking first..last by step visits exactly the five cells, in walking order.
        std::vector<int> walked;
        for (int cell = line_start_of(row.line); cell <= line_end_of(row.line); cell += line_step_of(row.line)) {
            walked.push_back(cell);
        }
        EXPECT_EQ(walked, row.cells);
    }
}

TEST(LineTable, LinesThroughEachCellInTestingOrder)
{
    // Indexed by cell, five cells to a source row. Cell 12, the centre, is on column 3, row 8 and
    // both diagonals, hence {3, 8, 11, 12}.
    const std::vector<std::vector<int>> expected = {
        {1, 6, 11}, {2, 6},  {3, 6},          {4, 6},  {5, 6, 12},
        {1, 7},     {2, 7, 11}, {3, 7},       {4, 7, 12}, {5, 7},
        {1, 8},     {2, 8},  {3, 8, 11, 12},  {4, 8},  {5, 8},
        {1, 9},     {2, 9, 12}, {3, 9},       {4, 9, 11}, {5, 9},
        {1, 10, 12}, {2, 10}, {3, 10},        {4, 10}, {5, 10, 11},
    };
    for (int cell = 0; cell < kCells; ++cell) {
        SCOPED_TRACE(::testing::Message() << "cell " << cell);
        const auto lines = lines_through(cell);
        // Comparing whole vectors pins the ascending order as well as the membership.
        EXPECT_EQ(std::vector<int>(lines.begin(), lines.end()), expected[cell]);
    }
}

// Compares two lookups that must agree, cells by line and lines by cell. Testing all pairs both
// ways catches a line that is missing from a cell's list as well as one listed wrongly.
TEST(LineTable, CellLiesOnExactlyTheLinesListedThroughIt)
{
    for (int cell = 0; cell < kCells; ++cell) {
        const auto through = lines_through(cell);
        for (int line = 1; line <= kLines; ++line) {
            const auto& cells = kLineTable[line - 1].cells;
            const bool on_line = std::find(cells.begin(), cells.end(), cell) != cells.end();
            const bool listed = std::find(through.begin(), through.end(), line) != through.end();
            EXPECT_EQ(on_line, listed) << "cell " << cell << ", line " << line;
        }
    }
}

}  // namespace
}  // namespace ravlo
