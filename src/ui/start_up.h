// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Start-up: what runs before the first window opens, and Main itself.

class QApplication;

namespace ravlo {

// Application-wide settings shared by the game and every tool that shows its
// windows: names, icon, desktop id, the Ming font substitution.
void prepare_application(QApplication& app);

// Sets the start-up game state, shows the main window, then the new-game dialog
// modally; returns when that dialog has been hidden or closed. The event loop runs on afterwards.
void Main();

}  // namespace ravlo
