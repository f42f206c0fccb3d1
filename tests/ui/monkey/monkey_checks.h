// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules that must hold after every input, whatever the input was, and what
// each input may change. check() runs at the start of every monkey step, that
// is after the previous input and everything it set off, inside whatever
// window's loop is current.

#include <QString>

#include <vector>

#include "monkey/game_snapshot.h"
#include "monkey/monkey_world.h"

namespace ravlo::monkey {

class Checker {
public:
    explicit Checker(World& world);

    // Before `event` goes out with `front` in front: notes what it may change.
    void before(const Event& event, WindowRole front);

    // The first rule broken now, as "kind: details", or an empty string.
    // `open_deliveries` counts the inputs whose delivery has not returned yet
    // (each waits in a window's loop).
    QString check(int open_deliveries);

    // The main window as the last check saw it.
    const GameSnapshot& last() const { return last_; }
    // Numbers now placed in the hand-entry dialog, as the last check counted them.
    int hand_numbers() const { return hand_count_; }

    int games_started() const { return games_started_; }
    int games_ended() const { return games_ended_; }

private:
    // How the lists changed since the last check.
    QString check_lists(const GameSnapshot& now) const;
    QString check_covers_and_taunts(const GameSnapshot& now);
    QString check_taunt_box(const GameSnapshot& now) const;
    QString check_effect(const GameSnapshot& now) const;
    QString check_hand_entry();

    // What the last input was allowed to do.
    struct Expectation {
        bool set = false;
        bool unchanged = false;         // nothing of the game may change
        bool blocked_probe = false;     // sent to the main window behind a modal one
        WindowRole front = WindowRole::main;
        QString picked;                 // a player's pick of this number
        std::vector<int> hand_counts;   // the numbers the hand entry may hold afterwards
        int placed_at = -1;             // the cell that must hold the placed number
        GameSnapshot before;
    };

    World& world_;
    GameSnapshot last_;
    bool started_ = false;
    Expectation expect_;
    bool taunt_open_ = false;
    int taunts_in_game_ = 0;
    int games_started_ = 0;
    int games_ended_ = 0;
    bool hand_visible_ = false;
    int hand_count_ = 0;
};

}  // namespace ravlo::monkey
