// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>

#include "core/crossing.h"
#include "core/number_text.h"
#include "support/board_checks.h"
#include "support/recording_board_view.h"

namespace ravlo {
namespace {

using testing::set_crossed;
using Events = std::vector<std::string>;

// The player's board reads 1..25 in reading order, the computer's 25..1, so
// number n is player's cell n - 1 and computer's cell 25 - n.
class Crossing : public ::testing::Test {
protected:
    // Leaves both boards uncrossed and full, with mirrored numbers, so that a call lands on
    // different cells of the two boards and a mix-up of the sides shows.
    Crossing()
    {
        testing::Board reversed{};
        // Cell 0 gets 25 and cell 24 gets 1; "5" is therefore on cell 20.
        for (int i = 0; i < kCells; ++i) reversed[i] = static_cast<Byte>(kCells - i);
        testing::lay_out(game, view, Side::player, testing::in_order());
        testing::lay_out(game, view, Side::pc, reversed);
        // High enough that the single lines completed in these tests do not end the game, so the
        // reply can be observed.
        game.state.win_limit = 4;
        // Records the reply as an event instead of making a move, which would add crossings of its
        // own.
        game.set_pc_move([this] { view.mark("pc_move"); });
    }

    testing::RecordingBoardView view;
    testing::ScriptedRandomSource random;
    // Built from view and random, so it has to be declared after them.
    Game game{view, random};
};

// Calling "5" fills the player's row 0 and the computer's column 0 at once. Each score becomes 1,
// below the limit of 4, so the judging lets the computer reply. The caller's board comes first,
// and the number is listed only after both boards are crossed and scored.
TEST_F(Crossing, PlayersPickCrossesBothBoardsThenListsThenJudges)
{
    set_crossed(game.state, Side::player, {0, 1, 2, 3});  // row 0 waits for cell 4
    set_crossed(game.state, Side::pc, {0, 5, 10, 15});    // column 0 waits for cell 20
    player_pick(game, 4);                                 // "5": computer's cell 20

    const Events expected = {
        "colour P4 red", "bold P4 off", "score P=1",
        "colour C20 red", "bold C20 off", "cover 20 red", "score C=1",
        "list P+5", "pc_move",
    };
    EXPECT_EQ(view.events, expected);
    EXPECT_EQ(game.state.crossed_at(4, Side::player), 1);
    EXPECT_EQ(game.state.crossed_at(20, Side::pc), 1);
    // The number goes on the caller's list alone, though both boards were crossed.
    EXPECT_TRUE(view.list(Side::pc).empty());
    EXPECT_EQ(game.state.called_by(Side::player), std::vector<Byte>{5});
    EXPECT_TRUE(testing::view_shows_state(view, game.state));
}

// The mirror case: "25" completes the computer's row 0 and the player's column 4. The computer's
// board is now the first to be painted and scored.
TEST_F(Crossing, ComputersTakeCrossesBothBoardsThenListsThenJudges)
{
    game.state.win_limit = 0;                              // any line ends the game
    set_crossed(game.state, Side::pc, {1, 2, 3, 4});       // row 0 waits for cell 0
    set_crossed(game.state, Side::player, {4, 9, 14, 19}); // column 4 waits for cell 24
    pc_take(game, 0);                                      // "25": player's cell 24

    // Guards the slice of eight events and the look at events[8] below.
    ASSERT_GE(view.events.size(), 9u);
    const Events crossing(view.events.begin(), view.events.begin() + 8);
    const Events expected = {
        "colour C0 red", "bold C0 off", "cover 0 red", "score C=1",
        "colour P24 red", "bold P24 off", "score P=1",
        "list C+25",
    };
    EXPECT_EQ(crossing, expected);
    // Both scores are on the labels before the judging: a draw on the computer's call.
    EXPECT_EQ(view.events[8].rfind("taunt ", 0), 0u) << view.events[8];
    ASSERT_EQ(view.taunts.size(), 1u);
    // One line each with a limit of 0 is a draw, and after the computer's call a draw is remark 4.
    EXPECT_EQ(view.taunts[0], 4);
    EXPECT_EQ(std::count(view.events.begin(), view.events.end(), "pc_move"), 0) << "the computer does not reply to itself";
    EXPECT_TRUE(view.list(Side::player).empty());
}

TEST_F(Crossing, CrossedOrBlockedCellsIgnoreThePick)
{
    set_crossed(game.state, Side::player, {7});
    player_pick(game, 7);
    EXPECT_TRUE(view.events.empty());

    // A blocked (or frozen) board: every player's flag is 1.
    for (int i = 0; i < kCells; ++i) game.state.crossed_at(i, Side::player) = 1;
    // Copied after the flags are set, so the comparison shows that the 25 picks changed none of
    // them.
    const GameState before = game.state;
    for (int i = 0; i < kCells; ++i) player_pick(game, i);
    EXPECT_TRUE(view.events.empty()) << "no painting, listing, judging or reply";
    EXPECT_EQ(game.state.crossed, before.crossed);

    // The computer's own flag guards its take in the same way.
    set_crossed(game.state, Side::pc, {3});
    pc_take(game, 3);
    EXPECT_TRUE(view.events.empty());
}

TEST_F(Crossing, SecondPickOnTheSameCellChangesNothing)
{
    player_pick(game, 12);
    // The first pick must have its effects; the second may add nothing to this record.
    const Events after_first = view.events;
    player_pick(game, 12);
    EXPECT_EQ(view.events, after_first);
    EXPECT_EQ(view.list(Side::player).size(), 1u);
}

TEST_F(Crossing, PartnerIsTheFirstCellWithTheSameNumber)
{
    // Other numbers and blanks are not the number; of two copies the lower cell wins.
    testing::Board pc_board{};
    // 15 and 25 contain the digit 5 and stand before the real match, so a comparison of partial
    // text would stop at cell 0 or 3 instead of 7.
    pc_board[0] = 15;
    pc_board[3] = 25;
    pc_board[7] = 5;
    pc_board[9] = 5;
    testing::lay_out(game, view, Side::pc, pc_board);
    // Cell 7 is crossed and its copy in cell 9 is left alone. No line is complete, so no score
    // event appears.
    player_pick(game, 4);
    const Events expected = {
        "colour P4 red", "bold P4 off", "colour C7 red", "bold C7 off", "cover 7 red", "list P+5", "pc_move",
    };
    EXPECT_EQ(view.events, expected);

    view.events.clear();
    testing::Board player_board = testing::in_order();
    player_board[2] = 25;  // now "25" is on player's cells 2 and 24
    testing::lay_out(game, view, Side::player, player_board);
    pc_board[10] = 25;
    testing::lay_out(game, view, Side::pc, pc_board);
    // The search now runs on the player's board, where "25" in cell 2 is met before the one in
    // cell 24.
    pc_take(game, 10);
    EXPECT_EQ(game.state.crossed_at(2, Side::player), 1);
    EXPECT_EQ(game.state.crossed_at(24, Side::player), 0);
}

// A number absent from the other board crosses nothing there, but the call still counts: it is
// listed, and the player's call still brings the reply.
TEST_F(Crossing, MissingPartnerStillListsAndJudges)
{
    testing::Board reversed{};
    for (int i = 0; i < kCells; ++i) reversed[i] = static_cast<Byte>(kCells - i);
    reversed[20] = 0;  // "5" is not on the computer's board
    testing::lay_out(game, view, Side::pc, reversed);
    player_pick(game, 4);
    const Events expected = {"colour P4 red", "bold P4 off", "list P+5", "pc_move"};
    EXPECT_EQ(view.events, expected);
    for (int i = 0; i < kCells; ++i) EXPECT_EQ(game.state.crossed_at(i, Side::pc), 0);

    view.events.clear();
    testing::Board player_board = testing::in_order();
    player_board[0] = 0;  // "1" is not on the player's board
    testing::lay_out(game, view, Side::player, player_board);
    // Cell 24 holds "1". The events end with the list entry, since a take by the computer asks for
    // no reply.
    pc_take(game, 24);
    const Events expected_pc = {"colour C24 red", "bold C24 off", "cover 24 red", "list C+1"};
    EXPECT_EQ(view.events, expected_pc);
}

TEST_F(Crossing, PartnerIsRecrossedWithoutGuardButNotRecounted)
{
    // The computer's cell for "5" is already crossed and its column counted.
    set_crossed(game.state, Side::pc, {0, 5, 10, 15, 20});
    // Marks the full column as already counted; without this the pick would find a complete line
    // that is new to the score.
    game.state.line_done_at(1, Side::pc) = 1;
    testing::lay_out_score(game, view, Side::pc, 1);
    view.events.clear();

    // The partner is painted again although its flag was set, but no "score C" event follows and
    // the score stays at 1.
    player_pick(game, 4);
    const Events expected = {
        "colour P4 red", "bold P4 off", "colour C20 red", "bold C20 off", "cover 20 red", "list P+5", "pc_move",
    };
    EXPECT_EQ(view.events, expected);
    EXPECT_EQ(view.score(Side::pc), "1");
    EXPECT_EQ(game.state.score(Side::pc), 1);
}

// Only the computer's cells have covers, so the same cell number gives three events for the
// computer and two for the player.
TEST_F(Crossing, PaintingTheComputersCellTurnsItsCoverRed)
{
    paint_crossed(game, 6, Side::pc);
    paint_crossed(game, 6, Side::player);
    const Events expected = {"colour C6 red", "bold C6 off", "cover 6 red", "colour P6 red", "bold P6 off"};
    EXPECT_EQ(view.events, expected);
    EXPECT_EQ(game.state.crossed_at(6, Side::pc), 0) << "painting alone sets no flag";
}

}  // namespace
}  // namespace ravlo
