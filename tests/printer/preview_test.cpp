// The print preview: pages stored while the job runs, and printed at its end when the user says so.
#include "printer/preview/preview.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "tests/printer/support/form_printer.h"
#include "tests/printer/support/postscript.h"
#include "tests/support/files.h"
#include "tests/support/picture.h"
#include "tests/support/user.h"

namespace {

using namespace support;
using printer::PrinterCode;

constexpr char kSheet[] = R"(
panel SHEET size=40x5
  text 0,1 "TOTAL of the sheet"
  entry 2,1 name=NUMBER length=6 offset=0
end
panel FOOT size=40x5
  entry 4,1 name=NOTE length=6 offset=0
end)";

using SheetPage = PageBlock<6>;

/// What the preview window shows below the first row, where the cursor blinks.
Picture PageShownIn(HWND window) {
    constexpr int kCellHeight = 16;
    RECT below{};
    ::GetClientRect(window, &below);
    below.top = kCellHeight;
    const HDC context = ::GetDC(window);
    Picture picture(context, below);
    ::ReleaseDC(window, context);
    return picture;
}

/// The files that the preview keeps its pages in.
std::vector<std::string> PageFiles() {
    std::vector<std::string> names;
    WIN32_FIND_DATAA found;
    const HANDLE search = ::FindFirstFileA("VMTPVW.*", &found);
    if (search == INVALID_HANDLE_VALUE) return names;
    do names.emplace_back(found.cFileName);
    while (::FindNextFileA(search, &found));
    ::FindClose(search);
    return names;
}

struct Preview : testing::Test {
    Preview() {
        EXPECT_EQ(printer.initialise('b'), 0);
        printer.compileInRedirectMode(kSheet, "sheets.pan");
        printer.endJob();
    }

    /// The end of a job lets the runtime go, so each job binds it afresh.
    int open(const std::string& file, bool preview, std::int16_t lastPage = 0) const {
        EXPECT_EQ(printer.initialise('b', "sheets.pan"), 0);
        return printer.openByName(device.name(), [&](printer::PrintBlock& block) {
            block.printToFile = printer::kYes;
            std::memcpy(block.outputFile, file.data(), file.size());
            if (preview) block.preview = printer::kYes;
            if (lastPage == 0) return;
            block.pageRange = printer::kYes;
            block.firstPage = 2;
            block.lastPage = lastPage;
        });
    }

    /// Three pages, the second with a footing panel on it.
    void printPages() const {
        for (const char* number : {"one", "two", "three"}) {
            const bool withFoot = std::string_view(number) == "two";
            SheetPage page("SHEET");
            page.put(0, number);
            if (withFoot) page.control.wait = static_cast<runtime::WaitMode>('n');
            EXPECT_EQ(printer.call(PrinterCode::PrintPage, &page), 0) << number;
            if (!withFoot) continue;
            SheetPage foot("FOOT");
            foot.put(0, "foot");
            EXPECT_EQ(printer.call(PrinterCode::PrintPage, &foot), 0);
        }
    }

    /// Ends the job while the user looks at the pages, closes the preview window and answers the print
    /// question.
    int endJobAnswering(int button) {
        return endJobWhile([&](User& user, HWND window) {
            SaveScreenshot(window, "preview.bmp");
            shownInk = Picture::ofClient(window).count(RGB(0, 0, 0));
            user.clickCloseBox(window);
            answerPrintQuestion(user, button);
        });
    }

    int endJobWhile(const std::function<void(User&, HWND)>& actions) const {
        int result = 0;
        User user(printer.library().module());
        user.during([&] { result = printer.endJob(); },
                    [&] {
                        const HWND window = WindowTitled("Print Preview");
                        ASSERT_NE(window, nullptr);
                        actions(user, window);
                    });
        return result;
    }

    static void answerPrintQuestion(User& user, int button) {
        EXPECT_EQ(user.answerMessageBox("Exit preview", button), "Would you like to print previewed pages?");
    }

    int shownInk = -1;

    const PostScriptPrinter device;
    const FormPrinter printer;
};

TEST_F(Preview, PagesPrintedAtTheEndEqualThosePrintedDirectly) {
    ASSERT_EQ(open("direct.ps", false), 0);
    printPages();
    EXPECT_EQ(printer.endJob(), 0);

    ASSERT_EQ(open("previewed.ps", true), 0);
    printPages();
    EXPECT_EQ(PageFiles().size(), 1u);
    EXPECT_EQ(CountPages("previewed.ps"), 0) << "nothing is printed while the pages are previewed";
    EXPECT_EQ(endJobAnswering(IDYES), 0);
    EXPECT_GT(shownInk, 0) << "the first page is shown behind the question";
    EXPECT_EQ(WindowTitled("Print Preview"), nullptr);

    EXPECT_EQ(CountPages("previewed.ps"), 3);
    EXPECT_EQ(ReadBackText("previewed.ps"), ReadBackText("direct.ps"));
    EXPECT_EQ(FindText(ReadBackTexts("previewed.ps"), "foot").page, 2);
    EXPECT_TRUE(PageFiles().empty());
}

