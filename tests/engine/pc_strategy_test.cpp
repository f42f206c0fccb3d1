// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/line_scoring.h"
#include "core/number_text.h"
#include "setup/engine.h"
#include "support/board_checks.h"
#include "support/recording_board_view.h"

namespace ravlo {
namespace {

using testing::ScriptedRandomSource;

// Both boards read 1..25 in reading order, so a computer's cell k carries "k + 1".
class PcStrategyTest : public ::testing::Test {
protected:
    PcStrategyTest()
    {
        testing::lay_out(engine.game, view, Side::player, testing::in_order());
        testing::lay_out(engine.game, view, Side::pc, testing::in_order());
        engine.game.state.win_limit = 6;
    }

    // A fresh game state on the same two boards.
    void fresh_state()
    {
        state() = GameState{};
        testing::lay_out(engine.game, view, Side::player, testing::in_order());
        testing::lay_out(engine.game, view, Side::pc, testing::in_order());
    }

    void cross_pc(const std::set<int>& cells)
    {
        for (int cell : cells) state().crossed_at(cell, Side::pc) = 1;
    }

    // The computer's cells taken so far, from its list.
    std::vector<int> taken() const
    {
        std::vector<int> cells;
        for (const std::string& text : view.list(Side::pc)) cells.push_back(std::stoi(text) - 1);
        return cells;
    }

    GameState& state() { return engine.game.state; }

