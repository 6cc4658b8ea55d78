// The print job and the library's entry: choosing printers, ending jobs, binding runtimes, answering codes.
#include <windows.h>

#include <commdlg.h>
// The dialogs' header names a function of its own so; here it is the read-back of a printed page.
#undef FindText
#include <gtest/gtest.h>

#include <future>
#include <vector>

#include "printer/page/page_printer.h"
#include "tests/printer/support/form_printer.h"
#include "tests/printer/support/postscript.h"
#include "tests/support/files.h"
#include "tests/support/import_patch.h"
#include "tests/support/message_box.h"

namespace {

using namespace support;
using printer::PrinterCode;

// Both panels have one field of 10 characters at offset 0, so one page block serves for either.
// Their rows 1 and 3 differ, so both can be read on a shared page.
constexpr char kNote[] = R"(
panel NOTE size=40x5
  entry 1,1 name=TEXT length=10 offset=0
end
panel LOWER size=40x5
  entry 3,1 name=TEXT length=10 offset=0
end)";

using NotePage = PageBlock<10>;

// A page with 'n' as its wait mode stays open for the next panel; otherwise the page ends with
// this one.
NotePage Note(std::string_view text, bool sharesThePage = false, runtime::Name panel = "NOTE") {
    NotePage page(panel);
    page.put(0, text);
    if (sharesThePage) page.control.wait = static_cast<runtime::WaitMode>('n');
    return page;
}

/// A printer and the built-in runtime with the note panel.
struct NoteFixture : testing::Test {
    // The runtime must be bound first, because the panels are compiled through the printer's own
    // entry, which passes the calls on to it.
    NoteFixture() {
        EXPECT_EQ(printer.initialise('b'), 0);
        printer.compileInRedirectMode(kNote, "note.pan");
    }

    // Opens the job on the test's printer but sends its output to a file. The name is copied
    // without a length check, so it must fit the block's field.
    int openToFile(const std::string& file) const {
        return printer.openByName(device.name(), [&file](printer::PrintBlock& block) {
            block.printToFile = printer::kYes;
            std::memcpy(block.outputFile, file.data(), file.size());
        });
    }

    // The page is a copy, so what the library writes into it is lost. A test that reads the
    // answered key calls the entry with a page of its own.
    int print(NotePage page) const { return printer.call(PrinterCode::PrintPage, &page); }

    // The device is declared first and therefore destroyed last, after the library that prints on
    // it.
    const PostScriptPrinter device;
    const FormPrinter printer;
};

using PrintJob = NoteFixture;

TEST_F(PrintJob, ASecondOpeningEndsTheFirstJobAndItsOpenPage) {
    ASSERT_EQ(openToFile("first.ps"), 0);
    EXPECT_EQ(print(Note("shared", true)), 0) << "leaves its page open";
    // No job is ended in between: this opening has to finish both the open page and the job, or
    // first.ps would not be complete.
    ASSERT_EQ(openToFile("second.ps"), 0);
    EXPECT_EQ(print(Note("alone", true)), 0);
    EXPECT_EQ(printer.endJob(), 0) << "ends the page left open";

    EXPECT_EQ(CountPages("first.ps"), 1);
    EXPECT_FALSE(FindText(ReadBackTexts("first.ps"), "shared").text.empty());
    EXPECT_EQ(CountPages("second.ps"), 1);
    EXPECT_FALSE(FindText(ReadBackTexts("second.ps"), "alone").text.empty());
}

TEST_F(PrintJob, PanelsThatShareAPageAreCountedOnce) {
    ASSERT_EQ(printer.openByName(device.name(),
                                 [](printer::PrintBlock& block) {
                                     // The range holds page 1 alone. "heading" leaves that page
                                     // open and "body" completes it; if each panel counted as a
                                     // page, "body" would already be outside.
                                     block.pageRange = printer::kYes;
                                     block.firstPage = block.lastPage = 1;
                                 }),
              0);
    EXPECT_EQ(print(Note("heading", true)), 0);
    EXPECT_EQ(print(Note("body", false, "LOWER")), 0);
    NotePage after = Note("after");
    EXPECT_EQ(printer.call(PrinterCode::PrintPage, &after), 0);
    // Being past the range is no error: the call answers 0 and the key tells the program that it
    // can stop.
    EXPECT_EQ(after.record.key, printer::kAfterPageRange);
    EXPECT_EQ(printer.endJob(), 0);
    const auto texts = ReadBackTexts(device.outputFile());
    EXPECT_EQ(CountPages(device.outputFile()), 1);
    EXPECT_EQ(FindText(texts, "heading").page, 1);
    EXPECT_EQ(FindText(texts, "body").page, 1);
}

