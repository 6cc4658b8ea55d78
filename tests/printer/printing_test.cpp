// Printing panels onto a real print path: the system's PostScript driver and spooler, read back with
// Ghostscript.
#include <windows.h>

#include <gtest/gtest.h>

#include <future>

#include "printer/page/page_printer.h"
#include "tests/printer/support/form_printer.h"
#include "tests/printer/support/postscript.h"
#include "tests/runtime/support/linked_runtime.h"
#include "tests/runtime/support/panel_source.h"
#include "tests/support/bitmap_file.h"
#include "tests/support/files.h"
#include "tests/support/message_box.h"

namespace {

using namespace support;
using printer::PrinterCode;

// Prints panels through vmt.dll to a PostScript printer that writes to a file, then reads the file
// back and checks texts, places, page counts and pixels. A test prepares the files it needs in the
// current folder, binds a runtime with initialise, opens the printer, sends page blocks and ends
// the job before it reads the output. The runtime is the built-in one ('b'), kv3.dll ('k') or
// pld.dll ('p'); for the libraries the panel file is compiled beforehand. The invoice panel and
// its values are shared by most of the tests, so a changed offset or cell here has to be followed
// in FilledInvoice and in the expected places.
constexpr char kInvoice[] = R"(
panel INVOICE size=70x30
  text 1,2 "INVOICE"
  line 3,2 width=40
  group 5,2 "" id=5 size=40x4 border=default
    check 6,4 "~Paid" offset=0
    radio 7,4 "Post" values=P,N offset=1
    check 7,20 "Open" offset=32
  end
  entry 10,2 name=AMOUNT numeric picture="Z,ZZ9.99-" offset=2
  entry 11,2 name=COUNT numeric picture=ZZ9 offset=10
  entry 12,2 name=PIN length=4 protection=secure offset=20
  entry 13,2 name=NOTE length=8 value=Initial offset=24
  image 15,2 value="--------LOGO.PCX" size=8x3
  group 15,20 "" id=999 size=10x3 border=default
  end
end)";

constexpr int kPointsPerColumn = 6;  // A cell of 8 by 16 pixels at 96 to the inch.
// 16 pixels at 96 to the inch are a sixth of an inch, which is 12 of its 72 points; 8 pixels make
// 6 points in the same way.
constexpr int kPointsPerRow = 12;

using InvoicePage = PageBlock<40>;

// The offsets are those of the panel's items: "Y" at 0 checks Paid and "P" at 1 chooses Post.
// Bytes that are not put stay zero, so Open at 32 is not checked and NOTE at 24 shows the panel's
// own value, "Initial". The block has room for 40 bytes and put does not check against that.
InvoicePage FilledInvoice() {
    InvoicePage page("INVOICE");
    page.put(0, "YP");
    page.put(2, "123456");
    page.put(10, "007");
    page.put(20, "4321");
    return page;
}

/// Compiles the invoice panel, and prints it filled in on DEVICE as a job of one page.
void PrintFilledInvoice(const FormPrinter& printer, const PostScriptPrinter& device) {
    // The caller must have bound the built-in runtime with initialise, because the panel is
    // compiled through the printer's redirect mode, which is left again before the printer opens.
    printer.compileInRedirectMode(kInvoice, "invoice.pan");
    // A failed ASSERT leaves this function but not the test that called it, so callers wrap the
    // call in ASSERT_NO_FATAL_FAILURE.
    ASSERT_EQ(printer.openByName(device.name()), 0);
    InvoicePage page = FilledInvoice();
    EXPECT_EQ(printer.call(PrinterCode::PrintPage, &page), 0);
    EXPECT_EQ(printer.endJob(), 0);
}

/// Where a text of one line that the panel places at this cell stands.
void ExpectAtCell(const std::vector<PrintedText>& texts, std::string_view text, int row, int column) {
    // FindText returns an empty text when nothing matches, so this is settled before the place is
    // compared. For row 10, column 2 the text must start within a point of 12, with its baseline
    // above 120 and at most 133.
    const PrintedText found = FindText(texts, text);
    ASSERT_FALSE(found.text.empty()) << text << " is missing";
    EXPECT_NEAR(found.left, column * kPointsPerColumn, 1) << text;
    EXPECT_GT(found.baseline, row * kPointsPerRow) << text;
    EXPECT_LE(found.baseline, (row + 1) * kPointsPerRow + 1) << text;
}

