// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "setup/reset_boards.h"
#include "support/board_checks.h"
#include "support/recording_board_view.h"

namespace ravlo {
namespace {

using testing::captions;
using testing::ScriptedRandomSource;

// A table in the middle of things: some calls made, covers hidden by the name
// code, a target and the magic flag set, the computer's board in some order.
class ResetBoards : public ::testing::Test {
protected:
    // Gives each thing a reset may touch a value other than its cleared one, so that both clearing
    // and keeping can be told apart afterwards.
    ResetBoards()
    {
        testing::Board pc_board{};
        // 7 and 25 share no factor, so this yields each of 1 to 25 once: 1, 8, 15, 22, 4 and so
        // on.
        for (int i = 0; i < kCells; ++i) pc_board[i] = static_cast<Byte>((i * 7) % kCells + 1);
        testing::lay_out(game, view, Side::player, testing::in_order());
        testing::lay_out(game, view, Side::pc, pc_board);
        // Laying out the numbers does not set this flag, and the restart command refuses to run
        // without it.
        game.state.dealt = true;
        // Marks the 13 even cells and leaves the odd ones alone, so a reset meets both marked and
        // unmarked cells.
        for (int i = 0; i < kCells; i += 2) {
            for (Side side : kSides) {
                view.board(side)[i].colour = CellColour::red;
                view.board(side)[i].bold = false;
                game.state.crossed_at(i, side) = 1;
            }
            view.covers[i].colour = CellColour::red;
        }
        for (auto& cover : view.covers) cover.visible = false;
        testing::lay_out_score(game, view, Side::player, 2);
        testing::lay_out_score(game, view, Side::pc, 1);
        view.lists = {std::vector<std::string>{"1", "3"}, std::vector<std::string>{"5", "7"}};
        // The game keeps its own copy of the called numbers beside the window's lists, and the two
        // must agree.
        game.state.called = {std::vector<Byte>{1, 3}, std::vector<Byte>{5, 7}};
        view.frames = {"Ann", "Bob"};
        game.state.line_done_at(6, Side::player) = 1;
        game.state.line_done_at(8, Side::pc) = 1;
        game.state.pc_line_sum.fill(3);
        game.state.pc_turn_count = 3;
        game.state.win_limit = 2;
        game.state.magic_board = 1;
        random.fallback = ScriptedRandomSource::pick(0, 23);  // every partner 0: a rotation
    }

    // The computer's board after a shuffle with every partner 0.
    static std::vector<std::string> rotated(std::vector<std::string> board)
    {
        // Moves the last caption to the front and the others up one place, so 1, 2, 3 becomes 3,
        // 1, 2. Swapping each cell in turn with cell 0 has the same effect.
        std::rotate(board.rbegin(), board.rbegin() + 1, board.rend());
        return board;
    }

