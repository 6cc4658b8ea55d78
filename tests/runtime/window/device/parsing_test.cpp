#include <gtest/gtest.h>

#include "runtime/window/device/pass_through.h"
#include "runtime/window/drawing/status_text.h"

namespace runtime::display {
namespace {

TEST(PassThrough, DecodesEscapesAndIsBounded) {
    EXPECT_EQ(DecodePassThrough(R"(\1bE\\1b\1B\x\0)"),
              "\x1b"
              "E\\1b1Bx0");
    EXPECT_EQ(DecodePassThrough("a\\"), "a\\");
    EXPECT_EQ(DecodePassThrough(std::string(5000, 'x')).size(), 2998u) << "with its count, 3000 bytes";
}

TEST(StatusText, APartCountsOnceItsTextBeginsAndThereAreAtMostTwenty) {
    using Parts = std::vector<StatusPart>;
    EXPECT_EQ(ParseStatusParts("Ready/1/n/x/"), std::nullopt);
    EXPECT_EQ(ParseStatusParts("/"), Parts{});
    EXPECT_EQ(ParseStatusParts(R"(\50\no\a/b\70\ )"), (Parts{{50, false, "a/b"}}));
    EXPECT_EQ(ParseStatusParts("/50//"), (Parts{{50, true, ""}}));

    std::string many = "/";
    for (int part = 0; part < 30; ++part) many += "1///";
    EXPECT_EQ(ParseStatusParts(many)->size(), 20u);
}

}  // namespace
}  // namespace runtime::display