int Width(const RECT& rect) {
    return rect.right - rect.left;
}
int Height(const RECT& rect) {
    return rect.bottom - rect.top;
}
POINT Centre(const RECT& rect) {
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

/// What is not text: the line, the group's frame, the logo and the marks, in points of the page.
void ExpectTheInvoicesDrawings(const Picture& page) {
    constexpr COLORREF kInk = RGB(0, 0, 0);
    // The strip reaches 6 points to both sides of the upper edge of row 3, so from 30 to 42. The
    // line is 40 columns or 240 points wide, of which more than 180 have to be found.
    const RECT line = page.boundsOf(kInk, {0, 3 * kPointsPerRow - 6, 300, 3 * kPointsPerRow + 6});
    EXPECT_GT(Width(line), 30 * kPointsPerColumn) << "the line of row 3";
    EXPECT_LE(Height(line), 2);

    // The group begins at column 2, which is where this strip ends, so the ink found here is a
    // frame drawn outside the group's cells. The right edge is sought around column 2 + 40 = 42,
    // and both must be higher than three of the group's four rows.
    const RECT frameLeft =
        page.boundsOf(kInk, {0, 4 * kPointsPerRow, 2 * kPointsPerColumn, 10 * kPointsPerRow});
    const RECT frameRight = page.boundsOf(
        kInk, {38 * kPointsPerColumn, 4 * kPointsPerRow, 46 * kPointsPerColumn, 10 * kPointsPerRow});
    EXPECT_GT(Height(frameLeft), 3 * kPointsPerRow) << "the group's frame";
    EXPECT_GT(Height(frameRight), 3 * kPointsPerRow);

    // Red occurs in the logo alone, so its bounds are found without regard to the black ink. The
    // bitmap of 2 by 2 pixels must be stretched to the item's 8 columns: 48 points wide, from x 12
    // and y 180.
    const RECT logo = page.boundsOf(RGB(255, 0, 0), {0, 0, 300, 300});
    EXPECT_NEAR(logo.left, 2 * kPointsPerColumn, 1) << "LOGO.bmp for LOGO.PCX";
    EXPECT_NEAR(logo.top, 15 * kPointsPerRow, 1);
    EXPECT_NEAR(Width(logo), 8 * kPointsPerColumn, 2);
    // The area starts at x 108, so ink anywhere in it would give a right edge beyond that; 0 means
    // that none was found.
    EXPECT_EQ(page.boundsOf(kInk, {18 * kPointsPerColumn, 14 * kPointsPerRow, 32 * kPointsPerColumn,
                                   19 * kPointsPerRow})
                  .right,
              0)
        << "group 999 is never framed";

    // The marks stand in the four columns before their texts.
    const auto markOn = [&page](int row, int column) {
        // For the mark at row 6, column 4 this looks from x 22 to 37 and from y 72 to 86, a little
        // wider than two columns and one row, to take in the edges of the mark.
        return page.boundsOf(kInk, {column * kPointsPerColumn - 2, row * kPointsPerRow,
                                    (column + 2) * kPointsPerColumn + 1, (row + 1) * kPointsPerRow + 2});
    };
    const RECT paid = markOn(6, 4);
    const RECT post = markOn(7, 4);
    const RECT open = markOn(7, 20);
    // The marks must be found before their centres are sampled; the centre of an empty rectangle
    // would say nothing about a cross or a dot.
    ASSERT_GT(Width(paid), 4);
    ASSERT_GT(Width(post), 4) << "ron.bmp";
    ASSERT_GT(Width(open), 4) << "the frame of the box that is not checked";
    EXPECT_EQ(page.at(Centre(paid).x, Centre(paid).y), kInk) << "the cross of the checked box";
    EXPECT_EQ(page.at(Centre(post).x, Centre(post).y), kInk) << "the dot of ron.bmp";
    EXPECT_NE(page.at(Centre(open).x, Centre(open).y), kInk) << "no cross";
}

// The panel names LOGO.PCX, but the file that is looked for is LOGO.bmp. The colour must match the
// red that ExpectTheInvoicesDrawings searches for.
void PutLogo() {
    PutFile("LOGO.bmp", SolidBitmapFile(2, 2, 0xFF, 0, 0));
}

// FALSE lets the copy replace a file of that name. The target is relative, so it lands in the
// current folder, where the tests expect libraries and button bitmaps.
void CopyBuilt(const std::string& from, const std::string& to) {
    ASSERT_TRUE(::CopyFileA(BuildPath(from).c_str(), to.c_str(), FALSE)) << from;
}

TEST(Printing, APanelPrintsItsItemsWhereTheyStand) {
    const PostScriptPrinter device;
    const FormPrinter printer;
    PutLogo();
    // The button bitmaps have to be there before the page is printed, or the radio button would
    // lack the dot that is checked below.
    for (const char* button : {"ron.bmp", "roff.bmp"}) CopyBuilt(std::string("dist/") + button, button);
    ASSERT_EQ(printer.initialise('b'), 0);
    ASSERT_NO_FATAL_FAILURE(PrintFilledInvoice(printer, device));

    const std::vector<PrintedText> texts = ReadBackTexts(device.outputFile());
    ExpectAtCell(texts, "INVOICE", 1, 2);
    // The picture "Z,ZZ9.99-" turns the digits 123456 into 1,234.56, with a blank for the sign;
    // ZZ9 drops the leading zeros of 007.
    ExpectAtCell(texts, "1,234.56", 10, 2);
    ExpectAtCell(texts, "7", 11, 2);
    ExpectAtCell(texts, "****", 12, 2);
    ExpectAtCell(texts, "Initial", 13, 2);
    EXPECT_GT(FindText(texts, "Paid").left, 4 * kPointsPerColumn) << "right of its mark";
    EXPECT_GT(FindText(texts, "Post").left, 4 * kPointsPerColumn);
    EXPECT_TRUE(FindText(texts, "4321").text.empty()) << "a secure field";
    EXPECT_EQ(CountPages(device.outputFile()), 1);
    DrawFirstPage(device.outputFile(), "invoice.png");
    ExpectTheInvoicesDrawings(PagePicture(device.outputFile()));
}

#pragma pack(push, 1)
/// A page call with the program's state letters, and bytes after its areas that are not the block's.
struct StatedPage {
    std::int16_t returnCode = 0;
    // The lengths stand in the order of the areas, and packing leaves no gaps between them. The 0
    // is an area that takes no bytes, so the state letters follow the 12 bytes of values directly.
    std::uint16_t lengths[10]{
        sizeof lengths, sizeof record, sizeof control, sizeof position, sizeof options, sizeof values, 0,
        sizeof states};
    runtime::ConverseRecord record{};
    runtime::PanelControlRecord control{.panelName = "CODES"};
    runtime::ConversePosition position{};
    runtime::ConverseOptions options{};
    // CODE takes "1234" and OTHER "5678"; the 0xFF at offset 8 marks GONE as having no value.
    // LATER at 12 and WIDE at 16 start beyond these 12 bytes, so both print the value that the
    // panel gives them.
    char values[12]{'1', '2', '3', '4', '5', '6', '7', '8', '\xFF', 'x', 'x', 'x'};
    // The first letter makes CODE secure, although the panel does not protect it; the blanks leave
    // OTHER as it is.
    char states[3]{'s', ' ', ' '};
    // Offset 16 counted from the start of the values falls in here (12 + 3 = 15 is the first of
    // these bytes). A printer that ignored the declared length would print a 9 for WIDE.
    char beyond[8]{'9', '9', '9', '9', '9', '9', '9', '9'};
};
#pragma pack(pop)

TEST(Printing, TheProgramsAreasSayWhatIsPrinted) {
    const PostScriptPrinter device;
    const FormPrinter printer;
    ASSERT_EQ(printer.initialise('b'), 0);
    printer.compileInRedirectMode(R"(
panel CODES size=40x6
  entry 1,1 name=CODE length=4 offset=0 number=1
  entry 2,1 name=OTHER length=4 offset=4 number=2
  entry 3,1 name=GONE length=4 offset=8 number=3 value=shown
  entry 4,1 name=LATER length=4 offset=12 number=4 value=none
  entry 5,1 name=WIDE length=1 offset=16 number=5 value=Widened border=line
end)",
                                  "codes.pan");
    ASSERT_EQ(printer.openByName(device.name()), 0);
    StatedPage page;
    EXPECT_EQ(printer.call(PrinterCode::PrintPage, &page), 0);
    EXPECT_EQ(printer.endJob(), 0);

    const std::vector<PrintedText> texts = ReadBackTexts(device.outputFile());
    ExpectAtCell(texts, "****", 1, 1);
    EXPECT_TRUE(FindText(texts, "1234").text.empty()) << "secure by the program's state letter";
    ExpectAtCell(texts, "5678", 2, 1);
    EXPECT_TRUE(FindText(texts, "shown").text.empty()) << "marked as having no value";
    ExpectAtCell(texts, "none", 4, 1);
    ExpectAtCell(texts, "Widened", 5, 1);
    // The area runs from y 61 to 84, around the lower edge of row 5. WIDE is one column long,
    // about 6 points, so a frame that reaches 25 points beyond the start of its text has followed
    // the seven letters of the value.
    const RECT frame = PagePicture(device.outputFile())
                           .boundsOf(RGB(0, 0, 0), {0, 5 * kPointsPerRow + 1, 200, 7 * kPointsPerRow});
    EXPECT_GE(frame.right, FindText(texts, "Widened").left + 25) << "the field's frame widens to its text";
    EXPECT_TRUE(FindText(texts, "99").text.empty()) << "beyond the value area that the block declares";
}

