// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One monkey run on a fresh set of windows: Main, then inputs one per step,
// each step fired by a timer inside whatever window's loop is current (the
// run never blocks on a window itself), the rules checked before every input.
// At the end every window still open is closed the way a user closes it.

#include <QString>

#include <cstdint>
#include <functional>
#include <map>

#include "monkey/monkey_event.h"

namespace ravlo {
class MainWindow;
}

namespace ravlo::monkey {

struct RunConfig {
    std::uint64_t seed = 1;        // the game's chance and the choice of inputs
    int events = 1000;             // inputs to choose (ignored when replaying)
    const Events* replay = nullptr;  // these inputs instead of chosen ones
    // Run before every check; a test of the monkey itself breaks the game here on purpose.
    std::function<void(MainWindow&)> sabotage;
};

struct RunResult {
    Events events;                 // every input given, in order
    int games_started = 0;
    int games_ended = 0;           // games that reached their taunt
    int program_ends = 0;          // "結束" or the main window's close box
    int deepest = 0;               // most inputs waiting in windows' loops at once
    bool magic = false;            // a magic hand-placed board silenced the computer
    QString failure;               // the first broken rule, empty if none
    std::map<QString, int> tally;  // inputs by window in front and kind
    int failed_after = -1;         // how many inputs had been given when it broke
    QString final_state;           // the main window and the game state at the end
};

RunResult run_monkey(const RunConfig& config);

}  // namespace ravlo::monkey
