// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "core/number_text.h"

namespace ravlo {
namespace {

TEST(NumberText, DecimalWithoutPadding)
{
    EXPECT_EQ(number_text(0), "0");
    EXPECT_EQ(number_text(1), "1");
    EXPECT_EQ(number_text(9), "9");
    EXPECT_EQ(number_text(10), "10");
    EXPECT_EQ(number_text(25), "25");
    // Reading the text back must give the same number, which covers values past the 25 a board
    // needs.
    for (int n = 0; n <= 100; ++n) EXPECT_EQ(std::stoi(number_text(n)), n);
}

// Zero marks a blank cell: its caption is empty, although number_text(0) gives "0".
TEST(NumberCaption, BlankCellHasNoCaption)
{
    EXPECT_EQ(number_caption(0), "");
    EXPECT_EQ(number_caption(1), "1");
    EXPECT_EQ(number_caption(25), "25");
}

}  // namespace
}  // namespace ravlo
