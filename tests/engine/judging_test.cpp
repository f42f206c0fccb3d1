// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/judging.h"
#include "support/board_checks.h"
#include "support/recording_board_view.h"

namespace ravlo {
namespace {

// One position handed to the judge and the remark it must give. The caller is part of the case
// because equal scores lead to different remarks: 5 to 5 gives 1 after the player's call and 4
// after the computer's. win_limit is the highest score that does not yet end the game.
struct JudgingCase {
    const char* what;
    Caller caller;
    int player_score;
    int pc_score;
    int win_limit;
    int remark;  // 0: the game goes on
};

// The cases lie on both sides of the limit for either caller. Those with 9 and 10 matter because
// as text "10" sorts before "9", which would turn the winner round.
const JudgingCase kCases[] = {
    {"a score equal to the limit goes on", Caller::player, 4, 4, 4, 0},
    {"one line more ends it", Caller::player, 5, 0, 4, 2},
    {"both passed, equal: draw", Caller::player, 5, 5, 4, 1},
    {"both passed, higher wins", Caller::player, 6, 5, 4, 2},
    {"player's call, computer ahead", Caller::player, 2, 5, 4, 3},
    {"smallest target", Caller::player, 0, 3, 2, 3},
    {"compared as numbers, not texts", Caller::player, 10, 9, 4, 2},
    {"computer's call, draw", Caller::pc, 5, 5, 4, 4},
    {"computer's call, player ahead", Caller::pc, 5, 2, 4, 5},
    {"computer's call, computer ahead", Caller::pc, 3, 7, 6, 6},
    {"compared as numbers, computer", Caller::pc, 9, 10, 4, 6},
    {"largest target not yet passed", Caller::pc, 6, 6, 6, 0},
};

class Judging : public ::testing::Test {
protected:
    Judging()
    {
        // Replaces the computer's move with a mark in the event log. The tests can then see
        // whether and when the turn is handed over, without a real reply changing the boards.
        game.set_pc_move([this] { view.mark("pc_move"); });
    }

    void judge(Caller caller)
    {
        if (caller == Caller::player) {
            judge_after_player(game);
        } else {
            judge_after_pc(game);
        }
    }

    // Counts the marks since the log was last emptied, so replacing the view or clearing its
    // events starts again from zero.
    int pc_moves() const { return static_cast<int>(std::count(view.events.begin(), view.events.end(), "pc_move")); }

    testing::RecordingBoardView view;
    testing::ScriptedRandomSource random;
    Game game{view, random};
};

TEST_F(Judging, TauntCaseByCallerAndOutcome)
{
    for (const JudgingCase& c : kCases) {
        SCOPED_TRACE(c.what);
        // Assigns a fresh view into the same object. The game and the move callback refer to that
        // object and so go on working for the next case.
        view = testing::RecordingBoardView{};
        game.state = GameState{};
        // Has to follow the state reset, which would wipe the limit again.
        game.state.win_limit = static_cast<Byte>(c.win_limit);
        // One crossed cell makes the two results easy to tell apart: exactly one flag afterwards
        // if the game goes on, all of them if it was frozen.
        game.state.crossed_at(3, Side::player) = 1;
        // Sets the score in the state and on the label alike, without crossing cells, so the count
        // of crossed flags stays at one.
        testing::lay_out_score(game, view, Side::player, c.player_score);
        testing::lay_out_score(game, view, Side::pc, c.pc_score);

        judge(c.caller);

        if (c.remark == 0) {
            EXPECT_TRUE(view.taunts.empty());
            EXPECT_EQ(std::count(game.state.crossed.begin(), game.state.crossed.end(), 1), 1) << "not frozen";
            EXPECT_TRUE(view.covers[0].visible);
        } else {
            ASSERT_EQ(view.taunts.size(), 1u);
            EXPECT_EQ(view.taunts[0], c.remark);
            EXPECT_TRUE(std::all_of(game.state.crossed.begin(), game.state.crossed.end(), [](Byte f) { return f == 1; }));
            for (const auto& cover : view.covers) EXPECT_FALSE(cover.visible);
        }
        // The player's call always hands over to the computer; the computer's never does.
        EXPECT_EQ(pc_moves(), c.caller == Caller::player ? 1 : 0);
        // Judging reads the scores and never writes them.
        EXPECT_EQ(view.score(Side::player), std::to_string(c.player_score));
        // State and label are checked separately, since a judge that wrote to just one of them
        // would leave the two apart.
        EXPECT_EQ(view.score(Side::pc), std::to_string(c.pc_score));
        EXPECT_EQ(game.state.score(Side::player), c.player_score);
        EXPECT_EQ(game.state.score(Side::pc), c.pc_score);
    }
}

TEST_F(Judging, TauntComesFirstThenFreezeThenCoversThenTheComputersTurn)
{
    game.state.win_limit = 4;
    testing::lay_out_score(game, view, Side::player, 5);
    // Both variables start with the opposite of what is expected, so the test also fails if the
    // taunt callback never runs.
    bool frozen_during_taunt = true;
    bool covered_during_taunt = false;
    // Looks at the boards from inside the taunt. This is needed for the freeze, which leaves no
    // event and so cannot be placed by the log alone.
    view.on_taunt = [&](int) {
        frozen_during_taunt = game.state.crossed_at(0, Side::player) == 1;
        covered_during_taunt = view.covers[24].visible;
    };
    // Laying out the score writes to the view, and those events would otherwise stand before the
    // taunt.
    view.events.clear();

    judge_after_player(game);

    EXPECT_FALSE(frozen_during_taunt);
    EXPECT_TRUE(covered_during_taunt);
    // The expected log has 27 entries: the taunt, one hidden cover for each of the 25 cells, and
    // the computer's turn, which is handed over even though the game has ended.
    std::vector<std::string> expected = {"taunt 2"};
    for (int i = 0; i < kCells; ++i) expected.push_back("cover " + std::to_string(i) + " hidden");
    expected.push_back("pc_move");
    EXPECT_EQ(view.events, expected);
}

TEST_F(Judging, MagicBoardSilencesTheComputerButNotTheJudge)
{
    game.state.magic_board = 1;
    game.state.win_limit = 4;
    // With no score yet there is nothing to judge, so this shows the missing handover by itself.
    // The second call below then adds scores past the limit.
    judge_after_player(game);
    EXPECT_EQ(pc_moves(), 0);
    EXPECT_TRUE(view.taunts.empty());

    testing::lay_out_score(game, view, Side::player, 5);
    testing::lay_out_score(game, view, Side::pc, 5);
    judge_after_player(game);
    EXPECT_EQ(pc_moves(), 0);
    ASSERT_EQ(view.taunts.size(), 1u);
    // 5 to 5 against a limit of 4 is a draw on the player's call, hence remark 1. The flag changes
    // nothing about that.
    EXPECT_EQ(view.taunts[0], 1);
}

TEST(TauntTable, SixRemarksByCallerAndOutcome)
{
    const Caller callers[] = {Caller::player, Caller::pc};
    const Outcome outcomes[] = {Outcome::draw, Outcome::player_wins, Outcome::pc_wins};
    for (int c = 0; c < 2; ++c) {
        for (int o = 0; o < 3; ++o) {
            // The order of both arrays carries the numbering. The computer's call with the player
            // winning has c = 1 and o = 1, so 3 + 1 + 1 = 5.
            EXPECT_EQ(taunt_for(callers[c], outcomes[o]), 3 * c + o + 1);
        }
    }
}

}  // namespace
}  // namespace ravlo
