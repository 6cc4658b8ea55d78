/*
 * Checks that slices, range tests and loads stay within a view when offset or size reach beyond
 * it.
 */
#include "common/bytes.h"

#include <gtest/gtest.h>

namespace common {
namespace {

TEST(Bytes, RangesFromOutsideNeverLeaveTheView) {
    const ConstBytes bytes = AsBytes("abcd");
    EXPECT_EQ(AsText(Slice(bytes, 1, 2)), "bc");
    EXPECT_EQ(AsText(Slice(bytes, 3, 9)), "d");
    EXPECT_TRUE(Slice(bytes, 9, 1).empty());

    EXPECT_TRUE(Holds(bytes, 4, 0));
    EXPECT_FALSE(Holds(bytes, 3, 2));
    // 2 + SIZE_MAX wraps round to 1, which a test by plain addition would accept.
    EXPECT_FALSE(Holds(bytes, 2, SIZE_MAX));
}

TEST(Bytes, LoadReadsLowByteFirstAndZeroBeyondTheEnd) {
    const ConstBytes bytes = AsBytes("\x01\x02\x03");
    EXPECT_EQ(Load<std::uint16_t>(bytes, 1), 0x0302);
    EXPECT_EQ(Load<std::uint32_t>(bytes, 2), 3u);
}

}  // namespace
}  // namespace common
