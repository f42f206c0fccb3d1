// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The hand-entry board: left presses place 1, 2, ... 25 in turn, right presses
// take back the number placed last. The arrangement is kept here; the dialog's
// cells only show it.

#include <array>
#include <string>

#include "core/board_view.h"

namespace ravlo {

// The controls of the hand-entry dialog that the entry writes to.
class HandEntryView {
public:
    virtual ~HandEntryView() = default;
    virtual void set_decide_caption(int cell, const std::string& text) = 0;
    virtual void set_decide_colour(int cell, CellColour colour) = 0;
    virtual void set_start_enabled(bool enabled) = 0;
};

class HandEntry {
public:
    explicit HandEntry(HandEntryView& view) : view_(view) {}

    // Empty board, next number 1, start disabled.
    void reset_hand_entry();
    // Left press on cell: places the next number there if the cell is empty.
    void place_number(int cell);
    // Right press anywhere: removes the number placed last (nothing placed: no change).
    void undo_last_number();

    // The number placed on each cell, 0 where there is none.
    const std::array<Byte, kCells>& placed() const { return placed_; }
    int next_num() const { return next_num_; }
    int fill_count() const { return fill_count_; }
    const std::array<Byte, kCells>& fill_order() const { return fill_order_; }

private:
    // A cell's number and what its control shows, together.
    void set_placed(int cell, Byte number);

    HandEntryView& view_;
    std::array<Byte, kCells> placed_{};
    int next_num_ = 1;
    int fill_count_ = 0;
    std::array<Byte, kCells> fill_order_{};
};

}  // namespace ravlo
