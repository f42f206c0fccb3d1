// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/crossing.h"
#include "core/number_text.h"
#include "setup/hand_placed_start.h"
#include "setup/new_game_start.h"
#include "setup/reset_boards.h"
#include "support/arrangements.h"
#include "support/board_checks.h"
#include "support/recording_board_view.h"

namespace ravlo {
namespace {

using testing::captions;
using testing::ScriptedRandomSource;

// Turns a test arrangement into the type the hand-entry functions take. The cast to Byte loses
// nothing, since the numbers lie between 1 and 25, and the cell order stays the same.
PlacedNumbers placed(const testing::Arrangement& numbers)
{
    PlacedNumbers out{};
    for (int i = 0; i < kCells; ++i) out[i] = static_cast<Byte>(numbers[i]);
    return out;
}

const PlacedNumbers kReadingOrder = placed(testing::kReadingOrder);
const PlacedNumbers kMagic = placed(testing::kMagic);
const PlacedNumbers kMagicRowsAndDiagonals = placed(testing::kMagicRowsAndDiagonals);
// kMagic with 17 and 15 exchanged: rows 65, both diagonals not.
const PlacedNumbers kRowsOnly = {15, 24, 1, 8, 17, 23, 5, 7, 14, 16, 4, 6, 13,
                                 20, 22, 10, 12, 19, 21, 3, 11, 18, 25, 2, 9};
// kMagic with 5 and 7 exchanged: rows and anti-diagonal 65, main diagonal 67.
const PlacedNumbers kMainDiagonalOff = {17, 24, 1, 8, 15, 23, 7, 5, 14, 16, 4, 6, 13,
                                        20, 22, 10, 12, 19, 21, 3, 11, 18, 25, 2, 9};
// kMagic with 14 and 16 exchanged: rows and main diagonal 65, anti-diagonal 67.
const PlacedNumbers kAntiDiagonalOff = {17, 24, 1, 8, 15, 23, 5, 7, 16, 14, 4, 6, 13,
                                        20, 22, 10, 12, 19, 21, 3, 11, 18, 25, 2, 9};
// kMagicRowsAndDiagonals turned on its side: columns and diagonals 65, rows 2 and 3 not.
const PlacedNumbers kColumnsAndDiagonals = {17, 23, 4, 10, 11, 1, 5, 6, 12, 18, 24, 7, 13,
                                            19, 25, 8, 14, 20, 21, 2, 15, 16, 22, 3, 9};

TEST(MagicTest, RowsAndBothDiagonalsMustAddUpTo65)
{
    // Each entry fails for a different reason, so a check that leaves out one of the conditions
    // lets a named case through. In reading order already the first row is wrong: 1 + 2 + 3 + 4 +
    // 5 = 15.
    const std::pair<const char*, const PlacedNumbers*> not_magic[] = {
        {"reading order", &kReadingOrder},
        {"rows only", &kRowsOnly},
        {"main diagonal off", &kMainDiagonalOff},
        {"anti-diagonal off", &kAntiDiagonalOff},
        {"columns are not what counts", &kColumnsAndDiagonals},
    };
    for (const auto& [name, numbers] : not_magic) EXPECT_FALSE(is_magic(*numbers)) << name;
    EXPECT_TRUE(is_magic(kMagic));
    EXPECT_TRUE(is_magic(kMagicRowsAndDiagonals));

    int column_1 = 0;
    // Adds up cells 1, 6, 11, 16 and 21, the second column from the left. This guards the test
    // data: if the column came to 65, the case would no longer show that columns are ignored.
    for (int row = 0; row < 5; ++row) column_1 += kMagicRowsAndDiagonals[5 * row + 1];
    EXPECT_NE(column_1, 65) << "the second arrangement really has a column off";
}

class HandPlacedStart : public ::testing::Test {
protected:
    HandPlacedStart()
    {
        engine.game.state.win_limit = 4;
        // The value for draws that no script covers. It makes the shuffle swap each cell in turn
        // with cell 0, which moves the last number to the front: 1 2 3 becomes 2 1 3 and then 3 1
        // 2.
        random.fallback = ScriptedRandomSource::pick(0, 23);
        reset_boards(engine.game, ResetCaller::dialog_activation);  // blank, blocked player's board
        // Drops what the reset itself recorded, so that the tests can compare the trace as a whole
        // and the events from index 0.
        random.trace.clear();
        view.events.clear();
    }

    GameState& state() { return engine.game.state; }

