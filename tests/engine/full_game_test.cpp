// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "core/crossing.h"
#include "core/number_text.h"
#include "setup/hand_entry.h"
#include "setup/hand_placed_start.h"
#include "setup/new_game_start.h"
#include "setup/reset_boards.h"
#include "support/board_checks.h"
#include "support/memory_hand_entry_view.h"
#include "support/recording_board_view.h"

namespace ravlo {
namespace {

using testing::holds_one_to_25;
using testing::raised_line_flags;

// Whole games against the real computer and the real generator, with a player
// who clicks at random (now and then on cells that are already crossed).
class FullGame : public ::testing::Test {
protected:
    // The hook is set in the constructor body, when all members below already exist. It captures
    // the fixture, and through it each listed number triggers the full set of checks while the
    // engine is still inside the call.
    FullGame()
    {
        view.on_event = [this](const std::string& event) {
            // "list " is five characters long, so event[5] is the letter that names the side. P
            // means the player, and anything else counts as the computer.
            if (event.rfind("list ", 0) == 0) after_call(event[5] == 'P' ? Side::player : Side::pc);
        };
    }

    // Every call ends by listing its number, just before it is judged.
    void after_call(Side caller)
    {
        // Runs on through all the games of the test and is used only to say in a failure message
        // which call went wrong.
        ++calls;
        // Has to be stored before judging starts: when a pick returns, this side is the one whose
        // call decided the game, and the expected taunt depends on it.
        last_caller = caller;
        const GameState& state = engine.game.state;
        ASSERT_TRUE(testing::view_shows_state(view, state)) << "after call " << calls;
        for (Side side : kSides) {
            // Recounts the score from the line flags, so a line that was flagged but not added, or
            // added twice, shows up at the very call that caused it.
            ASSERT_EQ(state.score(side), raised_line_flags(state, side)) << "after call " << calls;
            ASSERT_TRUE(holds_one_to_25(view, side));
        }
        // A number is crossed on both boards at once.
        std::array<int, kCells + 1> pc_cell_of{};
        // Inverts the computer's board, from number to cell. The array has one slot more than
        // there are cells, so that 25 is a valid index; slot 0 stays unused. The check above has
        // shown that each number occurs once.
        for (int j = 0; j < kCells; ++j) pc_cell_of[state.number_at(j, Side::pc)] = j;
        for (int i = 0; i < kCells; ++i) {
            const int number = state.number_at(i, Side::player);
            ASSERT_EQ(state.crossed_at(i, Side::player), state.crossed_at(pc_cell_of[number], Side::pc)) << "number " << number;
        }
        // Counting the first kCells flags is enough, because the loop above has just shown that
        // both boards agree number by number. Each call crosses one new number and adds one list
        // entry, so the count must equal both lists together.
        const int crossed = static_cast<int>(std::count(state.crossed.begin(), state.crossed.begin() + kCells, 1));
        ASSERT_EQ(crossed, static_cast<int>(view.list(Side::player).size() + view.list(Side::pc).size()));
        ASSERT_TRUE(view.taunts.size() == taunts_before_game) << "no call after the end of a game";
    }

    // The assertions in here leave only this helper, so the caller has to look at HasFatalFailure
    // before it plays on.
    void start_game(std::mt19937& rng, bool pc_starts)
    {
        if (rng() % 3 == 0) {
            // Hand-placed: the numbers go down in a random order of cells.
            testing::MemoryHandEntryView entry_view;
            HandEntry entry(entry_view);
            entry.reset_hand_entry();
            std::vector<int> order(kCells);
            for (int i = 0; i < kCells; ++i) order[i] = i;
            std::shuffle(order.begin(), order.end(), rng);
            // The k-th press puts down the number k + 1, so shuffling the cells shuffles the
            // arrangement: with order[0] = 7 the number 1 lands on cell 7.
            for (int cell : order) entry.place_number(cell);
            ASSERT_TRUE(entry_view.start_enabled);
            for (int i = 0; i < kCells; ++i) {
                ASSERT_EQ(entry_view.cells[i].caption, number_text(entry.placed()[i])) << "the dialog shows the arrangement";
            }
            // The player's numbers must lie on the board before the start, which deals only the
            // computer's side. This step may also raise magic_board, which play_to_the_end then
            // takes into account.
            place_hand_numbers(engine.game, entry.placed());
            start_hand_placed_game(engine, pc_starts);
        } else {
            random_deal(engine, pc_starts);
        }
    }

