// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A fresh set of the game's windows for one monkey run, with its chance drawn
// from a seed and the program's end replaced by a counter, and the delivery of
// recorded inputs to them the way the window system delivers a user's.

#include <QPointer>

#include <cstdint>

#include "monkey/monkey_event.h"
#include "monkey/seeded_random.h"
#include "ui/main_window.h"

class QWidget;

namespace ravlo::monkey {

class World {
public:
    explicit World(std::uint64_t seed);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    MainWindow& form() const { return *form_; }

    // The window that plays `role` now, or nullptr (it may be hidden).
    QWidget* window(WindowRole role) const;
    // The window in front: an open popup menu (unless `modal_only`), else the
    // innermost visible modal window, else the main window. False when that
    // modal window is none of the game's.
    bool front(WindowRole& role, bool modal_only = false) const;

    // The program's start-up on these windows: returns once the new-game
    // dialog has been hidden or closed.
    void run_main();

    // Delivers `event` if its window is shown; false when it was not.
    bool deliver(const Event& event);

    int program_ends() const { return program_ends_; }

private:
    void press(QWidget* window, const Event& event);
    void assist(QWidget* window, const Event& event);
    void choose_menu_item(const Event& event);
    void send_key(QWidget* window, int key, Qt::KeyboardModifiers modifiers, const QString& text);

    SeededRandom random_;
    QPointer<MainWindow> form_;
    int program_ends_ = 0;
};

// The text a key sends, as a keyboard would give it.
QString key_text(int key, Qt::KeyboardModifiers modifiers);

}  // namespace ravlo::monkey
