// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/crossing.h"
#include "setup/new_game_start.h"
#include "setup/reset_boards.h"
#include "support/board_checks.h"
#include "support/recording_board_view.h"

namespace ravlo {
namespace {

using testing::captions;
using testing::holds_one_to_25;
using testing::numbers;
using testing::ScriptedRandomSource;

// The rows fold upper case before comparing, but neither trim, cut at a NUL nor fold accented
// letters. Names with an embedded NUL are built with an explicit length, since a plain literal
// would stop at the NUL.
TEST(NameCode, LowerCasedExactEquality)
{
    EXPECT_EQ(kNameCode, "vantrel");
    struct Row {
        std::string name;
        bool is_code;
    };
    const Row rows[] = {
        {"vantrel", true},
        {"Vantrel", true},
        {"VANTREL", true},
        {"vAnTrEl", true},
        {" vantrel", false},            // no trimming
        {"vantrel ", false},
        {"vantrels", false},            // one more character
        {"vantre", false},
        {"", false},
        {"Player", false},
        {std::string("vantrel\0", 8), false},  // an embedded NUL is a character too
        {std::string("van\0rel", 7), false},
        {"vantr\xC3\xA9l", false},      // an accented letter is another letter
        {"VANTRE\xC5\x81", false},      // and so is a stroked L, in either case
    };
    for (const Row& row : rows) EXPECT_EQ(is_name_code(row.name), row.is_code) << '"' << row.name << '"';
}

TEST(Target, WinLimitIsTheTargetMinusOne)
{
    GameState state;
    // Pairs of the target shown to the player and the stored limit: a target of 5 lines is kept as
    // 4.
    const std::pair<int, int> rows[] = {{3, 2}, {4, 3}, {5, 4}, {6, 5}, {7, 6}};
    for (const auto& [lines, limit] : rows) {
        set_target(state, lines);
        EXPECT_EQ(state.win_limit, limit) << lines;
    }
}

// Starts each test from the state the dialog's activation leaves: boards reset, the player's cells
// blocked, and a target of 5 lines.
class NewGameStart : public ::testing::Test {
protected:
    NewGameStart()
    {
        engine.game.state.win_limit = 4;
        random.fallback = 0.5;
        reset_boards(engine.game, ResetCaller::dialog_activation);
        // The reset above reseeds and draws for its own shuffle and records view events. Both logs
        // are emptied so that the tests see only what they trigger themselves.
        random.trace.clear();
        view.events.clear();
    }

    // Partner 0 for every player's step and 22 for every computer's step, then `more`.
    void script_deal(std::vector<double> more)
    {
        // Draws are consumed in pairs, the player's step and then the computer's, so the script
        // must interleave them. Whatever is in "more" is reached after 50 draws, where the opening
        // call picks its cell.
        std::vector<double> draws;
        for (int i = 0; i < kCells; ++i) {
            draws.push_back(ScriptedRandomSource::pick(0, 23));
            draws.push_back(ScriptedRandomSource::pick(22, 23));
        }
        draws.insert(draws.end(), more.begin(), more.end());
        random.script(draws);
    }

    GameState& state() { return engine.game.state; }

