// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Captions carry numbers as text; these two helpers are the only way between them.

#include <string>
#include <string_view>

namespace ravlo {

// The leading whole number of the text (after blanks, with an optional sign),
// 0 when the text does not start with one. Never overflows: huge values saturate.
int read_number(std::string_view text);

// Decimal text without leading zeros or spaces: 0 -> "0", 10 -> "10".
std::string number_text(int value);

}  // namespace ravlo