TEST_F(PrintJob, TheBlockIsAnsweredForEachMode) {
    printer::PrintBlock block{};
    block.mode = static_cast<printer::PrinterMode>('x');
    EXPECT_EQ(printer.call(PrinterCode::OpenPrinterExtended, &block), 1) << "an invalid mode";

    block = {};
    // A block that names no printer asks for the list. It comes back in the block, with a
    // semicolon after the printer's name.
    block.mode = printer::PrinterMode::ByName;
    EXPECT_EQ(printer.call(PrinterCode::OpenPrinter, &block), printer::kOpenNamedPrinter);
    const std::string list(block.deviceName, printer::kPrinterListLength);
    EXPECT_NE(list.find(device.name() + ";"), std::string::npos) << list.substr(0, 100);

    // Starts at 1, so that the 0 for "no job" must have been written by the entry. This also shows
    // that asking for the list opened nothing.
    std::uint32_t context = 1;
    const auto getHdc = printer.library().entry<int(std::uint32_t*)>("vmt_GetHdc");
    EXPECT_EQ(getHdc(&context), 0);
    EXPECT_EQ(context, 0u);
    printer::PrintBlock opened = FormPrinter::ByName(device.name());
    // Fields left open are filled in by the call: 0 copies becomes 1, and the two paper sizes are
    // replaced by measured ones.
    opened.copies = 0;
    opened.paperLength = printer::kAskPrintableSize;
    opened.paperWidth = printer::kAskPrintableSize;
    ASSERT_EQ(printer.call(PrinterCode::OpenPrinterExtended, &opened), 0);
    EXPECT_EQ(opened.copies, 1);
    // A letter sheet is 2794 by 2159 tenths of a millimetre, so the limits leave room for the
    // margins of the printer.
    EXPECT_GT(opened.paperLength, 2000)
        << "the printable length of a letter sheet, in tenths of a millimetre";
    EXPECT_GT(opened.paperWidth, 1500);
    // Takes the whole field, as a name that fills it may have no closing zero.
    const std::string port(opened.portName, sizeof opened.portName);
    EXPECT_NE(port.find(":\\"), std::string::npos) << "the port is the file's full path: " << port;
    EXPECT_EQ(opened.paperSize, 0) << "a long port name is cut to its field";
    EXPECT_EQ(getHdc(&context), 1);
    EXPECT_NE(context, 0u);
    EXPECT_EQ(opened.context, context);
    EXPECT_EQ(printer.endJob(), 0);
    EXPECT_EQ(getHdc(&context), 0);
}

TEST_F(PrintJob, ListingThePrintersLeavesTheOpenJobAsItWas) {
    ASSERT_EQ(printer.openByName(device.name(),
                                 [](printer::PrintBlock& block) {
                                     block.printToFile = printer::kYes;
                                     // Six bytes are the name itself, without its closing zero.
                                     std::memcpy(block.outputFile, "job.ps", 6);
                                     block.pageRange = printer::kYes;
                                     block.firstPage = 2;
                                     block.lastPage = 3;
                                 }),
              0);
    // Asks for the list while the job is open. The job must keep its output file and its range.
    printer::PrintBlock listing{};
    listing.mode = printer::PrinterMode::ByName;
    EXPECT_EQ(printer.call(PrinterCode::OpenPrinter, &listing), printer::kOpenNamedPrinter);
    // Of four pages, the range 2 to 3 lets "two" and "three" through, which become pages 1 and 2
    // of the file. The others are answered with 0 as well.
    for (const char* text : {"one", "two", "three", "four"}) EXPECT_EQ(print(Note(text)), 0) << text;
    EXPECT_EQ(printer.endJob(), 0);

    EXPECT_FALSE(FileExists(device.outputFile())) << "nothing went to the printer";
    const auto texts = ReadBackTexts("job.ps");
    EXPECT_EQ(CountPages("job.ps"), 2) << "the range holds";
    EXPECT_EQ(FindText(texts, "two").page, 1);
    EXPECT_EQ(FindText(texts, "three").page, 2);
}

TEST_F(PrintJob, APreviewThatGotNoPageIsNotTheNextJobs) {
    ASSERT_EQ(
        printer.openByName(device.name(), [](printer::PrintBlock& block) { block.preview = printer::kYes; }),
        0);
    // Opening again has to drop the preview with the first job, or the end of this job would wait
    // for a preview window.
    ASSERT_EQ(printer.openByName(device.name()), 0);
    EXPECT_EQ(print(Note("direct")), 0);
    EXPECT_EQ(printer.endJob(), 0) << "with no preview to wait for";
    EXPECT_FALSE(FindText(ReadBackTexts(device.outputFile()), "direct").text.empty());
}

