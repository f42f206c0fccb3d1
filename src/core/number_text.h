// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Numbers reach the screen as decimal text.

#include <string>

#include "core/game_state.h"

namespace ravlo {

// Decimal text without leading zeros or spaces: 0 -> "0", 10 -> "10".
std::string number_text(int value);

// A cell's caption: the number's text, or empty for a blank cell (0).
std::string number_caption(Byte number);

}  // namespace ravlo