    // Plays until the game ends; then checks how it ended.
    void play_to_the_end(std::mt19937& rng, bool pc_opened)
    {
        const GameState& state = engine.game.state;
        const bool magic = state.magic_board == 1;
        // The loop runs until a taunt is added. The click limit turns a game that is never decided
        // into a failure instead of a hang.
        for (int clicks = 0; view.taunts.size() == taunts_before_game; ++clicks) {
            ASSERT_LT(clicks, 1000) << "the game never ended";
            int cell = static_cast<int>(rng() % kCells);
            // Four clicks in five walk on from the drawn cell to the next uncrossed one, wrapping
            // from 24 to 0. The walk needs one uncrossed cell to stop. The fifth click is left
            // where it fell and may hit a crossed cell.
            if (rng() % 5 != 0) {
                while (state.crossed_at(cell, Side::player) == 1) cell = (cell + 1) % kCells;
            }
            // Both sizes are taken before the click, because player_pick returns only after the
            // judging and the computer's reply, when both lists may have grown.
            const std::size_t player_calls = view.list(Side::player).size();
            const std::size_t pc_calls = view.list(Side::pc).size();
            // Read before the pick, which itself crosses an uncrossed cell.
            const bool was_crossed = state.crossed_at(cell, Side::player) == 1;
            player_pick(engine.game, cell);
            if (was_crossed) {
                ASSERT_EQ(view.list(Side::player).size(), player_calls);
                ASSERT_EQ(view.list(Side::pc).size(), pc_calls);
                continue;
            }
            ASSERT_EQ(view.list(Side::player).size(), player_calls + 1);
            // A taunt alone does not tell who ended the game. If the computer's reply decided it,
            // last_caller is pc and that reply is in the list.
            const bool ended_on_players_call = view.taunts.size() > taunts_before_game && last_caller == Side::player;
            // The condition groups as (magic || ended_on_players_call) ? 0 : 1. The computer stays
            // silent on a magic board and after a deciding call by the player, and otherwise
            // replies exactly once.
            const std::size_t replies = magic || ended_on_players_call ? 0 : 1;
            ASSERT_EQ(view.list(Side::pc).size(), pc_calls + replies);
        }

        ASSERT_EQ(view.taunts.size(), taunts_before_game + 1) << "exactly one taunt";
        ASSERT_TRUE(testing::view_shows_state(view, state));
        const int p = state.score(Side::player);
        const int c = state.score(Side::pc);
        ASSERT_TRUE(p > state.win_limit || c > state.win_limit);
        // 0 is a draw, 1 the player ahead, 2 the computer ahead. With 5 to 7 on the computer's
        // call the outcome is 2, and the taunt below must be 4 + 2 = 6.
        const int outcome = p == c ? 0 : p > c ? 1 : 2;
        EXPECT_EQ(view.taunts.back(), (last_caller == Side::player ? 1 : 4) + outcome);
        // Covers both boards, so numbers that nobody called are crossed as well. The score checks
        // below show that lines completed this way are not counted.
        for (Byte flag : state.crossed) ASSERT_EQ(flag, 1);
        for (const auto& cover : view.covers) ASSERT_FALSE(cover.visible);
        ASSERT_EQ(p, raised_line_flags(state, Side::player)) << "freezing leaves the scores";
        ASSERT_EQ(c, raised_line_flags(state, Side::pc));
        if (!magic) {
            // An opening call adds an entry to the computer's list but is not counted as a turn,
            // so it enters only the list equation.
            const std::size_t opening = pc_opened ? 1 : 0;
            // The computer had one turn per player's call, the deciding one included.
            EXPECT_EQ(state.pc_turn_count, view.list(Side::player).size());
            // Example: the computer opened and the player's eighth call decided the game. The
            // computer has 1 + 7 = 8 entries, and 8 + 1 equals 8 + 1.
            EXPECT_EQ(view.list(Side::pc).size() + (last_caller == Side::player ? 1 : 0),
                      view.list(Side::player).size() + opening);
        }

        // The frozen boards ignore every click.
        const auto lists = view.lists;
        // Tries every cell against the copy of the lists taken above, so a single accepted click
        // would make them differ.
        for (int cell = 0; cell < kCells; ++cell) player_pick(engine.game, cell);
        EXPECT_EQ(view.lists, lists);
        EXPECT_EQ(view.taunts.size(), taunts_before_game + 1);
        // Moves the baseline for the next game. It must come last, since the checks above and
        // those in after_call measure against the old value.
        taunts_before_game = view.taunts.size();
    }