TEST_F(PrintJob, WithTheProgramsContextCountsPagesAfreshAndEndsWithIt) {
    // An earlier job whose range leaves out the first page, and which prints nothing.
    ASSERT_EQ(printer.openByName(device.name(),
                                 [](printer::PrintBlock& block) {
                                     // The only page printed is the first, which is outside the
                                     // range 2 to 2. Neither this range nor its count may carry
                                     // over to the next job.
                                     block.pageRange = printer::kYes;
                                     block.firstPage = block.lastPage = 2;
                                 }),
              0);
    EXPECT_EQ(print(Note("skipped")), 0);
    EXPECT_EQ(printer.endJob(), 0);
    printer.compileInRedirectMode(kNote, "note.pan");  // The end of the job ended the runtime's session.

    const HDC context = ::CreateDCA(nullptr, device.name().c_str(), nullptr, nullptr);
    ASSERT_NE(context, nullptr);
    printer::PrintBlock block{};
    block.mode = printer::PrinterMode::CallersContext;
    // The block has 32 bits for the context, which is enough for a Windows handle.
    block.context = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(context));
    EXPECT_EQ(printer.call(PrinterCode::OpenPrinterExtended, &block), 0);
    EXPECT_EQ(print(Note("own")), 0);
    // Given again, the context goes on with its document, counting pages afresh under the new block.
    block.pageRange = printer::kYes;
    // "again" is the second page of the document but the first under this block, so the range 1 to
    // 1 lets it through. "beyond" is the second and falls outside.
    block.firstPage = block.lastPage = 1;
    EXPECT_EQ(printer.call(PrinterCode::OpenPrinterExtended, &block), 0);
    EXPECT_EQ(print(Note("again")), 0);
    NotePage beyond = Note("beyond");
    EXPECT_EQ(printer.call(PrinterCode::PrintPage, &beyond), 0);
    EXPECT_EQ(beyond.record.key, printer::kAfterPageRange);
    EXPECT_EQ(printer.endJob(), 0);
    // The type is 0 for a handle that is no longer valid. The program gives its context away with
    // the opening and must not delete it itself.
    EXPECT_EQ(::GetObjectType(context), 0u) << "the context is deleted with the job";
    const auto texts = ReadBackTexts(device.outputFile());
    EXPECT_EQ(CountPages(device.outputFile()), 2) << "one document";
    EXPECT_EQ(FindText(texts, "own").page, 1) << "its first page, under its own block";
    EXPECT_EQ(FindText(texts, "again").page, 2);
    EXPECT_TRUE(FindText(texts, "skipped").text.empty());
}

TEST_F(PrintJob, ThePrintDialogChoosesThePrinterOrCancelsTheJob) {
    // The dialog starts with the default printer, so accepting it unchanged chooses this device.
    device.makeDefault();
    printer::PrintBlock block{};
    block.mode = printer::PrinterMode::DeferredDialog;  // Without the preview, at once.
    // The dialog blocks the call that shows it, so the answering thread must be started before the
    // call.
    auto dialog = std::async(std::launch::async, [] { return AnswerMessageBox("Print", IDOK); });
    EXPECT_EQ(printer.call(PrinterCode::OpenPrinter, &block), 0);
    EXPECT_TRUE(dialog.get().has_value());
    // The block is updated in place, and the second opening below therefore uses the plain dialog
    // mode.
    EXPECT_EQ(block.mode, printer::PrinterMode::Dialog);
    EXPECT_EQ(block.orientation, printer::kPortrait);
    EXPECT_GE(block.copies, 1);
    EXPECT_NE(std::string(block.deviceName, sizeof block.deviceName).find("Forms "), std::string::npos);
    EXPECT_EQ(print(Note("chosen")), 0);

    dialog = std::async(std::launch::async, [] { return AnswerMessageBox("Print", IDCANCEL); });
    // Cancelling answers 8, and the job that was open before is finished all the same.
    EXPECT_EQ(printer.call(PrinterCode::OpenPrinter, &block), 8);
    EXPECT_TRUE(dialog.get().has_value());
    EXPECT_EQ(printer.endJob(), 0);
    EXPECT_FALSE(FindText(ReadBackTexts(device.outputFile()), "chosen").text.empty())
        << "the first job was ended";
}

// Takes the place of the system's print dialog: it reports acceptance but hands over no context.
// The signature and calling convention must be those of PrintDlgA, since the library calls it as
// such.
BOOL WINAPI AcceptWithoutAContext(PRINTDLGA* dialog) {
    dialog->hDC = nullptr;
    return TRUE;
}

TEST_F(PrintJob, ADialogThatGivesNoDeviceContextFails) {
    // The patch has to be in place before the opening, so that the library's call reaches the
    // function above and no dialog appears.
    const ImportPatch dialog(printer.library().module(), "PrintDlgA", AcceptWithoutAContext);
    printer::PrintBlock block{};
    block.mode = printer::PrinterMode::Dialog;
    EXPECT_EQ(printer.call(PrinterCode::OpenPrinter, &block), 8);
    std::uint32_t context = 1;
    // The failed opening must leave no job behind, so the entry answers 0 as it does before any
    // opening.
    EXPECT_EQ(printer.library().entry<int(std::uint32_t*)>("vmt_GetHdc")(&context), 0);
}

