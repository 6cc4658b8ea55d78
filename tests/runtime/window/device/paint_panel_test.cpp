#include <gtest/gtest.h>

#include "tests/runtime/window/device/stand_in_printer.h"
#include "tests/runtime/window/drawing/pixels.h"
#include "tests/runtime/window/images/bitmap_writer.h"
#include "tests/runtime/window/support/linked_window.h"
#include "tests/runtime/window/support/memory_page.h"

namespace {

using namespace support;
using Calls = std::vector<std::string>;

TEST(Printer, DrawsTheMarksOfCheckBoxesAndRadioButtonsAtEveryPainting) {
    PutFile("ron.bmp", "button on");
    LinkedWindow form(R"(
panel P size=40x12
  check 1,1 "~One" value=Y
  check 2,1 "Two"
  radio 3,1 "Three" value=Y
  radio 4,1 "With the shipped file"
  radio 5,1 "Round" value=Y color=10
  group 8,2 "" id=999 size=10x2 border=default
  end
end)");
    const MemoryPage page;
    for (int round = 0; round < 2; ++round) {
        page.paint(form.library);
        // The unchecked button finds the "roff.bmp" that ships with the form printer.
        const Calls calls = TakePrinterCalls();
        ASSERT_EQ(calls.size(), 4u);
        EXPECT_EQ(Calls(calls.begin(), calls.begin() + 3),
                  (Calls{"checked box at 8,16", "empty box at 8,32", "button on at 8,48"}));
        EXPECT_TRUE(calls[3].starts_with("BM") && calls[3].ends_with(" at 8,64")) << calls[3];
    }
    const Picture picture = page.picture();
    picture.save("marks.bmp");
    EXPECT_GE(picture.boundsOf(RGB(0, 0, 0), {0, 16, 200, 32}).left, 24) << "the caption";
    EXPECT_EQ(picture.at(14, 86), RGB(0, 0, 0)) << "the round button's dot";
    EXPECT_EQ(picture.boundsOf(RGB(0, 0, 0), {0, 110, 200, 200}).right, 0) << "the frame of group 999";
}

TEST(Printer, IsToldOfEachFontOnceAndNoHandleIsLeftBehind) {
    LinkedWindow form(R"(
font 7 "Arial" cell=8x16
color 11 "Red" text=255,0,0 back=0,0,255
panel P size=40x8 font=7
  text  1,1 "One" color=11
  text  2,1 "Two"
  entry 4,1 length=5 border=3d
end)",
                      "PLDFON=0001");
    const MemoryPage page;
    page.paint(form.library);
    const Calls calls = TakePrinterCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_TRUE(calls[0].starts_with("Font id=07 nm=Arial                wd=")) << calls[0];

    const int handles = common::LiveHandleCount();
    page.paint(form.library);
    form.display();
    EXPECT_EQ(common::LiveHandleCount(), handles);
}

}  // namespace

namespace runtime {
namespace {

using namespace support;

TEST(Printer, PaintsTextsBordersAndImagesOntoTheDevice) {
    WriteFile("halves.bmp", BitmapFileOf(24, 16, 8, [](int x, int) { return x < 8 ? kRed : kBlue; }));
    const LinkedWindow form(R"(
color 11 "Red" text=255,0,0 back=255,255,255
panel P size=40x8
  text  1,2 "HHH" color=11
  entry 3,2 length=5 width=10 border=default
  image 5,2 size=4x1 value="--------halves.bmp"
end)");
    const MemoryPage page;
    page.paint(form.library);
    EXPECT_EQ(TakePrinterCalls(), Calls{"BM of 32x16 at 16,80"});

    const Picture picture = page.picture();
    picture.save("page.bmp");
    const RECT text = picture.boundsOf(kRed, {0, 0, 200, 40});
    const RECT cells{16, 16, 40, 32};
    RECT outside{};
    EXPECT_TRUE(!::IsRectEmpty(&text) && !::SubtractRect(&outside, &text, &cells))
        << "the text, in its cells";
    EXPECT_EQ(Bounds(picture, kBlack, {0, 40, 200, 78}), "16,48 to 96,72") << "the border";
    EXPECT_EQ(Bounds(picture, kRed, {0, 72, 200, 100}), "16,80 to 32,96") << "the image, stretched";
    EXPECT_EQ(Bounds(picture, kBlue, {0, 72, 200, 100}), "32,80 to 48,96");
}

}  // namespace
}  // namespace runtime