    testing::RecordingBoardView view;
    ScriptedRandomSource random;
    Engine engine{view, random};
};

TEST_F(HandPlacedStart, PlacedNumbersGoOntoThePlayersBoard)
{
    place_hand_numbers(engine.game, kRowsOnly);
    for (int i = 0; i < kCells; ++i) {
        EXPECT_EQ(view.board(Side::player)[i].caption, number_text(kRowsOnly[i]));
        // The captions have to be the first 25 events, in cell order, with nothing written before
        // or between them.
        EXPECT_EQ(view.events[i], "caption P" + std::to_string(i) + "=" + number_text(kRowsOnly[i]));
    }
    // All rows of this arrangement add up to 65, but its diagonals do not, so it must not raise
    // the flag.
    EXPECT_EQ(state().magic_board, 0);
    EXPECT_TRUE(state().dealt);
    EXPECT_TRUE(testing::view_shows_state(view, state()));

    // A magic arrangement raises the flag, and the plain one placed after it leaves the flag up.
    place_hand_numbers(engine.game, kMagicRowsAndDiagonals);
    EXPECT_EQ(state().magic_board, 1);
    place_hand_numbers(engine.game, kReadingOrder);
    EXPECT_EQ(state().magic_board, 1) << "the test never clears the flag";
}

TEST_F(HandPlacedStart, StartDealsTheComputerAndUnblocksThePlayer)
{
    place_hand_numbers(engine.game, kReadingOrder);
    // Plants a leftover red cell on the computer's board, to prove that the start repaints that
    // board and does not rely on it being green.
    view.board(Side::pc)[4].colour = CellColour::red;
    start_hand_placed_game(engine, false);

    for (int i = 0; i < kCells; ++i) {
        EXPECT_EQ(view.board(Side::player)[i].caption, number_text(i + 1)) << "the placed arrangement stays";
        EXPECT_EQ(view.board(Side::player)[i].colour, CellColour::green);
        EXPECT_TRUE(view.board(Side::player)[i].bold);
        EXPECT_EQ(view.board(Side::pc)[i].colour, CellColour::green);
        EXPECT_EQ(view.covers[i].colour, CellColour::green);
        EXPECT_EQ(state().crossed_at(i, Side::player), 0);
    }
    // "1".."25" shuffled with every partner 0: a rotation by one.
    EXPECT_EQ(captions(view, Side::pc),
              testing::numbers({25, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24}));
    // One R and then one d per cell. With the player to start, no further draw may follow, as that
    // would mean an opening call.
    EXPECT_EQ(random.trace, "R" + std::string(kCells, 'd'));
    EXPECT_TRUE(view.list(Side::pc).empty());
}

TEST_F(HandPlacedStart, ComputerFirstMakesItsOpeningCallOnTheShuffledBoard)
{
    place_hand_numbers(engine.game, kMagic);
    // The first 25 draws feed the shuffle, and the one added below picks the cell of the opening
    // call. The order matters, because the script is used up in sequence.
    std::vector<double> draws(kCells, ScriptedRandomSource::pick(0, 23));
    draws.push_back(ScriptedRandomSource::pick(0, kCells));
    random.script(draws);
    start_hand_placed_game(engine, true);

    // The computer's cell 0 holds "25" after the rotation; on the magic board "25" is cell 22.
    EXPECT_EQ(view.list(Side::pc), std::vector<std::string>{"25"});
    // The called number is crossed where each side holds it: on cell 0 of the computer's board and
    // on cell 22 of the player's, where kMagic has 25.
    EXPECT_EQ(state().crossed_at(0, Side::pc), 1);
    EXPECT_EQ(state().crossed_at(22, Side::player), 1);
    EXPECT_EQ(view.board(Side::player)[22].colour, CellColour::red);
    // The opening call does not pass through the counted turn that answers a player's call.
    EXPECT_EQ(state().pc_turn_count, 0);
    // The second Rd belongs to the opening call: one more R and a single draw after those of the
    // shuffle.
    EXPECT_EQ(random.trace, "R" + std::string(kCells, 'd') + "Rd");
}

TEST_F(HandPlacedStart, MagicBoardSilencesTheComputerForTheRestOfTheRun)
{
    place_hand_numbers(engine.game, kMagic);
    // The flag is already up here, yet the opening call goes ahead. It silences replies, not the
    // opening.
    start_hand_placed_game(engine, true);
    ASSERT_EQ(view.list(Side::pc).size(), 1u) << "the opening call is still made";

    player_pick(engine.game, 12);
    EXPECT_EQ(view.list(Side::player).size(), 1u);
    EXPECT_EQ(view.list(Side::pc).size(), 1u) << "no reply";
    // The turn is cut off before it is counted, so the counter shows the silence as well as the
    // list does.
    EXPECT_EQ(state().pc_turn_count, 0);

    // A later game, dealt at random, is just as quiet.
    reset_boards(engine.game, ResetCaller::dialog_activation);
    random_deal(engine, false);
    // Three cells of one diagonal finish no line, so the game stays open and each pick must count.
    // The computer is silent and cannot cross one of them first.
    for (int cell : {0, 6, 18}) player_pick(engine.game, cell);
    EXPECT_EQ(view.list(Side::player).size(), 3u);
    EXPECT_TRUE(view.list(Side::pc).empty());
    EXPECT_EQ(state().magic_board, 1);
}

}  // namespace
}  // namespace ravlo
