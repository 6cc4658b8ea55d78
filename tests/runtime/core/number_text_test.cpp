/*
 * Checks conversions between numbers and text, including the wrap to sixteen bits, the skipping of
 * characters that are no digits, and today's date.
 */
#include "runtime/core/base/number_text.h"

#include <windows.h>

#include <gtest/gtest.h>

namespace runtime {
namespace {

// A fixed width keeps the last digits: -1 is 65535 unsigned, and three places give "535". The free
// form pads to five places and puts a minus sign in front.
TEST(NumberText, FormatsSixteenBits) {
    EXPECT_EQ(FormatNumber(123, 2), "23");
    EXPECT_EQ(FormatNumber(7, 5), "00007");
    EXPECT_EQ(FormatNumber(-1, 3), "535");

    EXPECT_EQ(FormatFreeNumber(0), "0    ");
    EXPECT_EQ(FormatFreeNumber(-42), "-42   ");
    EXPECT_EQ(FormatFreeNumber(32768), "-32768");
}

TEST(NumberText, ParsingSkipsWhatIsNoDigit) {
    EXPECT_EQ(ParseNumber("-1,234"), 1234);
    EXPECT_EQ(ParseNumber("65537"), 1);
    EXPECT_EQ(ParseSignedNumber("12-"), -12);
    EXPECT_EQ(ParseSignedNumber("a1b2"), 12);
}

TEST(NumberText, HexLiteralsRoundTrip) {
    EXPECT_EQ(FormatHexLiteral(0x1B), "x\"1b\"");
    for (int byte = 0; byte < 256; ++byte) EXPECT_EQ(ParseHexLiteral(FormatHexLiteral(byte)), byte);
}

TEST(NumberText, TodayIsMonthDayYear) {
    // Read before and after the call, so that midnight passing in between does not fail the test.
    const auto systemDate = [] {
        char text[11] = {};
        ::GetDateFormatA(LOCALE_INVARIANT, 0, nullptr, "MM'/'dd'/'yyyy", text, sizeof text);
        return std::string(text);
    };
    const std::string before = systemDate();
    const std::string today = FormatTodayDate();
    EXPECT_TRUE(today == before || today == systemDate()) << today;
}

}  // namespace
}  // namespace runtime