    // Declared before the engine, which is built from the view and the random source and so must
    // be constructed after them and destroyed before them.
    testing::RecordingBoardView view;
    ClockRandomSource random;
    Engine engine{view, random};
    // The view collects the taunts of all games, so the end of a game is seen as growth beyond
    // this count, not as a list that is no longer empty.
    std::size_t taunts_before_game = 0;
    int calls = 0;
    Side last_caller = Side::player;
};

TEST_F(FullGame, RandomPlayersAgainstTheComputer)
{
    for (unsigned seed = 1; seed <= 300; ++seed) {
        SCOPED_TRACE(::testing::Message() << "seed " << seed);
        // The seed fixes the starts, targets, hand placements and clicks. The engine draws from
        // its own random source, so a seed alone need not repeat a game move for move.
        std::mt19937 rng(seed);
        const bool pc_starts = rng() % 2 == 0;
        GameState& state = engine.game.state;
        // Neither a reset nor a new deal clears this flag, so one magic board would otherwise
        // silence the computer for all later seeds.
        state.magic_board = 0;

        // A new game from the dialog, then the same board again from the restart command.
        reset_boards(engine.game, ResetCaller::new_game_command);
        reset_boards(engine.game, ResetCaller::dialog_activation);
        clear_called_lists(engine.game);
        // Gives targets from 3 to 7.
        set_target(state, static_cast<int>(3 + rng() % 5));
        start_game(rng, pc_starts);
        if (HasFatalFailure()) return;
        show_names(engine.game, "Player", "Computer");
        play_to_the_end(rng, pc_starts);
        if (HasFatalFailure()) return;

        // Taken before the restart, which has to keep the player's numbers while it lifts the
        // freeze.
        const auto players_board = testing::captions(view, Side::player);
        ASSERT_TRUE(reset_boards(engine.game, ResetCaller::restart_command));
        EXPECT_EQ(testing::captions(view, Side::player), players_board);
        EXPECT_TRUE(view.list(Side::pc).empty()) << "after a restart the player calls first";
        // Passes false whatever pc_starts was, because the restarted game has no opening call by
        // the computer to allow for.
        play_to_the_end(rng, false);
        if (HasFatalFailure()) return;
        // Only the event log is emptied between seeds. The taunts must stay, since the totals
        // below count them over the whole run.
        view.events.clear();
    }
    // Two games for each of 300 seeds, with one taunt each.
    EXPECT_EQ(view.taunts.size(), 600u);
    std::map<int, int> cases;
    for (int remark : view.taunts) ++cases[remark];
    // Each of the six endings comes up about 15 times or more in 600 games.
    EXPECT_EQ(cases.size(), 6u);
}

}  // namespace
}  // namespace ravlo