    testing::RecordingBoardView view;
    ScriptedRandomSource random;
    Engine engine{view, random};
};

// Line 11 is the first with 2 crossed cells (walk takes 0), line 2 the first
// with 3 (takes 1), line 9 the first with 4 (takes 19).
const std::set<int> kMixedLines = {6, 11, 15, 16, 17, 18};

TEST_F(PcStrategyTest, TurnCountChoosesThePicker)
{
    struct Row {
        int turns_before;
        int expected_cell;
    };
    const Row rows[] = {
        {0, 24},                    // turn 1: random, whatever the lines
        {1, 0},                     // turn 2: a line of 2
        {2, 1}, {3, 1},             // turns 3-4: a line of 3 first, a line of 4 passed over
        {4, 19}, {5, 19}, {20, 19}, // turn 5 on: a line of 4 first
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << "turns before " << row.turns_before);
        fresh_state();
        state().win_limit = 6;
        view.clear_list(Side::pc);
        cross_pc(kMixedLines);
        state().pc_turn_count = static_cast<Byte>(row.turns_before);
        random.script({ScriptedRandomSource::pick(24, kCells)});

        engine.pc.pc_move();

        EXPECT_EQ(taken(), std::vector<int>{row.expected_cell});
        EXPECT_EQ(state().pc_turn_count, row.turns_before + 1);
    }
}

TEST_F(PcStrategyTest, LineSumsAreCountedAfreshEachTurn)
{
    state().pc_line_sum.fill(9);
    cross_pc({0, 5, 10, 15, 21, 22, 23});
    engine.pc.pc_sum_lines();
    const std::array<Byte, 12> expected = {4, 1, 1, 1, 0, 1, 1, 1, 1, 3, 1, 0};
    EXPECT_EQ(state().pc_line_sum, expected);
}

struct CascadeCase {
    const char* what;
    int turns_before;
    std::set<int> crossed;
    int expected_cell;  // the random draw always points at cell 12
};

TEST_F(PcStrategyTest, CascadeEdgeCases)
{
    const CascadeCase cases[] = {
        {"first turn is random despite a line of 4", 0, {0, 1, 2, 3}, 12},
        {"turn 2: lines of 4 and 3 but none of 2 is random", 1, {0, 5, 10, 15, 21, 22, 23}, 12},
        {"turn 3: no line of 3 or 2 is random", 2, {0, 1, 2, 3, 5, 10, 15}, 12},
        {"turn 4: a line of 3 comes before a line of 2", 3, kMixedLines, 1},
        {"turn 5: left column before top row", 4, {0, 1, 2, 3, 5, 10, 15}, 20},
        {"turn 6: a row before a diagonal", 5, {0, 6, 10, 11, 12, 13, 18}, 14},
        {"turn 5: no line of 4 falls to 3", 4, {0, 5, 10, 21, 22}, 15},
        {"turn 5: no line of 4 or 3 falls to 2", 4, {7, 8}, 5},
    };
    for (const CascadeCase& c : cases) {
        SCOPED_TRACE(c.what);
        fresh_state();
        state().win_limit = 6;
        view.clear_list(Side::pc);
        cross_pc(c.crossed);
        state().pc_turn_count = static_cast<Byte>(c.turns_before);
        random.script({ScriptedRandomSource::pick(12, kCells)});
        engine.pc.pc_move();
        EXPECT_EQ(taken(), std::vector<int>{c.expected_cell});
    }
}

TEST_F(PcStrategyTest, ReseedsAndDrawsPerTurn)
{
    // Turn 1: the turn reseeds, then the random pick reseeds and draws once.
    random.script({ScriptedRandomSource::pick(3, kCells)});
    engine.pc.pc_move();
    EXPECT_EQ(random.trace, "RRd");

    // Turn 2 without a line of 2 falls through to a random pick, with its own reseed.
    random.trace.clear();
    engine.pc.pc_move();
    EXPECT_EQ(random.trace, "RRd");

    // Turn 2 aimed at a line: only the turn's reseed, no draw.
    random.trace.clear();
    state().pc_turn_count = 1;
    cross_pc({8});  // column 3 now holds 3 and 8
    engine.pc.pc_move();
    EXPECT_EQ(random.trace, "R");
    EXPECT_EQ(taken().back(), 13);
}

TEST_F(PcStrategyTest, WalkTakesTheFirstUncrossedCellFromTheLineStart)
{
    cross_pc({4, 8});
    engine.pc.pc_walk_line(12);
    EXPECT_EQ(taken(), std::vector<int>{12}) << "line 12 walks 4, 8, 12, 16, 20";

    view.clear_list(Side::pc);
    cross_pc({2, 7});
    engine.pc.pc_walk_line(3);
    EXPECT_EQ(taken(), std::vector<int>{17}) << "12 is crossed now";

    view.clear_list(Side::pc);
    cross_pc({20, 21, 22, 23, 24});
    engine.pc.pc_walk_line(10);
    EXPECT_TRUE(taken().empty()) << "a full line takes nothing";
}

TEST_F(PcStrategyTest, MiddleColumnWalkTakesTheCentre)
{
    cross_pc({2, 7});
    engine.pc.pc_walk_line(3);
    EXPECT_EQ(taken(), std::vector<int>{12});
}

TEST_F(PcStrategyTest, RandomPickFallsBackToTheLowestUncrossedCellAfterTwentyMisses)
{
    for (int i = 0; i < kCells; ++i) state().crossed_at(i, Side::pc) = (i == 7 || i == 19) ? 0 : 1;
    random.script(std::vector<double>(20, ScriptedRandomSource::pick(0, kCells)));
    random.fallback = ScriptedRandomSource::pick(19, kCells);  // a 21st draw would hit 19
    engine.pc.pc_pick_random();
    EXPECT_EQ(taken(), std::vector<int>{7});
    EXPECT_EQ(random.trace, "R" + std::string(20, 'd'));
}

TEST_F(PcStrategyTest, RandomPickTakesTheTwentiethDrawWhenItHits)
{
    for (int i = 0; i < kCells; ++i) state().crossed_at(i, Side::pc) = (i == 7 || i == 19) ? 0 : 1;
    std::vector<double> draws(19, ScriptedRandomSource::pick(24, kCells));
    draws.push_back(ScriptedRandomSource::pick(19, kCells));
    random.script(draws);
    engine.pc.pc_pick_random();
    EXPECT_EQ(taken(), std::vector<int>{19});
}

TEST_F(PcStrategyTest, RandomPickMapsTheDrawOntoTwentyFiveCells)
{
    const double draws[] = {0.0, 0.039, 0.04, 0.5, 0.959, 0.96, 0.999999};
    const int cells[] = {0, 0, 1, 12, 23, 24, 24};
    for (int k = 0; k < 7; ++k) {
        fresh_state();
        view.clear_list(Side::pc);
        random.script({draws[k]});
        engine.pc.pc_pick_random();
        EXPECT_EQ(taken(), std::vector<int>{cells[k]}) << "r = " << draws[k];
        EXPECT_EQ(state().pc_turn_count, 0) << "a pick alone is not a turn";
    }
}

TEST_F(PcStrategyTest, TurnAfterTheEndChangesNothingButTheCount)
{
    freeze_boards(state());
    state().pc_turn_count = 6;
    view.events.clear();
    engine.pc.pc_move();
    EXPECT_TRUE(view.events.empty());
    EXPECT_EQ(state().pc_turn_count, 7);
    EXPECT_EQ(random.trace, "RR" + std::string(20, 'd'));
    for (Byte sum : state().pc_line_sum) EXPECT_EQ(sum, 5);
}

}  // namespace
}  // namespace ravlo