TEST_F(Preview, TheUserPagesBackAndForthBeforePrinting) {
    ASSERT_EQ(open("direct.ps", false), 0);
    printPages();
    EXPECT_EQ(printer.endJob(), 0);

    ASSERT_EQ(open("paged.ps", true), 0);
    printPages();
    EXPECT_EQ(endJobWhile([](User& user, HWND window) {
                  const Picture first = PageShownIn(window);
                  user.press({VK_CONTROL, VK_NEXT});
                  const Picture second = PageShownIn(window);
                  user.press({VK_CONTROL, VK_NEXT});
                  const Picture third = PageShownIn(window);
                  user.press({VK_CONTROL, VK_NEXT});
                  EXPECT_TRUE(PageShownIn(window) == third) << "the last page stays";
                  user.press({VK_CONTROL, VK_PRIOR});
                  EXPECT_TRUE(PageShownIn(window) == second) << "a page back";
                  EXPECT_FALSE(second == first);
                  EXPECT_FALSE(second == third);
                  user.press({VK_CONTROL, VK_PRIOR});
                  EXPECT_TRUE(PageShownIn(window) == first);
                  user.clickCloseBox(window);
                  answerPrintQuestion(user, IDCANCEL);
                  user.press({VK_CONTROL, VK_NEXT});
                  EXPECT_TRUE(PageShownIn(window) == second) << "a cancelled question goes back to the pages";
                  user.clickCloseBox(window);
                  answerPrintQuestion(user, IDYES);
              }),
              0);
    EXPECT_EQ(CountPages("paged.ps"), 3);
    EXPECT_EQ(ReadBackText("paged.ps"), ReadBackText("direct.ps"));
    EXPECT_TRUE(PageFiles().empty());
}

TEST_F(Preview, ACancelledJobPrintsNothing) {
    ASSERT_EQ(open("cancelled.ps", true), 0);
    printPages();
    EXPECT_EQ(endJobWhile([](User& user, HWND) {
                  user.press({VK_MENU});
                  user.press({'F'});
                  user.press({'C'});
                  EXPECT_EQ(user.answerMessageBox("Cancel print", IDYES), "Are you sure?");
              }),
              printer::kPreviewNotPrinted);
    EXPECT_FALSE(FileExists("cancelled.ps"));
    EXPECT_TRUE(PageFiles().empty());
}

TEST_F(Preview, PagesNotToBePrintedLeaveNothingAndTheNextJobPrintsDirectly) {
    ASSERT_EQ(open("unprinted.ps", true), 0);
    printPages();
    EXPECT_EQ(endJobAnswering(IDNO), printer::kPreviewNotPrinted);
    EXPECT_FALSE(FileExists("unprinted.ps"));
    EXPECT_TRUE(PageFiles().empty());

    ASSERT_EQ(open("after.ps", false), 0);
    printPages();
    EXPECT_EQ(printer.endJob(), 0) << "asks nothing";
    EXPECT_EQ(CountPages("after.ps"), 3);
}

TEST_F(Preview, AJobOpenedOverAPreviewedOneLeavesItsPagesOut) {
    ASSERT_EQ(open("abandoned.ps", true), 0);
    printPages();
    ASSERT_EQ(open("next.ps", false), 0);
    EXPECT_TRUE(PageFiles().empty());
    SheetPage page("SHEET");
    page.put(0, "last");
    EXPECT_EQ(printer.call(PrinterCode::PrintPage, &page), 0);
    EXPECT_EQ(printer.endJob(), 0) << "asks nothing";
    EXPECT_EQ(CountPages("next.ps"), 1);
    EXPECT_TRUE(FindText(ReadBackTexts("next.ps"), "one").text.empty());
}

TEST_F(Preview, APageRangeTakesItsPagesWhenThePreviewedPagesArePrinted) {
    ASSERT_EQ(open("range.ps", true, 2), 0);
    printPages();
    EXPECT_EQ(endJobAnswering(IDYES), printer::kAfterPageRange);
    EXPECT_EQ(CountPages("range.ps"), 1);
    const std::vector<PrintedText> texts = ReadBackTexts("range.ps");
    EXPECT_FALSE(FindText(texts, "two").text.empty());
    EXPECT_FALSE(FindText(texts, "foot").text.empty());
    EXPECT_TRUE(FindText(texts, "one").text.empty());
    EXPECT_TRUE(FindText(texts, "three").text.empty());
    EXPECT_TRUE(PageFiles().empty());
}

TEST_F(Preview, APageFileThatIsTakenIsLeftAloneForTheNextName) {
    PutFile("VMTPVW.000", "mine");
    ASSERT_EQ(open("previewed.ps", true), 0);
    printPages();
    EXPECT_EQ(PageFiles(), (std::vector<std::string>{"VMTPVW.000", "VMTPVW.001"}));
    EXPECT_EQ(endJobAnswering(IDYES), 0);
    EXPECT_EQ(CountPages("previewed.ps"), 3);
    EXPECT_EQ(PageFiles(), std::vector<std::string>{"VMTPVW.000"});
    EXPECT_EQ(FileContents("VMTPVW.000"), "mine");
}

}  // namespace
