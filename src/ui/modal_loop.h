// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Showing a window modally in an event loop of its own, the way the game's
// dialogs wait for each other: the call returns once the window is hidden,
// closed or destroyed. Unlike QDialog::exec() it may be entered again for a
// window whose earlier loop is still waiting further down the stack.

class QWidget;

namespace ravlo {

// Shows `window` application-modal and returns when it is hidden (or destroyed).
// Returns at once if the window is hidden before the loop starts.
void run_modal(QWidget* window);

// Ends the innermost run_modal() of `window` without hiding it.
void leave_modal(QWidget* window);

}  // namespace ravlo