TEST(Printing, APageRangeGivesOnlyItsPagesAndMarksThePageAfterIt) {
    const PostScriptPrinter device;
    const FormPrinter printer;
    ASSERT_EQ(printer.initialise('b'), 0);
    printer.compileInRedirectMode(R"(
panel SHEET size=40x5
  entry 1,1 name=NUMBER length=6 offset=0
end)",
                                  "sheets.pan");
    ASSERT_EQ(printer.openByName(device.name(),
                                 [](printer::PrintBlock& block) {
                                     block.pageRange = printer::kYes;
                                     block.firstPage = 2;
                                     block.lastPage = 3;
                                 }),
              0);
    for (const char* number : {"first", "second", "third", "fourth"}) {
        // A new block for every page starts with a key of 0, so the mark of one page cannot be
        // mistaken for that of another.
        PageBlock<6> page("SHEET");
        page.put(0, number);
        // Pages outside the range are accepted with 0 as well. What tells the program that it may
        // stop is the key, set on the fourth page, the first one after the range of 2 to 3.
        EXPECT_EQ(printer.call(PrinterCode::PrintPage, &page), 0);
        EXPECT_EQ(page.record.key, std::string_view(number) == "fourth" ? printer::kAfterPageRange : 0)
            << number;
    }
    EXPECT_EQ(printer.endJob(), 0);

    const std::vector<PrintedText> texts = ReadBackTexts(device.outputFile());
    EXPECT_EQ(CountPages(device.outputFile()), 2);
    // Pages of the output are counted anew: the second page sent is the first one printed.
    EXPECT_EQ(FindText(texts, "second").page, 1);
    EXPECT_EQ(FindText(texts, "third").page, 2);
    EXPECT_TRUE(FindText(texts, "first").text.empty());
    EXPECT_TRUE(FindText(texts, "fourth").text.empty());
}

