// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An in-memory window that also writes down every change the engine makes to
// it, in order, so that tests can check the order of effects of a call.

#include <functional>
#include <string>
#include <vector>

#include "support/memory_board_view.h"

namespace ravlo::testing {

class RecordingBoardView : public MemoryBoardView {
public:
    // One entry per change, e.g. "colour P3 red", "cover 3 hidden", "score C=2", "list P+7".
    std::vector<std::string> events;
    // Called after each entry is written (and after the change is made).
    std::function<void(const std::string&)> on_event;

    void set_cell_caption(Side side, int cell, const std::string& text) override
    {
        MemoryBoardView::set_cell_caption(side, cell, text);
        record("caption " + name(side, cell) + "=" + text);
    }
    void set_cell_colour(Side side, int cell, CellColour colour) override
    {
        MemoryBoardView::set_cell_colour(side, cell, colour);
        record("colour " + name(side, cell) + " " + colour_name(colour));
    }
    void set_cell_bold(Side side, int cell, bool bold) override
    {
        MemoryBoardView::set_cell_bold(side, cell, bold);
        record("bold " + name(side, cell) + (bold ? " on" : " off"));
    }
    void set_cover_colour(int cell, CellColour colour) override
    {
        MemoryBoardView::set_cover_colour(cell, colour);
        record("cover " + std::to_string(cell) + " " + colour_name(colour));
    }
    void set_cover_visible(int cell, bool visible) override
    {
        MemoryBoardView::set_cover_visible(cell, visible);
        record("cover " + std::to_string(cell) + (visible ? " shown" : " hidden"));
    }
    void set_score_caption(Side side, const std::string& text) override
    {
        MemoryBoardView::set_score_caption(side, text);
        record("score " + letter(side) + "=" + text);
    }
    void append_to_list(Side side, const std::string& text) override
    {
        MemoryBoardView::append_to_list(side, text);
        record("list " + letter(side) + "+" + text);
    }
    void clear_list(Side side) override
    {
        MemoryBoardView::clear_list(side);
        record("clear " + letter(side));
    }
    void set_frame_caption(Side side, const std::string& text) override
    {
        MemoryBoardView::set_frame_caption(side, text);
        record("frame " + letter(side) + "=" + text);
    }
    void show_taunt(int remark) override
    {
        record("taunt " + std::to_string(remark));
        MemoryBoardView::show_taunt(remark);
    }

    // Adds an entry from outside the view (e.g. "pc_move" from a hook), to place it among the others.
    void mark(const std::string& entry) { record(entry); }

    static std::string letter(Side side) { return side == Side::player ? "P" : "C"; }
    static std::string name(Side side, int cell)
    {
        // Appended, not added: g++ 12 warns falsely on a sum of two temporaries.
        std::string text = letter(side);
        text += std::to_string(cell);
        return text;
    }

private:
    static std::string colour_name(CellColour colour) { return colour == CellColour::red ? "red" : "green"; }

    void record(std::string entry)
    {
        events.push_back(std::move(entry));
        if (on_event) on_event(events.back());
    }
};

}  // namespace ravlo::testing
