// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/number_text.h"

namespace ravlo {

int read_number(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // Saturate rather than overflow: a label can hold any text.
    constexpr long long kCap = 1'000'000'000;
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        if (value < kCap) value = value * 10 + (text[i] - '0');
    }
    if (value > kCap) value = kCap;
    return static_cast<int>(negative ? -value : value);
}

std::string number_text(int value)
{
    return std::to_string(value);
}

}  // namespace ravlo