    testing::RecordingBoardView view;
    ScriptedRandomSource random;
    // Built from the view and the random source, so it is declared after both; members are
    // initialised in declaration order.
    Engine engine{view, random};
};

TEST_F(NewGameStart, RandomDealWithTheComputerFirstMakesItsOpeningCall)
{
    script_deal({ScriptedRandomSource::pick(22, kCells)});
    random_deal(engine, true);

    // Swapping each cell in turn with cell 0 moves every number up one place: after cells 0 to 2
    // the board starts 3, 1, 2, and at the end 25 is in front.
    EXPECT_EQ(captions(view, Side::player),
              numbers({25, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24}));
    // With partner 22, cell 0 receives 23 and cell 22 the 1, which the next swap passes to cell 1,
    // and so on. Cells 23 and 24 then receive 22 and 24, leaving 25 in cell 22.
    EXPECT_EQ(captions(view, Side::pc),
              numbers({23, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 25, 22, 24}));
    // The opening call took the computer's cell 22, which holds "25": the player's cell 0.
    EXPECT_EQ(view.list(Side::pc), std::vector<std::string>{"25"});
    EXPECT_TRUE(view.list(Side::player).empty());
    for (int i = 0; i < kCells; ++i) {
        EXPECT_EQ(state().crossed_at(i, Side::player), i == 0 ? 1 : 0) << "unblocked, but for the called number";
        EXPECT_EQ(state().crossed_at(i, Side::pc), i == 22 ? 1 : 0);
        EXPECT_EQ(view.board(Side::player)[i].colour, i == 0 ? CellColour::red : CellColour::green);
        EXPECT_EQ(view.board(Side::pc)[i].colour, i == 22 ? CellColour::red : CellColour::green);
    }
    EXPECT_EQ(state().pc_turn_count, 0) << "the opening call is not a turn";
    // One reseed covers both shuffles, with two draws per cell; the opening call adds its own
    // reseed and one draw.
    EXPECT_EQ(random.trace, "R" + std::string(2 * kCells, 'd') + "Rd");

    // So the computer's answer to the player's first call is again a random pick.
    random.trace.clear();
    // Cell 4 of the computer's board holds "4" after the scripted deal and is still uncrossed, so
    // this single draw hits and "4" joins the list.
    random.script({ScriptedRandomSource::pick(4, kCells)});
    player_pick(engine.game, 12);
    EXPECT_EQ(state().pc_turn_count, 1);
    // The first reseed belongs to the turn, the second to the random pick, which then draws once.
    EXPECT_EQ(random.trace, "RRd");
    EXPECT_EQ(view.list(Side::pc), (std::vector<std::string>{"25", "4"}));
}

TEST_F(NewGameStart, RandomDealWithThePlayerFirstWaitsForThePlayer)
{
    script_deal({});
    random_deal(engine, false);
    EXPECT_TRUE(holds_one_to_25(view, Side::player));
    EXPECT_TRUE(holds_one_to_25(view, Side::pc));
    EXPECT_TRUE(view.list(Side::pc).empty());
    // The fixture's reset had blocked the player's cells by raising their crossed flags, so this
    // also shows that the deal unblocks them.
    for (Byte flag : state().crossed) EXPECT_EQ(flag, 0);
    // No "Rd" at the end: without an opening call nothing is drawn after the shuffles.
    EXPECT_EQ(random.trace, "R" + std::string(2 * kCells, 'd'));
}

TEST_F(NewGameStart, RandomDealPaintsAndNumbersEachCellBeforeShuffling)
{
    // A previous game left its marks; the deal starts from clean cells.
    for (int i = 0; i < kCells; ++i) view.board(Side::player)[i].colour = CellColour::red;
    view.events.clear();
    script_deal({});
    random_deal(engine, false);

    std::vector<std::string> expected;
    for (int i = 0; i < kCells; ++i) {
        const std::string n = std::to_string(i);
        const std::string number = std::to_string(i + 1);
        // Six events per cell, in this order, and all six for one cell before the next cell
        // starts.
        for (const std::string& e : {"colour P" + n + " green", "colour C" + n + " green", "cover " + n + " green",
                                     "bold P" + n + " on", "caption C" + n + "=" + number, "caption P" + n + "=" + number}) {
            expected.push_back(e);
        }
    }
    // The shuffles record further events after this prefix, so the log may be longer. It must not
    // be shorter, because the comparison below reads as many events as are expected.
    ASSERT_GE(view.events.size(), expected.size());
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), view.events.begin()));
    for (const auto& cell : view.board(Side::player)) EXPECT_EQ(cell.colour, CellColour::green);
}

TEST_F(NewGameStart, ClearsListsPlayerFirst)
{
    view.lists = {std::vector<std::string>{"3"}, std::vector<std::string>{"4"}};
    clear_called_lists(engine.game);
    EXPECT_EQ(view.events, (std::vector<std::string>{"clear P", "clear C"}));
    EXPECT_TRUE(view.list(Side::player).empty());
    EXPECT_TRUE(view.list(Side::pc).empty());
}

TEST_F(NewGameStart, NamesGoIntoTheFramesAsTyped)
{
    // Spaces around a name and an empty name are kept as they are, and neither counts as the code,
    // so the covers stay visible.
    show_names(engine.game, " Ann ", "");
    EXPECT_EQ(view.frames[0], " Ann ");
    EXPECT_EQ(view.frames[1], "");
    for (const auto& cover : view.covers) EXPECT_TRUE(cover.visible);
}

TEST_F(NewGameStart, NameCodeUncoversTheComputersBoard)
{
    // The opening call takes the computer's cell 3, so one cell is already red when the covers
    // come off.
    script_deal({ScriptedRandomSource::pick(3, kCells)});
    random_deal(engine, true);
    show_names(engine.game, "VanTrel", "Computer");
    EXPECT_EQ(view.frames[0], "VanTrel");
    for (const auto& cover : view.covers) EXPECT_FALSE(cover.visible);
    // The uncovered board shows its real colours: the called cell red, the rest green.
    for (int i = 0; i < kCells; ++i) {
        EXPECT_EQ(view.board(Side::pc)[i].colour, i == 3 ? CellColour::red : CellColour::green);
    }
}

}  // namespace
}  // namespace ravlo
