// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The whole engine of one program run: the game table and the computer, wired together.

#include "core/game.h"
#include "opponent/pc_strategy.h"

namespace ravlo {

class Engine {
public:
    Engine(BoardView& view, RandomSource& random) : game(view, random), pc(game)
    {
        game.set_pc_move([this] { pc.pc_move(); });
    }
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Game game;
    PcStrategy pc;
};

}  // namespace ravlo
