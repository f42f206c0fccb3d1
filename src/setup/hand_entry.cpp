// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/hand_entry.h"

#include "core/number_text.h"

namespace ravlo {

// Builds an arrangement by hand, one number per press, using fill_order_ as a stack of cells so
// that undo can empty the latest one. After a reset, next_num_ stays one above fill_count_, and
// both move together. The constructor writes nothing to the view, so reset_hand_entry must run
// before the controls match this state.
void HandEntry::set_placed(int cell, Byte number)
{
    placed_[cell] = number;
    view_.set_decide_caption(cell, number_caption(number));
}

void HandEntry::reset_hand_entry()
{
    next_num_ = 1;
    fill_count_ = 0;
    for (int i = 0; i < kCells; ++i) {
        set_placed(i, 0);
        fill_order_[i] = 0;
        view_.set_decide_colour(i, CellColour::green);
    }
    view_.set_start_enabled(false);
}

void HandEntry::place_number(int cell)
{
    // Skipping filled cells also keeps fill_order_ in bounds, since a full board accepts no
    // further entry.
    if (placed_[cell] == 0) {
        set_placed(cell, static_cast<Byte>(next_num_));
        view_.set_decide_colour(cell, CellColour::red);
        fill_order_[fill_count_] = static_cast<Byte>(cell);
        ++next_num_;
        ++fill_count_;
    }
    if (fill_count_ == kCells) view_.set_start_enabled(true);
}

void HandEntry::undo_last_number()
{
    // With nothing placed both clamps act and the blanked cell is already blank.
    if (fill_count_ <= 0) fill_count_ = 1;
    --next_num_;
    if (next_num_ <= 0) next_num_ = 1;
    --fill_count_;
    // After three placements fill_count_ drops from 3 to 2, and fill_order_[2] names the third
    // cell.
    const int cell = fill_order_[fill_count_];
    set_placed(cell, 0);
    view_.set_decide_colour(cell, CellColour::green);
    view_.set_start_enabled(false);
}

}  // namespace ravlo
