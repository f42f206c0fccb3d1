// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The six closing remarks word for word, written out independently of the engine's own table:
// the original texts, and the Simplified Chinese and English ones as translations/*.ts word them.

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

inline const std::array<ExpectedTaunt, 6> kExpectedTauntsSimplified = {{
    {"电脑喊话 - 1", "嗯，不错，能跟电脑打成平手。"},
    {"电脑喊话 - 2", "虽然你赢了，但电脑觉得这只是你运气好，有胆就再来一局！"},
    {"电脑喊话 - 3", "笨蛋，你让电脑赢了！"},
    {"电脑喊话 - 4", "电脑知道，你只是靠运气才打成平手的。"},
    {"电脑喊话 - 5", "……电脑居然让你赢了……"},
    {"电脑喊话 - 6", "电脑赢了，这本就在意料之中。"},
}};

inline const std::array<ExpectedTaunt, 6> kExpectedTauntsEnglish = {{
    {"Computer taunt #1", "Hmm, not bad: you held the computer to a draw."},
    {"Computer taunt #2", "You won, but the computer calls it luck. Play again if you dare."},
    {"Computer taunt #3", "Dummy! You handed the computer the win."},
    {"Computer taunt #4", "The computer knows you only drew by luck."},
    {"Computer taunt #5", "The computer… actually let you win…"},
    {"Computer taunt #6", "The computer won, just as expected."},
}};

}  // namespace ravlo::testing