/// Compiles the invoice into a file with the runtime linked into the test, for a library to open.
void CompileInvoiceFile() {
    const RuntimeClient runtime = LinkedRuntime();
    CompilePanels(runtime, kInvoice, "invoice.pan");
    // The file is closed and the session ended here, so that the runtime linked into the test has
    // let go of the file before a library opens it.
    runtime.call(runtime::FunctionCode::CloseFile);
    runtime.call(runtime::FunctionCode::EndSession);
}

TEST(Printing, ThroughTheStandAloneRuntimeWithItsOptionsFileAndStepLog) {
    CompileInvoiceFile();
    CopyBuilt("standins/kv3.dll", "kv3.dll");
    // The options turn on the step log and the decimal comma and name the folder for bitmaps. They
    // have to be in place before initialise is called.
    PutFile("KV3.CFG", "VMTLOG=1\r\nKV3DEC=1\r\nVMTBMP=forms\r\n");
    PutLogo();  // Not this one, but that of the bitmap folder.
    ASSERT_TRUE(::CreateDirectoryA("forms", nullptr));
    // A file that exists but is no bitmap brings out both log lines, "Not correct bitmap type" and
    // "Bitmap not found".
    PutFile("forms\\LOGO.bmp", "XX not a bitmap");
    const PostScriptPrinter device;
    const FormPrinter printer;
    ASSERT_EQ(printer.initialise('k', "invoice.pan"), 0);
    ASSERT_EQ(printer.openByName(device.name()), 0);
    InvoicePage page = FilledInvoice();
    EXPECT_EQ(printer.call(PrinterCode::PrintPage, &page), 0);
    EXPECT_EQ(printer.endJob(), 0);

    const std::vector<PrintedText> texts = ReadBackTexts(device.outputFile());
    ExpectAtCell(texts, "1.234,56", 10, 2);
    // No red on the page shows that the printer does not fall back to the good LOGO.bmp in the
    // current folder.
    EXPECT_EQ(PagePicture(device.outputFile()).count(RGB(255, 0, 0)), 0) << "the logo of the current folder";
    const std::string log = FileContents("VMT.LOG");
    ASSERT_FALSE(log.empty());
    // Every line of the log is 76 bytes and CR LF, so the size divides by 78 and line n starts at
    // 78 * n.
    EXPECT_EQ(log.size() % 78, 0u);
    for (std::size_t line = 0; line < log.size(); line += 78) EXPECT_EQ(log.substr(line + 76, 2), "\r\n");
    for (const char* step : {"Read panel done", "Statics done", "Fields done", "EndDoc - DeleteDC done"}) {
        EXPECT_NE(log.find(step), std::string::npos) << step;
    }
    EXPECT_NE(log.find(" ************  "), std::string::npos) << "the banner after the end";
    for (const char* step : {"forms\\LOGO.bmp Not correct bitmap type", "forms\\LOGO.bmp Bitmap not found",
                             "*Alloc1", "*Alloc2"})
        EXPECT_NE(log.find(step), std::string::npos) << step;
}

