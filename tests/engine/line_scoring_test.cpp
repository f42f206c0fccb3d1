// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/line_scoring.h"
#include "core/line_table.h"
#include "support/board_checks.h"
#include "support/recording_board_view.h"

namespace ravlo {
namespace {

using testing::raised_line_flags;
using testing::set_crossed;

// Scores lines on a bare game with no dealing and no computer. The tests raise crossed flags
// directly, which scores nothing, and then run a check. The result is read from the score label,
// the line flags in the state and the order of events.
class LineScoring : public ::testing::Test {
protected:
    // Crosses one cell the way a call does: flag first, then the lines through it.
    void cross(int cell, Side side)
    {
        // The check counts raised flags, so the flag must be up first. Otherwise the fifth cell
        // would find only four crossed and the line would be missed.
        game.state.crossed_at(cell, side) = 1;
        check_lines_through(game, cell, side);
    }

    testing::RecordingBoardView view;
    testing::ScriptedRandomSource random;
    Game game{view, random};
};

TEST_F(LineScoring, EveryLineCountsOnceOnItsFifthCellOnEitherSide)
{
    for (Side side : kSides) {
        for (int line = 1; line <= kLines; ++line) {
            SCOPED_TRACE(::testing::Message() << "side " << static_cast<int>(side) << ", line " << line);
            game.state = GameState{};
            // The fresh state does not reach the view, so the label still shows the previous
            // round's score until it is set back here.
            testing::lay_out_score(game, view, side, 0);
            // Lines are numbered from 1 and the table from 0.
            const auto& cells = kLineTable[line - 1].cells;
            // Crossing the cells in reverse walking order: the fifth check is not the first cell's.
            for (int k = 4; k >= 1; --k) cross(cells[k], side);
            EXPECT_EQ(view.score(side), "0") << "four crossed cells are no line";
            cross(cells[0], side);
            EXPECT_EQ(view.score(side), "1");
            // Two different lines share at most one cell, so five cells crossed along one line can
            // complete no other.
            for (int other = 1; other <= kLines; ++other) {
                EXPECT_EQ(game.state.line_done_at(other, side), other == line ? 1 : 0) << "line flag " << other;
            }
        }
    }
}

TEST_F(LineScoring, ScoresOnlyTheSideWhoseBoardWasCrossed)
{
    // Both boards have the row complete, but a line counts only when it is checked. The player's
    // full row therefore stays at 0 and unflagged.
    set_crossed(game.state, Side::player, {0, 1, 2, 3, 4});
    set_crossed(game.state, Side::pc, {0, 1, 2, 3, 4});
    check_lines_through(game, 4, Side::pc);
    EXPECT_EQ(view.score(Side::pc), "1");
    EXPECT_EQ(view.score(Side::player), "0");
    EXPECT_EQ(raised_line_flags(game.state, Side::player), 0);
}

TEST_F(LineScoring, CentreCellCanCompleteFourLinesAtOnce)
{
    // Lines 3, 8, 11 and 12 all meet at cell 12; everything else on them is crossed.
    set_crossed(game.state, Side::player, {2, 7, 17, 22, 10, 11, 13, 14, 0, 6, 18, 24, 4, 8, 16, 20});
    // The 16 flags set above have not been scored, so all four lines are still open and this one
    // cell completes them together.
    cross(12, Side::player);
    EXPECT_EQ(view.score(Side::player), "4");
    for (int line : {3, 8, 11, 12}) EXPECT_EQ(game.state.line_done_at(line, Side::player), 1) << line;
    EXPECT_EQ(raised_line_flags(game.state, Side::player), 4);
    // Each line is read, raised by one and written back in turn.
    const std::vector<std::string> expected = {"score P=1", "score P=2", "score P=3", "score P=4"};
    // Comparing the whole log rules out a single write of the sum as well as a repeated one.
    EXPECT_EQ(view.events, expected);
}

TEST_F(LineScoring, RowAndColumnTogetherRaiseByTwo)
{
    // Row 15 to 19 and column 3, 8, 13, 18, 23 lack only cell 18. That cell also lies on a
    // diagonal, but cells 0, 6, 12 and 24 are open there, so no third line is added.
    set_crossed(game.state, Side::pc, {15, 16, 17, 19, 3, 8, 13, 23});
    cross(18, Side::pc);
    EXPECT_EQ(view.score(Side::pc), "2");
}

TEST_F(LineScoring, CountedLineIsNeverCountedAgain)
{
    set_crossed(game.state, Side::player, {5, 6, 7, 8});
    cross(9, Side::player);
    ASSERT_EQ(view.score(Side::player), "1");
    // Crossing cells of the line once more, and checking all of them, leaves the score.
    for (int cell : {5, 6, 7, 8, 9}) cross(cell, Side::player);
    // All five cells are still crossed here, so only the raised line flag keeps the row from being
    // counted a second time.
    for (int line = 1; line <= kLines; ++line) check_line(game, line, Side::player);
    EXPECT_EQ(view.score(Side::player), "1");
}

TEST_F(LineScoring, ScoreIsRaisedFromWhatItWas)
{
    // A line adds one to the score as it stands, and the label shows the sum.
    testing::lay_out_score(game, view, Side::player, 9);
    // Raises flags without checking, so the score is still 9 when check_line adds the line. The
    // step to 10 also covers a label with two digits.
    set_crossed(game.state, Side::player, {0, 1, 2, 3, 4});
    check_line(game, 6, Side::player);
    EXPECT_EQ(game.state.score(Side::player), 10);
    EXPECT_EQ(view.score(Side::player), "10");
}

TEST(CrossedInLine, CountsTheCrossedCellsOfOneLineOnOneSide)
{
    GameState state;
    testing::set_crossed(state, Side::pc, {4, 8, 12, 3});
    testing::set_crossed(state, Side::player, {16, 20});
    EXPECT_EQ(crossed_in_line(state, 12, Side::pc), 3);
    EXPECT_EQ(crossed_in_line(state, 12, Side::player), 2);
    EXPECT_EQ(crossed_in_line(state, 6, Side::pc), 2);
    EXPECT_EQ(crossed_in_line(state, 1, Side::pc), 0);
}

TEST_F(LineScoring, LabelIsWrittenBeforeTheLineIsFlagged)
{
    // Starts at -1, so that a label that was never written is not mistaken for a flag that was
    // still 0.
    int flag_when_written = -1;
    view.on_event = [&](const std::string& event) {
        // Runs while the label is being written, the only moment at which the order of the two
        // steps can be seen.
        if (event == "score C=1") flag_when_written = game.state.line_done_at(11, Side::pc);
    };
    set_crossed(game.state, Side::pc, {0, 6, 12, 18, 24});
    check_line(game, 11, Side::pc);
    EXPECT_EQ(flag_when_written, 0);
    EXPECT_EQ(game.state.line_done_at(11, Side::pc), 1);
}

TEST_F(LineScoring, FreezingCrossesEverythingButLeavesScores)
{
    set_crossed(game.state, Side::player, {0, 1, 2, 3});
    cross(4, Side::player);
    view.events.clear();
    // A copy, since the freeze works on the state itself and a reference would compare the flags
    // with themselves.
    const auto line_done = game.state.line_done;

    freeze_boards(game.state);

    // Every line is now fully crossed on both boards. The scores still stand because no line check
    // follows the freeze.
    for (int flag : game.state.crossed) EXPECT_EQ(flag, 1);
    EXPECT_EQ(game.state.line_done, line_done);
    EXPECT_EQ(view.score(Side::player), "1");
    EXPECT_EQ(view.score(Side::pc), "0");
    EXPECT_TRUE(view.events.empty()) << "freezing touches no control";
}

}  // namespace
}  // namespace ravlo
