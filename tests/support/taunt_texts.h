// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The six closing remarks word for word, written out independently of the engine's own table.

#include <array>
#include <string>

namespace ravlo::testing {

struct ExpectedTaunt {
    std::string title;
    std::string text;
};

// Index case - 1: 1-3 after the player's call, 4-6 after the computer's;
// within each: draw, player ahead, computer ahead.
inline const std::array<ExpectedTaunt, 6> kExpectedTaunts = {{
    {"電腦放話 - 1", "嗯，不錯，能跟電腦玩成平手"},
    {"電腦放話 - 2", "雖然你贏了，電腦想這只是你運氣好，有膽就再來一場"},
    {"電腦放話 - 3", "笨蛋，你讓電腦贏了"},
    {"電腦放話 - 4", "電腦知道是因為你運氣好，才能跟電腦玩成平手"},
    {"電腦放話 - 5", ".....電腦居然讓你贏了....."},
    {"電腦放話 - 6", "電腦贏了，這乃是預料中事"},
}};

}  // namespace ravlo::testing
