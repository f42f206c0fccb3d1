// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window that exists only in memory, for the engine tests and the benchmarks,
// and a source of chance that replays given draws. The view keeps what it was
// last told, so that tests can look at the screen the engine drew.

#include <array>
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/board_view.h"
#include "core/random_source.h"

namespace ravlo::testing {

struct MemoryCell {
    std::string caption;
    CellColour colour = CellColour::green;
    bool bold = false;
};

struct MemoryCover {
    CellColour colour = CellColour::green;
    bool visible = true;
};

class MemoryBoardView : public BoardView {
public:
    void set_cell_caption(Side side, int cell, const std::string& text) override { board(side)[cell].caption = text; }
    void set_cell_colour(Side side, int cell, CellColour colour) override { board(side)[cell].colour = colour; }
    void set_cell_bold(Side side, int cell, bool bold) override { board(side)[cell].bold = bold; }
    void set_cover_colour(int cell, CellColour colour) override { covers[cell].colour = colour; }
    void set_cover_visible(int cell, bool visible) override { covers[cell].visible = visible; }
    void set_score_caption(Side side, const std::string& text) override { scores[index(side)] = text; }
    void append_to_list(Side side, const std::string& text) override { lists[index(side)].push_back(text); }
    void clear_list(Side side) override { lists[index(side)].clear(); }
    void set_frame_caption(Side side, const std::string& text) override { frames[index(side)] = text; }
    void show_taunt(int remark) override;

    std::array<MemoryCell, kCells>& board(Side side) { return boards[index(side)]; }
    const std::array<MemoryCell, kCells>& board(Side side) const { return boards[index(side)]; }
    const std::vector<std::string>& list(Side side) const { return lists[index(side)]; }
    const std::string& score(Side side) const { return scores[index(side)]; }

    std::array<std::array<MemoryCell, kCells>, 2> boards{};
    std::array<MemoryCover, kCells> covers{};
    std::array<std::string, 2> scores{"0", "0"};
    std::array<std::vector<std::string>, 2> lists{};
    std::array<std::string, 2> frames{"player", "Computer"};
    // The remarks shown, 1 to 6.
    std::vector<int> taunts;
    // Called while a taunt is shown, before the engine goes on (to look at the board then).
    std::function<void(int)> on_taunt;

private:
    static int index(Side side) { return static_cast<int>(side); }
};

// Replays the given draws in order; reseeds are counted. Once the script is
// used up it keeps answering `fallback`.
class ScriptedRandomSource : public RandomSource {
public:
    ScriptedRandomSource() = default;
    explicit ScriptedRandomSource(std::vector<double> draws) { script(std::move(draws)); }

    void script(std::vector<double> draws) { draws_.assign(draws.begin(), draws.end()); }
    // A draw that maps to `index` under random_index_below(n).
    static double pick(int index, int n) { return (index + 0.5) / n; }

    void reseed() override { ++reseeds; trace += 'R'; }
    double draw() override;

    int reseeds = 0;
    int draws = 0;
    // 'R' for each reseed and 'd' for each draw, in the order they happened.
    std::string trace;
    double fallback = 0.0;

private:
    std::deque<double> draws_;
};

}  // namespace ravlo::testing
