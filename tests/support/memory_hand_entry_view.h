// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The controls of the hand-entry dialog, in memory: 25 cells and the start button.

#include <array>
#include <string>

#include "setup/hand_entry.h"

namespace ravlo::testing {

class MemoryHandEntryView : public HandEntryView {
public:
    void set_decide_caption(int cell, const std::string& text) override { cells[cell].caption = text; }
    void set_decide_colour(int cell, CellColour colour) override { cells[cell].colour = colour; }
    void set_start_enabled(bool enabled) override
    {
        start_enabled = enabled;
        if (enabled) ++times_enabled;
    }

    struct Cell {
        std::string caption;
        CellColour colour = CellColour::green;
    };
    std::array<Cell, kCells> cells{};
    bool start_enabled = false;  // the dialog is created with start disabled
    int times_enabled = 0;
};

}  // namespace ravlo::testing
