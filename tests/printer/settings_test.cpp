/*
 * Checks the options file, the step log and the scaling of cells to printer units, mostly by
 * calling functions directly with fixed input. The log test also writes VMT.LOG in the current
 * folder and expects to find no earlier lines in it. The expected numbers show the arithmetic, so
 * a change of a limit or a rounding shows up here first.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include "printer/page/page_scale.h"
#include "printer/settings/preview_flags.h"
#include "printer/settings/printer_options.h"
#include "printer/settings/step_log.h"
#include "tests/support/files.h"

namespace {

using namespace printer;

TEST(OptionsFile, SetsEachOptionFromItsLine) {
    const PrinterOptions options =
        ParseOptionsFile("VMTBMP=C:\\FORMS\r\nKV3DEC=1\nKV3IBM=1\rVMTLOG=1\r\nVMTMTH=1\r\nVMTPVW=4\r\n");
    EXPECT_EQ(options.bitmapDirectory, "C:\\FORMS\\");
    EXPECT_TRUE(options.decimalComma);
    EXPECT_TRUE(options.oemTexts);
    EXPECT_TRUE(options.stepLog);
    EXPECT_TRUE(options.methodMode);
    EXPECT_EQ(options.preview, 4 | kPreviewConfigured);
}

TEST(OptionsFile, KeepsToItsLimits) {
    EXPECT_EQ(ParseOptionsFile("VMTPVW=0\r\n").preview, 0) << "a configured 0 never turns the preview on";
    EXPECT_EQ(ParseOptionsFile("VMTPVW=1").preview, kPreviewOn | kPreviewConfigured);
    EXPECT_EQ(ParseOptionsFile("VMTBMP=" + std::string(300, 'D')).bitmapDirectory.size(),
              kLongestBitmapDirectory);
    EXPECT_FALSE(ParseOptionsFile(std::string(21, '\n') + "VMTLOG=1").stepLog) << "beyond the 21st line";
    EXPECT_TRUE(ParseOptionsFile(std::string(20, '\n') + "VMTLOG=1").stepLog);
    // 995 blanks and the line end take 996 bytes, so of the key only the three letters "VMT" lie
    // within the 999.
    EXPECT_FALSE(ParseOptionsFile(std::string(995, ' ') + "\nVMTLOG=1").stepLog) << "beyond 999 bytes";
    EXPECT_FALSE(ParseOptionsFile("VMTLOG").stepLog) << "a key without a value";
    EXPECT_EQ(ParseOptionsFile("VMTBMP=\r\n").bitmapDirectory, "") << "no folder, not the root";
    EXPECT_EQ(ParseOptionsFile("VMTBMP=C:\\FORMS  \r\n").bitmapDirectory, "C:\\FORMS\\");
}

TEST(StepLog, LinesAreAlways78Bytes) {
    // 11 letters and 65 blanks make 76 bytes, and CR LF makes 78. Longer texts are cut to 76.
    EXPECT_EQ(StepLogLine("Fields done"), "Fields done" + std::string(65, ' ') + "\r\n");
    EXPECT_EQ(StepLogLine(std::string(90, 'x')), std::string(76, 'x') + "\r\n");
    // The fourth number is the day of the week, counted from Sunday as 0, so 2 gives "Tue". The
    // banner is a blank line followed by the line with the time.
    const std::string banner = StepLogBanner({2026, 12, 29, 2, 1, 2, 3});
    ASSERT_EQ(banner.size(), 2 * 78u);
    EXPECT_EQ(banner.substr(0, 76), std::string(76, ' '));
    EXPECT_EQ(banner.substr(78, 76),
              StepLogLine(" ************  Tue  26-12-29 01:02:03 ************  ").substr(0, 76));
}

TEST(StepLog, AnotherWriterDoesNotLockItsLinesOut) {
    // Another process that has the log open for its own lines just now.
    const HANDLE other = ::CreateFileA("VMT.LOG", FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                       nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(other, INVALID_HANDLE_VALUE);
    WriteLog("Fields done");
    ::CloseHandle(other);
    // The other handle wrote nothing, so the file holds exactly the one line.
    EXPECT_EQ(support::FileContents("VMT.LOG"), StepLogLine("Fields done"));
}

TEST(PageScale, TurnsCellsIntoPrinterUnits) {
    const PageScale scale{.pixelsPerInchX = 300, .pixelsPerInchY = 300};
    // At 300 to the inch a cell is 25 units wide and 50 high. Positions count cells, sizes count
    // tenths of them: 100 is 10 columns or 250 units, 20 is 2 rows or 100 units.
    const Box item = ScaleItem(scale, {2, 3, 100, 20});
    EXPECT_EQ(item.left, 50);
    EXPECT_EQ(item.top, 150);
    EXPECT_EQ(item.right, 50 + 250);
    EXPECT_EQ(item.bottom, 150 + 100);

    const Box frame = ScaleFrame(scale, {2, 3, 100, 20});
    EXPECT_EQ(frame.left, 50 - 13) << "half a cell of 25 units, rounded up";
    EXPECT_EQ(frame.top, 150 - 25);
    // This is 312, the item's right edge of 300 and the 12 whole units of half a column.
    EXPECT_EQ(frame.right, 250 + 25 + 37);
    EXPECT_EQ(frame.bottom, 100 + 50 + 125);
    const Box pixels =
        ScaleFrame({.pixelsPerInchX = 300, .pixelsPerInchY = 300, .pixelMode = true}, {2, 3, 100, 20});
    EXPECT_EQ(pixels.left, item.left);
    EXPECT_EQ(pixels.right, item.right);

    // A row is 200 units high here, so row 400 starts at 80000, more than 16 bits can hold.
    const Box distant = ScaleItem({.pixelsPerInchX = 1200, .pixelsPerInchY = 1200}, {0, 400, 10, 10});
    EXPECT_EQ(distant.top, 400 * 200) << "beyond 16 bits";
}

TEST(PageScale, BoxCharactersBecomeLines) {
    const PageScale scale{.pixelsPerInchX = 96, .pixelsPerInchY = 96};
    const Box box{80, 160, 400, 176};
    EXPECT_EQ(BoxCharacterLines(196, box, scale).size(), 1u);
    const Segment horizontal = BoxCharacterLines(196, box, scale).front();
    // The line starts one column of 8 units left of the box and keeps its width of 320.
    EXPECT_EQ(horizontal.fromX, 72);
    EXPECT_EQ(horizontal.toX, 72 + 320);
    EXPECT_EQ(BoxCharacterLines(197, box, scale).size(), 3u);
    EXPECT_TRUE(BoxCharacterLines('A', box, scale).empty());
}

}  // namespace
