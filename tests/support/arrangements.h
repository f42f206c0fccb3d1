// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Hand-placed boards the tests share: the number on each cell, in reading order.

#include <array>

namespace ravlo::testing {

using Arrangement = std::array<int, 25>;

inline constexpr Arrangement kReadingOrder = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                                              14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25};
// Every row, column and diagonal adds up to 65.
inline constexpr Arrangement kMagic = {17, 24, 1, 8, 15, 23, 5, 7, 14, 16, 4, 6, 13,
                                       20, 22, 10, 12, 19, 21, 3, 11, 18, 25, 2, 9};
// kMagic with 24 and 1 exchanged: rows and diagonals still 65, columns 2 and 3 not.
inline constexpr Arrangement kMagicRowsAndDiagonals = {17, 1, 24, 8, 15, 23, 5, 7, 14, 16, 4, 6, 13,
                                                       20, 22, 10, 12, 19, 21, 3, 11, 18, 25, 2, 9};

}  // namespace ravlo::testing
