// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>

#include "core/number_text.h"
#include "setup/hand_entry.h"
#include "support/memory_hand_entry_view.h"

namespace ravlo {
namespace {

// Drives the number entry through its press, undo and reset operations against a view kept in
// memory. After a press the tests compare three things that must agree: the entry's own counters
// and arrays, the captions and colours on show, and the start button.
class HandEntryTest : public ::testing::Test {
protected:
    HandEntryTest() { entry.reset_hand_entry(); }

    // What must hold after every press: the shown numbers are exactly 1..fill_count,
    // each where fill_order says, and start is enabled only on a full board.
    ::testing::AssertionResult consistent() const
    {
        // The count and the next number move together: 0 goes with 1, and a full board of 25 goes
        // with 26.
        const int filled = entry.fill_count();
        if (filled < 0 || filled > kCells) return ::testing::AssertionFailure() << "fill_count " << filled;
        if (entry.next_num() != filled + 1) return ::testing::AssertionFailure() << "next_num " << entry.next_num();
        std::set<int> shown;
        for (int i = 0; i < kCells; ++i) {
            // number_caption is used here because it also covers cells that hold no number yet,
            // whose caption has to be empty.
            if (view.cells[i].caption != number_caption(entry.placed()[i])) {
                return ::testing::AssertionFailure() << "cell " << i << " shows what the entry does not hold";
            }
        }
        for (const auto& cell : view.cells) {
            // Both sides are truth values, so this fails either way round: an empty cell that is
            // not green, or a green cell that shows a number.
            if (cell.caption.empty() != (cell.colour == CellColour::green)) {
                return ::testing::AssertionFailure() << "cell '" << cell.caption << "' has the wrong colour";
            }
            // A set drops duplicates, so a number shown twice leaves the set smaller than the
            // expected one and the comparison below fails.
            if (!cell.caption.empty()) shown.insert(std::stoi(cell.caption));
        }
        std::set<int> expected;
        for (int n = 1; n <= filled; ++n) expected.insert(n);
        if (shown != expected) return ::testing::AssertionFailure() << "shows " << shown.size() << " numbers, expected " << filled;
        // Looks only at the first fill_count entries. Those beyond may still name cells whose
        // numbers were undone.
        for (int k = 0; k < filled; ++k) {
            if (view.cells[entry.fill_order()[k]].caption != number_text(k + 1)) {
                return ::testing::AssertionFailure() << "fill_order[" << k << "] does not show " << k + 1;
            }
        }
        if (view.start_enabled != (filled == kCells)) return ::testing::AssertionFailure() << "start enabled " << view.start_enabled;
        return ::testing::AssertionSuccess();
    }

    // Cell 24 gets 1 and cell 0 gets 25, in general 25 - cell. A number therefore never equals its
    // cell's index plus one by accident of order, except on the middle cell.
    void fill_all_in_reverse()
    {
        for (int cell = kCells - 1; cell >= 0; --cell) entry.place_number(cell);
    }