    testing::RecordingBoardView view;
    ScriptedRandomSource random;
    Game game{view, random};
};

// The flags are the points on which the callers differ; what the test checks without a flag holds
// for all three.
struct CallerRow {
    ResetCaller caller;
    const char* name;
    bool empties_player_board;
    bool blocks_player_board;
    bool clears_turn_count;
};

// The order matters: another test picks the restart and dialog rows by index.
const CallerRow kCallers[] = {
    {ResetCaller::new_game_command, "new game", false, false, false},
    {ResetCaller::restart_command, "restart", false, false, true},
    {ResetCaller::dialog_activation, "dialog activation", true, true, true},
};

TEST_F(ResetBoards, WhatEachCallerResets)
{
    // Copies only the window's contents, not the event log of the recording view.
    const testing::MemoryBoardView initial = view;
    const GameState initial_state = game.state;
    for (const CallerRow& row : kCallers) {
        SCOPED_TRACE(row.name);
        // Assigning through the base class restores the window's contents, so each caller starts
        // from the same table instead of from what the previous one left.
        static_cast<testing::MemoryBoardView&>(view) = initial;
        game.state = initial_state;
        random.trace.clear();
        const auto pc_before = captions(view, Side::pc);

        ASSERT_TRUE(reset_boards(game, row.caller));

        EXPECT_TRUE(view.list(Side::player).empty());
        EXPECT_TRUE(view.list(Side::pc).empty());
        EXPECT_EQ(view.score(Side::player), "0");
        EXPECT_EQ(view.score(Side::pc), "0");
        EXPECT_TRUE(testing::view_shows_state(view, game.state));
        // Emptying the player's board also withdraws the dealt flag, which is what later stops a
        // restart.
        EXPECT_EQ(game.state.dealt, !row.empties_player_board);
        for (int i = 0; i < kCells; ++i) {
            EXPECT_EQ(view.board(Side::player)[i].colour, CellColour::green);
            EXPECT_EQ(view.board(Side::pc)[i].colour, CellColour::green);
            EXPECT_TRUE(view.board(Side::player)[i].bold);
            EXPECT_FALSE(view.board(Side::pc)[i].bold) << "no reset makes the computer's cells bold";
            EXPECT_EQ(view.covers[i].colour, CellColour::green);
            EXPECT_TRUE(view.covers[i].visible);
            EXPECT_EQ(view.board(Side::player)[i].caption, row.empties_player_board ? "" : initial.board(Side::player)[i].caption);
            // A blocked cell is simply one whose crossed flag is raised; no separate flag is
            // checked here.
            EXPECT_EQ(game.state.crossed_at(i, Side::player), row.blocks_player_board ? 1 : 0);
            EXPECT_EQ(game.state.crossed_at(i, Side::pc), 0);
        }
        EXPECT_EQ(captions(view, Side::pc), rotated(pc_before)) << "the computer's board is reshuffled from where it was";
        // 25 draws rather than the 50 of a full deal, since only one board is shuffled.
        EXPECT_EQ(random.trace, "R" + std::string(kCells, 'd'));
        for (Byte flag : game.state.line_done) EXPECT_EQ(flag, 0);
        for (Byte sum : game.state.pc_line_sum) EXPECT_EQ(sum, 0);
        EXPECT_EQ(game.state.pc_turn_count, row.clears_turn_count ? 0 : 3);
        // Names, target and the magic flag outlive every reset.
        EXPECT_EQ(view.frames[0], "Ann");
        EXPECT_EQ(view.frames[1], "Bob");
        EXPECT_EQ(game.state.win_limit, 2);
        EXPECT_EQ(game.state.magic_board, 1);
    }
}

TEST_F(ResetBoards, ClearsInOrderThenShuffles)
{
    for (const CallerRow& row : {kCallers[1], kCallers[2]}) {
        SCOPED_TRACE(row.name);
        view.events.clear();
        game.state.dealt = true;
        reset_boards(game, row.caller);

        // Lists and scores go first, then the cells one by one. That makes 4 + 25 * 5 = 129 events
        // for a restart, and 154 for the dialog, which also blanks a caption per cell.
        std::vector<std::string> expected = {"clear P", "clear C", "score P=0", "score C=0"};
        for (int i = 0; i < kCells; ++i) {
            const std::string n = std::to_string(i);
            for (const std::string& e : {"colour P" + n + " green", "colour C" + n + " green", "cover " + n + " green",
                                         "bold P" + n + " on", "cover " + n + " shown"}) {
                expected.push_back(e);
            }
            if (row.empties_player_board) expected.push_back("caption P" + n + "=");
        }
        // Each of the 25 swaps writes two captions, even when a cell is its own partner, as cell 0
        // is here. The exact size also keeps the comparison below within the log.
        ASSERT_EQ(view.events.size(), expected.size() + 2 * kCells);
        EXPECT_TRUE(std::equal(expected.begin(), expected.end(), view.events.begin()));
        for (std::size_t k = expected.size(); k < view.events.size(); ++k) {
            EXPECT_EQ(view.events[k].substr(0, 9), "caption C") << "only the computer's board is shuffled, last";
        }
    }
}

TEST_F(ResetBoards, RestartDoesNothingWithoutADealtBoard)
{
    // An all-zero board gives empty captions, and the dealt flag is lowered by hand to match.
    testing::lay_out(game, view, Side::player, testing::Board{});
    game.state.dealt = false;
    view.events.clear();
    const testing::MemoryBoardView before = view;
    const GameState state = game.state;

    EXPECT_FALSE(reset_boards(game, ResetCaller::restart_command));

    EXPECT_TRUE(view.events.empty());
    // The refusal comes before the random source is touched: not even a reseed.
    EXPECT_EQ(random.trace, "");
    EXPECT_EQ(view.lists, before.lists);
    EXPECT_EQ(view.scores, before.scores);
    EXPECT_EQ(game.state.crossed, state.crossed);
    EXPECT_EQ(game.state.line_done, state.line_done);
    EXPECT_EQ(game.state.pc_turn_count, state.pc_turn_count);
}

// Follows the three commands in sequence, since the state left by the dialog's activation is what
// makes the restart refuse.
TEST_F(ResetBoards, RestartAfterTheDialogEmptiedTheBoardDoesNothing)
{
    // The new-game command, then the dialog's activation, then the dialog is closed.
    ASSERT_TRUE(reset_boards(game, ResetCaller::new_game_command));
    EXPECT_EQ(game.state.pc_turn_count, 3) << "only the dialog's activation clears the count";
    ASSERT_TRUE(reset_boards(game, ResetCaller::dialog_activation));
    EXPECT_EQ(game.state.pc_turn_count, 0);
    view.events.clear();
    EXPECT_FALSE(reset_boards(game, ResetCaller::restart_command));
    EXPECT_TRUE(view.events.empty());
    // A restart that ran would have cleared these flags, so the player could have marked cells on
    // an empty board.
    for (int i = 0; i < kCells; ++i) EXPECT_EQ(game.state.crossed_at(i, Side::player), 1) << "still blocked";
}

// Unlike a restart, this command does not depend on the dealt flag; the score falls from the
// fixture's 2 to 0.
TEST_F(ResetBoards, NewGameCommandRunsOnABlankBoardToo)
{
    testing::lay_out(game, view, Side::player, testing::Board{});
    game.state.dealt = false;
    EXPECT_TRUE(reset_boards(game, ResetCaller::new_game_command));
    EXPECT_EQ(view.score(Side::player), "0");
}

}  // namespace
}  // namespace ravlo
