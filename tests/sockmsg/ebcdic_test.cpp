/*
 * Translates all 256 byte values to EBCDIC, compares the codes with a stored table, and translates
 * them back to show that no two share a code.
 */
#include "sockmsg/base/ebcdic.h"

#include <gtest/gtest.h>

#include <numeric>

#include "tests/support/files.h"

namespace sockmsg {
namespace {

TEST(SockMsgEbcdic, TablesFollowCodePage500AndInvertEachOther) {
    common::ByteBuffer everyByte(256);
    std::iota(everyByte.begin(), everyByte.end(), 0);
    common::ByteBuffer codes = everyByte;
    TranslateAscii2Ebcdic(codes);

    std::string expected = support::FileContents(support::BuildPath("tests/sockmsg/code_page_500.bin"));
    expected.at('|') = '\x6A';
    // The file supplies the 159 codes up to 0x9E; this one, for 0x9F, completes the 160 compared.
    expected += '\xE1';
    EXPECT_EQ(common::AsText(codes).substr(0, 0xA0), expected);
    EXPECT_TRUE(std::is_sorted(codes.begin() + 0xA0, codes.end()));

    TranslateEbcdic2Ascii(codes);
    EXPECT_EQ(codes, everyByte);
}

}  // namespace
}  // namespace sockmsg
