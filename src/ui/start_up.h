// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Start-up: what runs before the first window opens, and the opening of a run.
// main() runs it once; tests, tools and the monkey run the same steps.

class QApplication;

namespace ravlo {

class MainWindow;

// Application-wide settings shared by the game and every tool that shows its
// windows: names, icon, desktop id, the desktop's language, the Ming font substitution.
void prepare_application(QApplication& app);

// The run's opening state (five lines win, no magic board), then the main window shown.
void show_main_window(MainWindow& window);

// show_main_window(), then the new-game start (NewGameDialog::run()); returns
// once that is over. The event loop runs on afterwards.
void start_up(MainWindow& window);

}  // namespace ravlo
