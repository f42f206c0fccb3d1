// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "core/number_text.h"

namespace ravlo {
namespace {

struct ReadCase {
    std::string text;
    int value;
};

TEST(ReadNumber, LeadingNumberOrZero)
{
    const ReadCase cases[] = {
        {"0", 0},
        {"7", 7},
        {"12", 12},
        {"25", 25},
        {"007", 7},
        {"12abc", 12},
        {"3.7", 3},
        {"5 lines", 5},
        {"abc", 0},
        {"", 0},
        {" ", 0},
        {"x12", 0},
        {"  9", 9},
        {"\t4", 4},
        {"-3", -3},
        {"+4", 4},
        {"-", 0},
        {"+x", 0},
        {"- 3", 0},
    };
    for (const ReadCase& c : cases) EXPECT_EQ(read_number(c.text), c.value) << '"' << c.text << '"';
}

TEST(ReadNumber, HugeNumbersSaturateInsteadOfOverflowing)
{
    // Any text can end up in a label; reading it must stay defined.
    constexpr int kCap = 1'000'000'000;
    EXPECT_EQ(read_number("999999999"), 999'999'999);
    EXPECT_EQ(read_number("1000000000"), kCap);
    EXPECT_EQ(read_number("9999999999"), kCap);
    EXPECT_EQ(read_number(std::string(400, '9')), kCap);
    EXPECT_EQ(read_number("-99999999999999999999"), -kCap);
}

TEST(NumberText, DecimalWithoutPadding)
{
    EXPECT_EQ(number_text(0), "0");
    EXPECT_EQ(number_text(1), "1");
    EXPECT_EQ(number_text(9), "9");
    EXPECT_EQ(number_text(10), "10");
    EXPECT_EQ(number_text(25), "25");
    for (int n = 0; n <= 100; ++n) EXPECT_EQ(read_number(number_text(n)), n);
}

}  // namespace
}  // namespace ravlo
