// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/number_text.h"

namespace ravlo {

// Turns numbers into screen text; zero is blank as a caption but "0" as a score.
std::string number_text(int value)
{
    return std::to_string(value);
}

std::string number_caption(Byte number)
{
    return number == 0 ? std::string() : number_text(number);
}

}  // namespace ravlo
