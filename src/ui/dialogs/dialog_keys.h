// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keys of the game's windows. No key closes a window: a dialog ends only
// through its own buttons or its close box. Enter presses the focused push
// button, as Space does on every desktop; the windows have no default button,
// so Enter anywhere else presses nothing.

class QKeyEvent;
class QWidget;

namespace ravlo {

// Call from a dialog's keyPressEvent instead of QDialog's. `window` gets the
// keys that its focused control passed on.
void window_key(QWidget* window, QKeyEvent* event);

}  // namespace ravlo
