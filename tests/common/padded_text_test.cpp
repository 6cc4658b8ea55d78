/*
 * Checks fixed-width text: filling, cutting, trimming and comparison without regard to case.
 */
#include "common/padded_text.h"

#include <gtest/gtest.h>

namespace common {
namespace {

using namespace std::string_view_literals;

TEST(PaddedText, IsCutOrFilledToItsWidth) {
    EXPECT_EQ(PaddedText<4>("ab").whole(), "ab  ");
    EXPECT_EQ(PaddedText<4>("abcdef").whole(), "abcd");
}

TEST(PaddedText, TrimmingDropsOnlyTrailingBlanksAndZeroBytes) {
    // The sv suffix keeps the zero bytes, at the first of which a plain literal would end.
    EXPECT_EQ(Trimmed(" a b \0 \0"sv), " a b");
    EXPECT_EQ(Trimmed("a\xE9 "), "a\xE9");
    EXPECT_EQ(TrimmedLength("   "), 0u);
    EXPECT_TRUE(PaddedText<8>{}.isBlank());
}

TEST(PaddedText, OnlyPlainLettersHaveACase) {
    EXPECT_TRUE(EqualsIgnoringCase("True", "tRUE"));
    EXPECT_FALSE(EqualsIgnoringCase("\xE9", "\xC9"));
    // Cut to one byte, 256 + 'a' would pass for 'a'.
    EXPECT_EQ(UpperCaseChar(256 + 'a'), 256 + 'a');
}

}  // namespace
}  // namespace common