/// Answers the next box of this title from another thread, while the call blocks.
std::future<std::optional<std::string>> AnswerBox(const char* title) {
    // Only the pointer to the title is captured, so the text must outlive the thread; the literals
    // passed here do.
    return std::async(std::launch::async, [title] { return AnswerMessageBox(title, IDOK); });
}

TEST(Binding, ALibraryThatIsMissingOrLacksTheRuntimeIsReportedAndLeftUnbound) {
    // Does without the fixture, which would bind the built-in runtime before the test begins.
    const FormPrinter printer;
    auto box = AnswerBox("Error");
    EXPECT_EQ(printer.initialise('k'), 1) << "no kv3.dll here";
    EXPECT_EQ(box.get(), "Required dll missing");

    // This library can be loaded under the name sought but lacks the runtime's entry, so the
    // failure comes one step later with the same message.
    ASSERT_TRUE(::CopyFileA(BuildPath("dist/zlwind32.dll").c_str(), "kv3.dll", FALSE));
    box = AnswerBox("Error");
    EXPECT_EQ(printer.initialise('k'), 1) << "a library without the runtime's entry";
    EXPECT_EQ(box.get(), "Required dll missing");

    const PostScriptPrinter device;
    // Opening a printer needs no runtime, so it succeeds although the binding failed.
    ASSERT_EQ(printer.openByName(device.name()), 0);
    // Each runtime call tries again: those that open the working window, load the panel and close the window.
    auto boxes = std::async(std::launch::async, [] {
        std::vector<std::optional<std::string>> texts;
        texts.reserve(3);
        // One thread answers the boxes in turn, as each must be closed before the next call can
        // show its own.
        for (int shown = 0; shown < 3; ++shown) texts.push_back(AnswerMessageBox("Error", IDOK));
        return texts;
    });
    NotePage page = Note("never");
    // The failed runtime calls come out as one answer, 12, for the whole page.
    EXPECT_EQ(printer.call(PrinterCode::PrintPage, &page), 12);
    EXPECT_EQ(boxes.get(), std::vector<std::optional<std::string>>(3, "Required dll missing"));
}

TEST(Entry, AnswersTheCodesItKnowsAndReportsOthers) {
    const FormPrinter printer;
    // The 55 is a mark: it would change if the entry wrote an answer into the block. The unknown
    // code itself is told only by the box, as the call answers 0.
    runtime::ShortBlock unknown{.returnCode = 55};
    auto box = AnswerBox("Error");
    EXPECT_EQ(printer.call(7, &unknown), 0);
    EXPECT_EQ(box.get(), "Function code error");
    EXPECT_EQ(unknown.returnCode, 55) << "the block is left alone";

    printer::AboutBlock about{.quiet = 'n'};
    // Filled beforehand, so that the version must be written by the call, with the closing zero
    // that the comparison below relies on.
    std::memset(about.version, 'x', sizeof about.version);
    EXPECT_EQ(printer.call(PrinterCode::About, &about), 0);
    EXPECT_TRUE(std::string_view(about.version).starts_with("4.0.75 ")) << about.version;

    runtime::ShortBlock redirect{};
    EXPECT_EQ(printer.call(PrinterCode::EnterRedirectMode, &redirect), 0) << "nothing built in is bound";
    printer::PrintBlock block{};
    block.mode = static_cast<printer::PrinterMode>('x');
    // In redirect mode the codes go to the runtime. The printer's own answer to an invalid mode,
    // 1, shows that the mode was not entered.
    EXPECT_EQ(printer.call(PrinterCode::OpenPrinter, &block), 1) << "still the printer's codes";

    ASSERT_EQ(printer.initialise('b'), 0);
    // With a runtime bound, the same call now takes effect.
    EXPECT_EQ(printer.call(PrinterCode::EnterRedirectMode, &redirect), 0);
    NotePage page = Note("none");
    page.returnCode = 33;
    EXPECT_EQ(printer.call(static_cast<std::int16_t>(runtime::FunctionCode::ConversePanel), &page), 0);
    // The call answers 0 but leaves the 33 in the block, so the program cannot tell from the
    // return code that the panel was not shown.
    EXPECT_EQ(page.returnCode, 33) << "no conversation in redirect mode";
    // Leaving has a code of its own, which still works while the other codes are redirected.
    EXPECT_EQ(printer.call(printer::kLeaveRedirectMode, &redirect), 0);
}

}  // namespace