TEST(Printing, MethodModeAskedForWithALibraryThatIsMissingHolds) {
    CompileInvoiceFile();
    const FormPrinter printer;
    // initialise does not return while its message box is open, so another thread must answer it,
    // and that thread has to be started before the call.
    auto box = std::async(std::launch::async, [] { return AnswerMessageBox("Error", IDOK); });
    EXPECT_EQ(printer.initialise('k', "", 'n'), 1) << "no kv3.dll yet";
    EXPECT_EQ(box.get(), "Required dll missing");
    CopyBuilt("standins/kv3.dll", "kv3.dll");
    // The options are written after the first initialise has failed, and the log checked below
    // shows that they still take effect.
    PutFile("KV3.CFG", "VMTLOG=1\r\n");
    // The method letter is left blank this time. Method mode still applies because the failed call
    // had asked for it with 'n', which the log shows: the panel is fetched, but no step for static
    // texts appears.
    ASSERT_EQ(printer.initialise('k', "invoice.pan"), 0);
    const PostScriptPrinter device;
    ASSERT_EQ(printer.openByName(device.name()), 0);
    InvoicePage page = FilledInvoice();
    EXPECT_EQ(printer.call(PrinterCode::PrintPage, &page), 0);
    EXPECT_EQ(printer.endJob(), 0);
    const std::string log = FileContents("VMT.LOG");
    EXPECT_NE(log.find("Get panel done"), std::string::npos);
    EXPECT_EQ(log.find("Statics done"), std::string::npos) << "the runtime paints the panel";
}

TEST(Printing, ThroughTheEditorLibraryJobAfterJob) {
    CompileInvoiceFile();
    CopyBuilt("dist/pld.dll", "pld.dll");
    const PostScriptPrinter device;
    const FormPrinter printer;
    // The end of each job frees the library, which the next loads again.
    for (const std::string file : {"first.ps", "second.ps"}) {
        ASSERT_EQ(printer.initialise('p', "invoice.pan"), 0) << file;
        ASSERT_EQ(printer.openByName(device.name(),
                                     [&file](printer::PrintBlock& block) {
                                         // The block's own file takes the place of the printer's
                                         // port for this job, so the texts are read from it and
                                         // not from device.outputFile(). The name needs no
                                         // terminator of its own, as the block is zeroed before.
                                         block.printToFile = printer::kYes;
                                         std::memcpy(block.outputFile, file.data(), file.size());
                                     }),
                  0);
        InvoicePage page = FilledInvoice();
        EXPECT_EQ(printer.call(PrinterCode::PrintPage, &page), 0) << file;
        EXPECT_EQ(printer.endJob(), 0) << file;
        const std::vector<PrintedText> texts = ReadBackTexts(file);
        ExpectAtCell(texts, "INVOICE", 1, 2);
        ExpectAtCell(texts, "1,234.56", 10, 2);
    }
    // Checked while the printer object still exists, so it is the end of the job that has freed
    // the library, not the end of the object.
    EXPECT_EQ(::GetModuleHandleA("pld.dll"), nullptr);
}

TEST(Printing, InMethodModeTheRuntimePaintsThePanel) {
    const PostScriptPrinter device;
    const FormPrinter printer;
    // No panel file is named here: PrintFilledInvoice compiles the panel into the built-in runtime
    // afterwards.
    ASSERT_EQ(printer.initialise('b', "", 'n'), 0);
    ASSERT_NO_FATAL_FAILURE(PrintFilledInvoice(printer, device));
    const std::vector<PrintedText> texts = ReadBackTexts(device.outputFile());
    EXPECT_FALSE(FindText(texts, "INVOICE").text.empty());
    EXPECT_FALSE(FindText(texts, "1,234.56").text.empty());
    EXPECT_EQ(CountPages(device.outputFile()), 1);
}

}  // namespace
