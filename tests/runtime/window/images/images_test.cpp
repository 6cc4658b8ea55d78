#include <gtest/gtest.h>

#include "common/bitmap_file.h"
#include "tests/runtime/window/drawing/pixels.h"
#include "tests/runtime/window/images/bitmap_writer.h"

namespace runtime {
namespace {

using namespace support;

constexpr COLORREF kYellow = RGB(255, 255, 0);
constexpr COLORREF kMagenta = RGB(255, 0, 255);

/// Four quarters of 8 x 8 pixels, in as many colours as the depth allows.
COLORREF Quarters(int bits, int x, int y) {
    if (bits == 1) return (x < 8) == (y < 8) ? kBlack : kWhite;
    const COLORREF colors[] = {kRed, kBlue, kYellow, kGreen};
    return colors[(y < 8 ? 0 : 2) + (x < 8 ? 0 : 1)];
}

common::ByteBuffer QuartersFile(int bits) {
    return BitmapFileOf(bits, 16, 16, [bits](int x, int y) { return Quarters(bits, x, y); });
}

/// Whether the field's area shows the hatching of an image that could not be had.
bool ShowsPlaceholder(const Picture& picture, int left) {
    const RECT area{left, 0, left + 16, 16};
    return picture.boundsOf(kBlack, area).right > 0 &&
           picture.boundsOf(::GetSysColor(COLOR_WINDOW), area).right > 0;
}

TEST(Images, BitmapsOfEveryDepthShowTheirPixelsAndBadFilesThePlaceholder) {
    for (const int bits : {1, 4, 8, 24}) WriteFile("q" + std::to_string(bits) + ".bmp", QuartersFile(bits));
    common::ByteBuffer cut = QuartersFile(24);
    cut.resize(cut.size() - 40);
    WriteFile("cut.bmp", cut);
    common::ByteBuffer unsized = QuartersFile(8);
    common::Store(unsized, 2, std::uint32_t{0});
    WriteFile("unsized.bmp", unsized);
    common::ByteBuffer tooManyColors = QuartersFile(8);
    common::Store(tooManyColors, 14 + offsetof(common::BitmapInfoHeader, colorsUsed), std::uint32_t{70000});
    WriteFile("colors.bmp", tooManyColors);

    ShownPanel form(R"(panel P size=60x3
  image 0,0 size=2x1 value="--------q1.bmp"
  image 0,3 size=2x1 value="--------q4.bmp"
  image 0,6 size=2x1 value="--------q8.bmp"
  image 0,9 size=2x1 value="--------q24.bmp"
  image 0,12 size=2x1 value="--------unsized.bmp"
  image 0,15 size=2x1 value="--------cut.bmp"
  image 0,18 size=2x1 value="--------colors.bmp"
  image 0,21 size=2x1 value="--------absent.bmp"
  image 0,24 size=2x1 value="--------picture.gif"
  image 0,27 size=1x1 value="--------q24.bmp"
end)");
    const Picture picture = Displayed(form);
    picture.save("images.bmp");
    for (const auto& [bits, left] : {std::pair(1, 0), {4, 24}, {8, 48}, {24, 72}, {8, 96}}) {
        for (const POINT point : {POINT{1, 1}, {14, 1}, {1, 14}, {14, 14}}) {
            EXPECT_EQ(picture.at(left + point.x, point.y), Quarters(bits, point.x, point.y))
                << bits << " bits at " << left << " + " << point.x << "," << point.y;
        }
    }
    for (const int left : {120, 144, 168, 192}) EXPECT_TRUE(ShowsPlaceholder(picture, left)) << left;
    EXPECT_EQ(picture.at(216 + 7, 1), kRed) << "cut to its field";
    EXPECT_EQ(picture.at(216 + 9, 1), ::GetSysColor(COLOR_WINDOW));
}

}  // namespace
}  // namespace runtime