    testing::MemoryHandEntryView view;
    HandEntry entry{view};
};

TEST_F(HandEntryTest, PlacesAscendingNumbersAndEnablesStartOnlyWhenFull)
{
    EXPECT_FALSE(view.start_enabled);
    for (int cell = kCells - 1; cell >= 0; --cell) {
        entry.place_number(cell);
        EXPECT_TRUE(consistent()) << "after placing on cell " << cell;
        // On the first pass cell is 24 and the caption 25 - 24 = "1"; on the last it is 0 and the
        // caption "25".
        EXPECT_EQ(view.cells[cell].caption, number_text(kCells - cell));
        EXPECT_EQ(view.cells[cell].colour, CellColour::red);
    }
    EXPECT_TRUE(view.start_enabled);
    EXPECT_EQ(view.times_enabled, 1) << "enabled by the 25th number and not before";
    // One past the largest number: nothing is left to place, and the relation to fill_count still
    // holds.
    EXPECT_EQ(entry.next_num(), 26);
}

TEST_F(HandEntryTest, PressOnAFilledCellChangesNothing)
{
    entry.place_number(6);
    // The second press must not use up a number. Cell 8 getting "2" below proves it, where a
    // skipped number would give "3".
    entry.place_number(6);
    EXPECT_EQ(entry.fill_count(), 1);
    EXPECT_EQ(view.cells[6].caption, "1");
    entry.place_number(8);
    EXPECT_EQ(view.cells[8].caption, "2");
    EXPECT_TRUE(consistent());
}

TEST_F(HandEntryTest, ThreeUndosOnAFullBoardRemove25Then24Then23)
{
    fill_all_in_reverse();  // "25" on cell 0, "24" on cell 1, "23" on cell 2
    // k serves as the cell too, because the reverse filling put the latest number on cell 0, the
    // one before on cell 1, and so on.
    for (int k = 0; k < 3; ++k) {
        entry.undo_last_number();
        EXPECT_EQ(view.cells[k].caption, "") << "undo " << k + 1;
        EXPECT_EQ(view.cells[k].colour, CellColour::green);
        EXPECT_FALSE(view.start_enabled);
        EXPECT_TRUE(consistent());
    }
    EXPECT_EQ(entry.next_num(), 23);
    // Cell 1 held "24" before the undo and now gets "23": the number follows from the count, not
    // from what the cell once showed. Cells 0 and 2 then take 24 and 25.
    entry.place_number(1);
    EXPECT_EQ(view.cells[1].caption, "23");
    entry.place_number(0);
    entry.place_number(2);
    EXPECT_TRUE(view.start_enabled) << "full again";
    EXPECT_TRUE(consistent());
}

TEST_F(HandEntryTest, UndoWithNothingPlacedChangesNothing)
{
    // An earlier placement on cell 5 was undone: fill_order[0] still names cell 5.
    entry.place_number(5);
    entry.undo_last_number();
    ASSERT_EQ(entry.fill_order()[0], 5) << "an undo leaves fill_order as it was";

    // With the count at zero an undo must stop before it reads fill_order, whose first entry still
    // names a real cell. Otherwise the count would drop below zero.
    for (int k = 0; k < 3; ++k) entry.undo_last_number();
    EXPECT_EQ(entry.fill_count(), 0);
    EXPECT_EQ(entry.next_num(), 1);
    for (const auto& cell : view.cells) {
        EXPECT_EQ(cell.caption, "");
        EXPECT_EQ(cell.colour, CellColour::green);
    }
    // The new placement overwrites the stale first entry, which consistent() confirms by finding
    // "1" on the cell named there.
    entry.place_number(9);
    EXPECT_EQ(view.cells[9].caption, "1");
    EXPECT_TRUE(consistent());
}

TEST_F(HandEntryTest, ResetClearsAPartialEntry)
{
    for (int cell : {3, 14, 7, 22}) entry.place_number(cell);
    entry.reset_hand_entry();
    for (const auto& cell : view.cells) {
        EXPECT_EQ(cell.caption, "");
        EXPECT_EQ(cell.colour, CellColour::green);
    }
    EXPECT_FALSE(view.start_enabled);
    // Unlike an undo, a reset also wipes the order. A zero here is not a marker for empty, as 0 is
    // a cell index too; fill_count tells which entries count.
    for (Byte cell : entry.fill_order()) EXPECT_EQ(cell, 0);
    // Cell 14 held "2" before the reset, so "1" shows that both the cell and the numbering were
    // released.
    entry.place_number(14);
    EXPECT_EQ(view.cells[14].caption, "1");
}

TEST_F(HandEntryTest, ResetOnAFullBoardDisablesStart)
{
    fill_all_in_reverse();
    entry.reset_hand_entry();
    EXPECT_FALSE(view.start_enabled);
    EXPECT_TRUE(consistent());
}

TEST_F(HandEntryTest, StaysConsistentUnderAnyPressSequence)
{
    // The fixed seed makes the generator give the same presses on each run, so a failing step can
    // be repeated.
    std::mt19937 rng(2024);
    int full = 0;
    for (int step = 0; step < 5000; ++step) {
        // Out of 100 rolls, 0 to 79 place a number, 80 to 98 undo one and 99 resets. Resets are
        // kept rare because each throws away the progress towards a full board.
        const int roll = static_cast<int>(rng() % 100);
        if (roll < 80) {
            // Mostly a press on an empty cell, so that full boards come up too.
            int cell = static_cast<int>(rng() % kCells);
            // Only rolls below 70 look for an empty cell; 70 to 79 keep the drawn cell and so also
            // press filled ones. The bound on k is needed on a full board, where after 25 steps
            // the search is back where it began and the press is ignored.
            for (int k = 0; k < kCells && roll < 70 && !view.cells[cell].caption.empty(); ++k) cell = (cell + 1) % kCells;
            entry.place_number(cell);
        } else if (roll < 99) {
            entry.undo_last_number();
        } else {
            entry.reset_hand_entry();
        }
        ASSERT_TRUE(consistent()) << "step " << step;
        // Counts the steps that end with a full board, so a board that stays full over several
        // steps is counted several times.
        if (entry.fill_count() == kCells) ++full;
    }
    EXPECT_GT(full, 0) << "the sequence should reach a full board";
}

}  // namespace
}  // namespace ravlo
