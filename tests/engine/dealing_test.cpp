// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "setup/dealing.h"
#include "support/board_checks.h"
#include "support/recording_board_view.h"

namespace ravlo {
namespace {

using testing::captions;
using testing::holds_one_to_25;
using testing::numbers;
using testing::ScriptedRandomSource;

// Partners run from 0 to 22, so cells 23 and 24 are never drawn as partners and change only at
// their own steps.
constexpr int kPartners = 23;

// The draw that makes the shuffle choose cell p as partner.
double partner(int p) { return ScriptedRandomSource::pick(p, kPartners); }

// Partner 0 at every step rotates the board: what was in cell i - 1 moves to cell i.
const std::vector<std::string> kAllPartnersZero =
    numbers({25, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24});
// Partner 22 at every step (the highest a draw can give).
const std::vector<std::string> kAllPartnersTop =
    numbers({23, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 25, 22, 24});

// Starts both boards in reading order, cell i holding i + 1, so that a scripted row of draws leads
// to one arrangement that can be worked out by hand.
class Dealing : public ::testing::Test {
protected:
    Dealing()
    {
        testing::lay_out(game, view, Side::player, testing::in_order());
        testing::lay_out(game, view, Side::pc, testing::in_order());
    }

    testing::RecordingBoardView view;
    ScriptedRandomSource random;
    // Takes view and random, which must therefore be declared before it.
    Game game{view, random};
};

TEST_F(Dealing, EachStepExchangesTwoNumbersOnOneBoard)
{
    // Step 0 swaps with cell 9; steps 1..22 draw their own cell, which changes
    // nothing; steps 23 and 24 both swap with cell 22.
    std::vector<double> draws = {partner(9)};
    for (int i = 1; i < 23; ++i) draws.push_back(partner(i));
    // Step 23 exchanges 24 and 23, leaving 24 in cell 22; step 24 then exchanges it with 25. Cells
    // 22 to 24 end as 25, 23, 24.
    draws.push_back(partner(22));
    draws.push_back(partner(22));
    random.script(draws);
    shuffle_pc_board(game);

    EXPECT_EQ(captions(view, Side::pc), numbers({10, 2, 3, 4, 5, 6, 7, 8, 9, 1, 11, 12, 13, 14, 15, 16, 17, 18, 19,
                                                 20, 21, 22, 25, 23, 24}));
    EXPECT_EQ(captions(view, Side::player), numbers({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18,
                                                     19, 20, 21, 22, 23, 24, 25}));
    EXPECT_TRUE(testing::view_shows_state(view, game.state)) << "the game holds what the window shows";
}

TEST_F(Dealing, ShuffleDrawsOnePartnerBelow23PerCell)
{
    // Step 1 turns 1, 2 into 2, 1, step 2 makes that 3, 1, 2, and so on until 25 is in cell 0.
    random.script(std::vector<double>(kCells, partner(0)));
    shuffle_pc_board(game);
    EXPECT_EQ(captions(view, Side::pc), kAllPartnersZero);
    // One reseed, then exactly one draw per cell, even where a cell is exchanged with itself.
    EXPECT_EQ(random.trace, "R" + std::string(kCells, 'd'));

    // The top of the range is 22: a draw just below 1 never reaches cells 23 or 24.
    testing::lay_out(game, view, Side::pc, testing::in_order());
    // 0.9999999 * 23 is just under 23 and is cut down to 22.
    random.script(std::vector<double>(kCells, 0.9999999));
    shuffle_pc_board(game);
    EXPECT_EQ(captions(view, Side::pc), kAllPartnersTop);
    // Step 23 moves "24" to cell 22 and step 24 fetches it from there into its old cell.
    EXPECT_EQ(view.board(Side::pc)[24].caption, "24") << "same partner for cells 23 and 24";
}

TEST_F(Dealing, PartnerIsTheFirstArgumentOfEachSwap)
{
    // Includes cells that draw themselves, such as 3 and 18, and repeated partners, such as 9 at
    // steps 5 and 6.
    const int partners[kCells] = {5, 0, 22, 3, 17, 9, 9, 1, 14, 20, 3, 11, 0, 22, 7, 6, 2, 19, 18, 4, 8, 13, 21, 10, 15};
    std::vector<double> draws;
    for (int p : partners) draws.push_back(partner(p));
    random.script(draws);
    view.events.clear();
    shuffle_pc_board(game);

    // A swap writes two captions, even when both cells are the same, which makes 50 events and
    // keeps the indices below in step.
    ASSERT_EQ(view.events.size(), 2u * kCells);
    for (int i = 0; i < kCells; ++i) {
        // The partner's caption is written first, then the cell's own. The "=" ends the cell
        // number, so C2 cannot match C20.
        EXPECT_EQ(view.events[2 * i].rfind("caption C" + std::to_string(partners[i]) + "=", 0), 0u) << view.events[2 * i];
        EXPECT_EQ(view.events[2 * i + 1].rfind("caption C" + std::to_string(i) + "=", 0), 0u) << view.events[2 * i + 1];
    }
    EXPECT_TRUE(holds_one_to_25(view, Side::pc));
    EXPECT_TRUE(testing::view_shows_state(view, game.state));
    EXPECT_EQ(captions(view, Side::player)[0], "1") << "the player's board is not touched";
}

TEST_F(Dealing, BothBoardsDrawAlternatelyAfterOneReseed)
{
    // The two boards get opposite extremes, so draws taken in the wrong order would spoil both
    // expected arrangements.
    std::vector<double> draws;
    for (int i = 0; i < kCells; ++i) {
        draws.push_back(partner(0));   // player's partner first
        draws.push_back(partner(22));  // then the computer's
    }
    random.script(draws);
    view.events.clear();
    shuffle_boards(game);

    EXPECT_EQ(captions(view, Side::player), kAllPartnersZero);
    EXPECT_EQ(captions(view, Side::pc), kAllPartnersTop);
    // 50 draws follow a single reseed; the second board does not start the generator again.
    EXPECT_EQ(random.trace, "R" + std::string(2 * kCells, 'd'));
    // Step by step: a player's swap, then a computer's swap.
    for (int i = 0; i < kCells; ++i) {
        // A round is four events: the player's two captions at 4i and 4i + 1, the computer's at 4i
        // + 2 and 4i + 3.
        EXPECT_EQ(view.events[4 * i].substr(0, 9), "caption P");
        EXPECT_EQ(view.events[4 * i + 2].substr(0, 9), "caption C");
    }
}

TEST_F(Dealing, ShufflingMovesOnlyCaptions)
{
    // Marks every third cell, so that a mark travelling with its number would end up on an
    // unmarked cell and be noticed.
    for (int i = 0; i < kCells; i += 3) {
        view.board(Side::pc)[i].colour = CellColour::red;
        view.board(Side::player)[i].bold = true;
        view.covers[i].visible = false;
        game.state.crossed_at(i, Side::pc) = 1;
    }
    // Copies, not references, since the shuffle works on the view itself.
    const auto boards = view.boards;
    const auto covers = view.covers;
    const GameState state = game.state;
    // 0.37 * 23 = 8.51, so cell 8 is the partner throughout and the captions really move.
    random.fallback = 0.37;
    shuffle_boards(game);
    for (Side side : kSides) {
        for (int i = 0; i < kCells; ++i) {
            EXPECT_EQ(view.board(side)[i].colour, boards[static_cast<int>(side)][i].colour);
            EXPECT_EQ(view.board(side)[i].bold, boards[static_cast<int>(side)][i].bold);
        }
    }
    for (int i = 0; i < kCells; ++i) {
        EXPECT_EQ(view.covers[i].visible, covers[i].visible);
        EXPECT_EQ(view.covers[i].colour, covers[i].colour);
    }
    EXPECT_EQ(game.state.crossed, state.crossed);
}

TEST_F(Dealing, EmptyBoardStaysEmpty)
{
    // A blank cell is number 0 with an empty caption; exchanging blanks must not write a "0" on
    // the board.
    testing::lay_out(game, view, Side::pc, testing::Board{});
    random.fallback = 0.5;
    shuffle_pc_board(game);
    for (const auto& cell : view.board(Side::pc)) EXPECT_EQ(cell.caption, "");
    for (int i = 0; i < kCells; ++i) EXPECT_EQ(game.state.number_at(i, Side::pc), 0);
}

// Real deals: whatever the generator does, the last two cells follow the partner rule.
TEST(DealingWithTheClock, LastTwoCellsFollowThePartnerRule)
{
    testing::MemoryBoardView view;
    ClockRandomSource random;
    Game game{view, random};

    constexpr int kDeals = 3000;
    int stays_in_24 = 0;
    std::array<int, kCells> where_25{};
    for (int deal = 0; deal < kDeals; ++deal) {
        // Dealt afresh each time, because the checks below name the numbers that started in cells
        // 23 and 24.
        testing::lay_out(game, view, Side::player, testing::in_order());
        testing::lay_out(game, view, Side::pc, testing::in_order());
        if (deal % 2 == 0) {
            shuffle_pc_board(game);
        } else {
            shuffle_boards(game);
        }
        const int sides = deal % 2 == 0 ? 1 : 2;
        // With one side the loop starts at 1 and checks the computer's board alone; with two it
        // starts at 0 and checks both.
        for (int s = 2 - sides; s < 2; ++s) {
            const auto& board = view.board(kSides[s]);
            // Step 23 sends "24" and step 24 sends "25" to a cell from 0 to 22. Only "24" can come
            // back, and only into cell 24.
            ASSERT_NE(board[23].caption, "25");
            ASSERT_NE(board[24].caption, "25");
            ASSERT_NE(board[23].caption, "24");
            ASSERT_TRUE(holds_one_to_25(view, kSides[s]));
            if (board[24].caption == "24") ++stays_in_24;
            for (int i = 0; i < kCells; ++i) {
                if (board[i].caption == "25") ++where_25[i];
            }
        }
    }
    // 1500 deals of one board and 1500 of two make 4500 shuffles.
    const int shuffles = kDeals / 2 * 3;
    // "24" stays put only when cells 23 and 24 draw the same partner: 1 in 23.
    EXPECT_GT(stays_in_24, shuffles / 23 / 2);
    EXPECT_LT(stays_in_24, shuffles / 23 * 2);
    // The last step puts "25" in its partner's cell, so each of the 23 cells should get it about
    // 195 times.
    for (int i = 0; i < 23; ++i) EXPECT_GT(where_25[i], 0) << "\"25\" can land in cell " << i;
}

TEST(DealingWithTheClock, AnyArrangementLeavesTheLastTwoCellsRenewed)
{
    testing::MemoryBoardView view;
    ClockRandomSource random;
    Game game{view, random};
    testing::lay_out(game, view, Side::pc, testing::in_order());
    // Each round starts from the previous result, so the rule is tested on arrangements other than
    // reading order.
    for (int round = 0; round < 2000; ++round) {
        const auto before = captions(view, Side::pc);
        shuffle_pc_board(game);
        const auto after = captions(view, Side::pc);
        // The number from cell 23 may end in cell 24, when both steps draw the same partner, so
        // that pair is not compared.
        ASSERT_NE(after[23], before[23]);
        ASSERT_NE(after[23], before[24]);
        ASSERT_NE(after[24], before[24]) << "what was in cell 24 ends in cells 0..22";
        ASSERT_TRUE(holds_one_to_25(view, Side::pc));
    }
}

}  // namespace
}  // namespace ravlo
