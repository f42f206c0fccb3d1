// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The words of the computer's six closing remarks (the engine names them by number).

#include <QString>

namespace ravlo {

// The message box's title and text for remark 1 to 6: 1-3 after the player's
// deciding call, 4-6 after the computer's; in each, a draw, the player ahead, the computer ahead.
QString remark_title(int remark);
QString remark_text(int remark);

}  // namespace ravlo
