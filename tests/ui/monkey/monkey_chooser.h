// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The monkey's choice of the next input: among the inputs a user could give
// right now to the window in front, weighted so that games get played to the
// end, with now and then an input to the main window behind a modal one.

#include <QString>
#include <QWidget>

#include <cstdint>
#include <random>
#include <vector>

#include "monkey/game_snapshot.h"
#include "monkey/monkey_world.h"

namespace ravlo::monkey {

class Chooser {
public:
    Chooser(World& world, std::uint64_t seed);

    // `hand_numbers`: how many numbers the hand-entry dialog holds now.
    Event next(WindowRole front, const GameSnapshot& shot, int hand_numbers);

private:
    Event on_main(const GameSnapshot& shot);
    Event on_new_game();
    Event on_hand_entry(int hand_numbers);
    Event on_info(WindowRole role);
    Event on_taunt();
    Event on_popup();
    Event blocked_probe();

    // A press in the middle of `control` (which must lie in `role`'s window).
    Event press_on(WindowRole role, QWidget* control, int button = Qt::LeftButton);
    // An assistive technology's action on `control`: 1 press, 2 undo (hand entry).
    Event assist(WindowRole role, QWidget* control, int action = 1);
    // A press at a random point of the window.
    Event press_anywhere(WindowRole role);
    Event key(WindowRole role, int key, int modifiers = 0);
    Event any_key(WindowRole role);
    Event menu(const char* item);
    Event close(WindowRole role);
    QString random_text();
    int random_button();
    int random_modifiers();

    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    template <typename T>
    const T& one_of(const std::vector<T>& items) { return items[below(int(items.size()))]; }
    // The controls of `window` a user can reach: shown, inside the window and on top at their middle.
    std::vector<QWidget*> reachable(QWidget* window);

    World& world_;
    std::mt19937_64 rng_;
    bool magic_plan_ = false;  // fill the hand-entry board with the magic arrangement
};

}  // namespace ravlo::monkey
