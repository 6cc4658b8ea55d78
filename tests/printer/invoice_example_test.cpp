// The invoice of the examples, printed by its COBOL program: the figures on paper are those of its data.
#include <windows.h>

#include <gtest/gtest.h>

#include "tests/printer/support/postscript.h"
#include "tests/support/child_process.h"
#include "tests/support/files.h"

namespace {

using namespace support;

TEST(InvoiceExample, PrintsTheFiguresOfItsData) {
    // The printer has to exist before the program starts, which gets its name as an argument.
    const PostScriptPrinter device;
    ASSERT_TRUE(::CopyFileA(BuildPath("examples/invoice/invoice.pan").c_str(), "invoice.pan", FALSE));
    const ChildProcess program(BuildPath("examples/invoice/invoice.exe") + " " + device.name());
    ASSERT_EQ(program.wait(), 0u);

    const std::vector<PrintedText> texts = ReadBackTexts(device.outputFile());
    EXPECT_EQ(CountPages(device.outputFile()), 1);
    constexpr int kPointsPerRow = 12;
    // The figures belong together: 45.00, 72.80 and 1,249.99 add up to 1,367.79.
    const struct {
        const char* text;
        int row;
    } expected[]{{"004711", 1},    {"Hardware Company Ltd", 3},
                 {"Oakham", 5},    {"45.00", 10},
                 {"72.80", 11},    {"1,249.99", 12},
                 {"1,367.79", 15}, {"Paid in advance", 19}};
    for (const auto& [text, row] : expected) {
        const PrintedText found = FindText(texts, text);
        // Row 10 allows a baseline above 120 and up to 133 points, one point more than the row's
        // end.
        EXPECT_GT(found.baseline, row * kPointsPerRow) << text;
        EXPECT_LE(found.baseline, (row + 1) * kPointsPerRow + 1) << text;
    }
    // The date is not fixed, so only its form is checked: ten characters with a point after the
    // first two.
    const PrintedText date = FindText(texts, ".20");
    EXPECT_EQ(date.text.size(), 10u) << date.text;
    EXPECT_EQ(date.text[2], '.') << date.text;
    // The picture is for looking at; nothing is compared with it.
    DrawFirstPage(device.outputFile(), "invoice.png", 100);
}

}  // namespace
