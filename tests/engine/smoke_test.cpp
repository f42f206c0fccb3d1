/*
 * Plays one whole game on the real random source, calling the player's cells in order; picks
 * continue after the game is decided, yet exactly one taunt may appear.
 */
#include <gtest/gtest.h>

#include "setup/engine.h"
#include "setup/new_game_start.h"
#include "setup/reset_boards.h"
#include "core/crossing.h"
#include "support/memory_board_view.h"

namespace ravlo {
namespace {

TEST(Smoke, RandomGameEndsWithOneTaunt)
{
    testing::MemoryBoardView view;
    ClockRandomSource random;
    Engine engine(view, random);
    engine.game.state.win_limit = 4;
    reset_boards(engine.game, ResetCaller::dialog_activation);
    random_deal(engine, true);
    for (int cell = 0; cell < kCells; ++cell) player_pick(engine.game, cell);
    EXPECT_EQ(view.taunts.size(), 1u);
}

}  // namespace
}  // namespace ravlo
