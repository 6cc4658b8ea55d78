#include <gtest/gtest.h>

#include "runtime/core/records/current.h"
#include "tests/runtime/window/device/stand_in_printer.h"
#include "tests/runtime/window/images/bitmap_writer.h"
#include "tests/runtime/window/support/linked_window.h"
#include "tests/runtime/window/support/memory_page.h"
#include "tests/runtime/window/support/shown_panel.h"

namespace runtime {
namespace {

using namespace support;

TEST(PrintedImages, BitmapFilesGoToThePrinterAndSnapshotsCopyTheirWindow) {
    WriteFile("dot.bmp", BitmapFileOf(24, 8, 8, [](int, int) { return RGB(255, 0, 0); }));
    const LinkedWindow form(R"(panel P size=20x4
  image 1,2 size=2x1 value="--------dot.bmp"
  image 2,6 size=4x1 value="--------SHOT.PRN"
end
panel SHOT size=10x2 color=11 window=plain
end
color 11 "Blue" text=0,0,0 back=0,0,255)");
    WindowBlock shot{.definition{.name = Name("SHOT"), .panelName = Name("SHOT")}};
    ASSERT_EQ(form.library.call(FunctionCode::OpenWindow, &shot), 0);
    ConverseBlock display;
    display.control.panelName = Name("SHOT");
    display.control.wait = WaitMode::NoInput;
    form.library.call(FunctionCode::ConversePanel, &display);
    form.library.callWithName(FunctionCode::SelectWindow, "P");
    // A snapshot is taken again at each print.
    for (int round = 0; round < 2; ++round) {
        const MemoryPage page;
        page.paint(form.library);
        const std::vector<std::string> calls = TakePrinterCalls();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0], "BM of 16x16 at 16,16") << "the file itself, in the field";

        const Picture picture = page.picture();
        picture.save("printed.bmp");
        EXPECT_EQ(picture.at(48 + 16, 32 + 8), RGB(0, 0, 255)) << "the other window, shrunk";
        EXPECT_EQ(picture.at(48 + 40, 32 + 8), MemoryPage::kPaper) << "beside the snapshot";
    }

    // A field that takes its image's size shows the window as large as it is.
    const runtime::Panel panel = runtime::CurrentPanel();
    runtime::Field(panel, 2).attributes().specialFormat = SpecialFormat::SizeFieldToImage;
    const MemoryPage page;
    page.paint(form.library);
    TakePrinterCalls();
    const Picture picture = page.picture();
    picture.save("printed_whole.bmp");
    EXPECT_EQ(picture.at(48 + 70, 32 + 24), RGB(0, 0, 255)) << "the other window, at its size";
}

TEST(PrintedImages, ASnapshotOfThePaintedWindowCopiesItAsTheScreenShowsIt) {
    const LinkedWindow form(R"(panel P size=20x6 color=11 window=plain
  image 3,2 size=8x2 value="--------P.PRN"
end
color 11 "Blue" text=0,0,0 back=0,0,255)");
    const MemoryPage page;
    page.paint(form.library);
    const Picture picture = page.picture();
    picture.save("self.bmp");
    EXPECT_EQ(picture.at(16 + 32, 48 + 16), RGB(0, 0, 255)) << "the window's colour, shrunk";
    EXPECT_EQ(picture.at(16 + 70, 48 + 16), MemoryPage::kPaper) << "beside the snapshot";
}

}  // namespace
}  // namespace runtime
