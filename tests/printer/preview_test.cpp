// The print preview: each page shown as the program prints it, and the pages printed when the user says so.
#include "printer/preview/preview.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <vector>

#include "printer/entry/runtime_records.h"
#include "runtime/core/records/definition_block.h"
#include "runtime/core/records/static_item.h"
#include "runtime/core/records/window.h"
#include "tests/printer/support/form_printer.h"
#include "tests/printer/support/postscript.h"
#include "tests/support/files.h"
#include "tests/support/input.h"
#include "tests/support/picture.h"
#include "tests/support/screen_photo.h"
#include "tests/support/user.h"
#include "tests/support/wait.h"

namespace {

using namespace support;
using printer::PrinterCode;

// The panels that the tests print. Each entry is 6 characters at offset 0 of the record, which is
// what SheetPage holds. FOOT writes on row 4, which SHEET leaves free, so the two can share a
// page. LONG has 90 rows, 1440 pixels in cells 16 high, more than the window shows. SMALL has
// cells of its own: 100 columns of 6 pixels are 600, where cells of 8 would need 800.
constexpr char kSheet[] = R"(
panel SHEET size=40x5
  text 0,1 "TOTAL of the sheet"
  entry 2,1 name=NUMBER length=6 offset=0
end
panel FOOT size=40x5
  entry 4,1 name=NOTE length=6 offset=0
end
panel LONG size=40x90
  text 0,1 "START of the long sheet"
  entry 1,1 name=NUMBER length=6 offset=0
  text 85,1 "END of the long sheet"
end
panel SMALL size=100x30 cell=6x12
  text 2,10 "X"
end)";

using SheetPage = PageBlock<6>;

/// The window of the preview's pages, and the window around it that has the toolbar and the menu.
struct PreviewWindows {
    HWND pages;
    HWND frame;
};

// Finds both windows from the one title they may share. If the window found is a root, the pages
// are in its child of the same title, or in itself when it has no such child; if it is a child, it
// is the pages' window already. Without any window of that title the check fails and both handles
// are null. Look again after the preview has been closed and reopened, since handles do not
// outlive their windows.
PreviewWindows FindPreview(const char* title = "Print Preview") {
    const HWND found = WindowTitled(title);
    EXPECT_NE(found, nullptr);
    HWND pages = found;
    if (found != nullptr && ::GetAncestor(found, GA_ROOT) == found) {
        if (const HWND child = ::FindWindowExA(found, nullptr, nullptr, title)) pages = child;
    }
    return {pages, found != nullptr ? ::GetAncestor(found, GA_ROOT) : nullptr};
}

/// What the preview window shows below the first row, where the cursor blinks.
Picture PageShownIn(HWND window) {
    constexpr int kCellHeight = 16;
    RECT below{};
    ::GetClientRect(window, &below);
    // Leaves out the top 16 pixels, so that a blink of the cursor between two pictures does not
    // make equal pages differ. A change in row 0 is therefore not seen here; tests that look at
    // the heading take PageIn instead.
    below.top = kCellHeight;
    const HDC context = ::GetDC(window);
    Picture picture(context, below);
    ::ReleaseDC(window, context);
    return picture;
}

/// What the preview window shows, the whole of it.
Picture PageIn(HWND window) {
    return Picture::ofClient(window);
}

/// A rectangle of the window's client area, in pixels.
struct Area {
    LONG left, top, right, bottom;
    // EXPECT_EQ compares areas with this operator, and GoogleTest finds PrintTo beside the type to
    // write the pixels into a failure's message.
    friend bool operator==(const Area&, const Area&) = default;
    friend void PrintTo(const Area& area, std::ostream* out) {
        *out << "(" << area.left << ", " << area.top << ") to (" << area.right << ", " << area.bottom << ")";
    }
};

/// Where two pictures of the window differ; empty when they are alike.
Area Difference(const Picture& one, const Picture& other, HWND window) {
    // Both pictures must show the whole client area, as those of PageIn do, because the window's
    // present size sets the pixels that are compared.
    RECT client{};
    ::GetClientRect(window, &client);
    // Starts inside out, with the left and top at the far edges and the right and bottom at 0, so
    // that the first differing pixel sets all four sides. A lone difference at (8, 32) gives (8,
    // 32) to (9, 33): the right and bottom lie one past the last pixel, as in CellAt.
    Area changed{client.right, client.bottom, 0, 0};
    for (int y = 0; y < client.bottom; ++y) {
        for (int x = 0; x < client.right; ++x) {
            if (one.at(x, y) == other.at(x, y)) continue;
            changed = {std::min<LONG>(changed.left, x), std::min<LONG>(changed.top, y),
                       std::max<LONG>(changed.right, x + 1), std::max<LONG>(changed.bottom, y + 1)};
        }
    }
    // With no difference the area is still inside out, and the answer is all zeros.
    return changed.left < changed.right ? changed : Area{};
}

/// The cell of the preview's window, 8 pixels wide and 16 high, where the mark of a found text stands.
Area CellAt(int row, int column) {
    // Row 2, column 1 gives (8, 32) to (16, 48).
    return {8 * column, 16 * row, 8 * column + 8, 16 * row + 16};
}

// Windows keeps these style bits in step with its standard scroll bars, so they tell whether a bar
// is there now, not only whether the window was created with one.
bool HasScrollBar(HWND window, DWORD style) {
    return (::GetWindowLongA(window, GWL_STYLE) & style) != 0;
}

int VerticalScrollPosition(HWND window) {
    // Only the position is asked for. If the window has no scroll information the call leaves nPos
    // at the 0 it was initialised with.
    SCROLLINFO info{.cbSize = sizeof info, .fMask = SIF_POS};
    ::GetScrollInfo(window, SB_VERT, &info);
    return info.nPos;
}

/// The files that the preview keeps its pages, or its copies of the panels, in.
std::vector<std::string> PageFiles(const char* pattern = "VMTPVW.*") {
    std::vector<std::string> names;
    WIN32_FIND_DATAA found;
    const HANDLE search = ::FindFirstFileA(pattern, &found);
    // No match means no search handle, so there is nothing to close and the list is empty.
    if (search == INVALID_HANDLE_VALUE) return names;
    // The first name came with the opening of the search, hence a loop that stores before it asks
    // for the next.
    do names.emplace_back(found.cFileName);
    while (::FindNextFileA(search, &found));
    ::FindClose(search);
    return names;
}

// Control with Page Down. While pages are still coming this also lets the waiting program go on to
// its next one; from the last page it leads to the question about printing.
void NextPage(User& user) {
    user.press({VK_CONTROL, VK_NEXT});
}
void PreviousPage(User& user) {
    user.press({VK_CONTROL, VK_PRIOR});
}
// The order is that of the toolbar from left to right. The value is the button's place, from which
// its pixels are worked out, so a button put in or moved here moves the clicks.
enum class Button {
    GetAllPages,
    CancelPrint,
    ExitPreview,
    Find,
    PreviousPage,
    NextPage,
    FirstPage,
    LastPage
};

/// The toolbar's buttons stand side by side, 24 pixels apart, from 4 pixels right of the frame's edge.
void ClickButton(User& user, HWND frame, Button button) {
    // A face is 22 pixels square with its top at 5, so its centre is 11 further each way.
    // LastPage, number 7, has its centre at 4 + 168 + 11 = 183 across and 16 down, in the frame's
    // client area.
    POINT centre{4 + 24 * static_cast<int>(button) + 11, 5 + 11};
    ::ClientToScreen(frame, &centre);
    user.click(centre);
}

/// Gives the keys back to the window of the pages, where a click leaves the cursor in the first row.
void ClickFirstCell(User& user, HWND pages) {
    const RECT frame = ScreenRectOf(pages);
    // The middle of a cell 8 wide and 16 high. The cursor then blinks in the row that PageShownIn
    // leaves out.
    user.click({frame.left + 4, frame.top + 8});
}

/// Chooses a menu item by its mnemonics. Until the program has taken the item's key it is still in the
/// menu's loop, which a plain press takes for the runtime's having dealt with it.
void MenuCommand(User& user, char menu, char item) {
    // The Alt key opens the menu bar, then one letter picks the menu and one the item: F and A get
    // all pages, F and C cancel the print, V and L go to the last page, V and F to the first, E
    // and F open the find dialog.
    user.press({VK_MENU});
    user.press({menu});
    user.press({item});
    EXPECT_TRUE(WaitUntil([&] { return (user.threadInfo().flags & GUI_INMENUMODE) == 0; }));
    user.act([] {});
}

/// The dialog's one edit control.
constexpr int kFindTextEdit = 0x480;

/// The user's Cancel in the dialog.
void CloseFindDialog(User& user) {
    const HWND dialog = WindowTitled("Find");
    // In a helper, a failed ASSERT leaves only the helper; the test that called it goes on.
    ASSERT_NE(dialog, nullptr);
    // A posted message returns before the dialog has dealt with it, so the wait below is what
    // tells that the dialog is gone.
    user.act([&] { ::PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0); });
    EXPECT_TRUE(WaitUntil([&] { return !::IsWindow(dialog); }));
}

/// Whether the dialog is the window that the user sees and types into, over the preview's.
void ExpectFindDialogInFront(User& user) {
    const HWND dialog = WindowTitled("Find");
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(WaitUntil([&] { return user.activeWindow() == dialog; })) << "the dialog keeps the keys";
    const HWND edit = ::GetDlgItem(dialog, kFindTextEdit);
    // The window at a point is the uppermost one there, so the edit control is the answer only
    // while nothing covers its middle.
    EXPECT_EQ(::WindowFromPoint(CenterOf(edit)), edit) << "the dialog stays over the preview";
}

/// Types a text afresh into the find dialog and asks for the next match.
void FindNext(User& user, std::string_view text) {
    ExpectFindDialogInFront(user);
    const HWND edit = ::GetDlgItem(WindowTitled("Find"), kFindTextEdit);
    user.click(edit);
    // Selects the whole text, so that what is typed next replaces the last search instead of being
    // added to it.
    user.act([&] { ::SendMessageA(edit, EM_SETSEL, 0, -1); });
    user.type(text);
    user.press({VK_RETURN});
}

// The panels are compiled once per test into a panel file, in a job of its own that ends in the
// constructor. A test then calls open for each job, and after it either runJob, for three standard
// pages, or its own pages with User::during, which takes the program's part and the user's part
// together. The user's part has to answer whatever the preview asks, since the program's calls
// wait for it.
struct Preview : testing::Test {
    Preview() {
        // The toolbar's faces, which a program finds beside itself.
        EXPECT_TRUE(::CopyFileA(BuildPath("dist/vmttoolb.bmp").c_str(), "vmttoolb.bmp", FALSE));
        EXPECT_EQ(printer.initialise('b'), 0);
        printer.compileInRedirectMode(kSheet, "sheets.pan");
        printer.endJob();
    }

    /// The end of a job lets the runtime go, so each job binds it afresh.
    int open(const std::string& file, bool preview, std::int16_t lastPage = 0,
             printer::PrinterMode mode = printer::PrinterMode::ByName) const {
        EXPECT_EQ(printer.initialise('b', "sheets.pan"), 0);
        return printer.openByName(device.name(), [&](printer::PrintBlock& block) {
            block.printToFile = printer::kYes;
            block.mode = mode;
            // Copies the name's characters without a closing zero, so the rest of the field stays
            // as the block came, and the name must fit into it.
            std::memcpy(block.outputFile, file.data(), file.size());
            if (preview) block.preview = printer::kYes;
            // A last page of 0 means no range. Otherwise the range starts at page 2, so a last
            // page of 2 prints that page alone.
            if (lastPage == 0) return;
            block.pageRange = printer::kYes;
            block.firstPage = 2;
            block.lastPage = lastPage;
        });
    }

    /// Three pages, the second with a footing panel on it. Answers the first word of each page's record.
    std::vector<std::int16_t> printPages(const std::function<void()>& afterEachPage = {}) const {
        // Makes four calls for three pages. The call itself answers 0 even when the user cancels;
        // what the preview has to say comes back in the first word of the record, which is why the
        // tests look at these answers.
        std::vector<std::int16_t> answers;
        for (const char* number : {"one", "two", "three"}) {
            const bool withFoot = std::string_view(number) == "two";
            SheetPage page("SHEET");
            page.put(0, number);
            // Keeps the page open after the sheet, so that the footing panel goes onto the same
            // page.
            if (withFoot) page.control.wait = static_cast<runtime::WaitMode>('n');
            EXPECT_EQ(printer.call(PrinterCode::PrintPage, &page), 0) << number;
            answers.push_back(page.record.key);
            if (withFoot) {
                SheetPage foot("FOOT");
                foot.put(0, "foot");
                EXPECT_EQ(printer.call(PrinterCode::PrintPage, &foot), 0);
                // The page is complete only with its footing, so the footing's answer takes the
                // place of the sheet's and there is still one answer per page.
                answers.back() = foot.record.key;
            }
            if (afterEachPage) afterEachPage();
        }
        return answers;
    }

    /// Prints the three pages and ends the job while the user acts; answers what the end of the job did.
    int runJob(const std::function<void(User&, PreviewWindows)>& actions) {
        int result = 0;
        User user(printer.library().module());
        user.during(
            [&] {
                // Kept in the fixture, because runJob's own result is that of the end of the job;
                // tests check the two separately.
                words = printPages();
                result = printer.endJob();
            },
            [&] { actions(user, FindPreview()); });
        return result;
    }

    // Prints the same three pages without a preview into direct.ps, the text that previewed jobs
    // are compared with.
    void printDirectly() const {
        ASSERT_EQ(open("direct.ps", false), 0);
        printPages();
        EXPECT_EQ(printer.endJob(), 0);
    }

    static void answerPrintQuestion(User& user, int button) {
        // The text is checked as well as the button pressed, so another box under the same title
        // does not pass for the question.
        EXPECT_EQ(user.answerMessageBox("Exit preview", button), "Would you like to print previewed pages?");
    }

    std::vector<std::int16_t> words;
    // Both are made before the constructor's body, which already calls the printer. They go in
    // reverse order, so the device outlasts the form printer.
    const PostScriptPrinter device;
    const FormPrinter printer;
};

TEST_F(Preview, EachPageIsShownAsItComesAndFoundTextsAreMarked) {
    printDirectly();
    ASSERT_EQ(open("previewed.ps", true), 0);
    EXPECT_EQ(runJob([&](User& user, PreviewWindows window) {
                  SaveScreenshot(window.frame, "preview.bmp");
                  const Picture first = PageShownIn(window.pages);
                  const Picture wholeFirst = PageIn(window.pages);
                  EXPECT_GT(first.count(RGB(0, 0, 0)), 0);
                  // The page file exists while the pages are previewed, and its absence is checked
                  // again once the job is over.
                  EXPECT_EQ(PageFiles().size(), 1u);
                  EXPECT_EQ(CountPages("previewed.ps"), 0) << "nothing is printed while pages are previewed";
                  NextPage(user);
                  const Picture second = PageShownIn(window.pages);
                  EXPECT_FALSE(second == first);
                  // Takes the whole window, since the heading is in row 0. The first difference
                  // must lie at pixel 16 or lower; two equal pictures would fail too, as their
                  // difference has its top at 0.
                  EXPECT_GE(Difference(PageIn(window.pages), wholeFirst, window.pages).top, CellAt(1, 0).top)
                      << "the footing panel is drawn over the sheet, whose heading stays";
                  NextPage(user);
                  // Pictures of the third page without a mark, for the search below to be compared
                  // with. The search starts from the second page.
                  const Picture third = PageShownIn(window.pages);
                  const Picture wholeThird = PageIn(window.pages);
                  PreviousPage(user);
                  EXPECT_TRUE(PageShownIn(window.pages) == second) << "a page back";

                  user.press({VK_F3});
                  // The page has the text in small letters: a search does not mind the case.
                  FindNext(user, "THREE");
                  EXPECT_TRUE(WaitUntil([&] { return !(PageShownIn(window.pages) == third); }));
                  // Only the cell of the text's first letter changes, pixels (8, 32) to (16, 48),
                  // where the entry of row 2, column 1 begins. An exact area also proves that the
                  // rest of the page is the third one's.
                  EXPECT_EQ(Difference(PageIn(window.pages), wholeThird, window.pages), CellAt(2, 1))
                      << "the third page, with the text found marked";
                  ExpectFindDialogInFront(user);
                  SaveScreenshot(window.frame, "found.bmp");
                  CloseFindDialog(user);
                  // The dialog had the keys, so the pages' window must be clicked before Control
                  // with Page Down reaches it again.
                  ClickFirstCell(user, window.pages);
                  PreviousPage(user);
                  NextPage(user);
                  EXPECT_TRUE(PageShownIn(window.pages) == third) << "without its mark on another visit";
                  // There is no page after the third, so going on ends the job and brings the
                  // question.
                  NextPage(user);
                  answerPrintQuestion(user, IDYES);
              }),
              0);
    EXPECT_EQ(words, (std::vector<std::int16_t>{0, 0, 0}));
    EXPECT_EQ(WindowTitled("Print Preview"), nullptr);
    EXPECT_EQ(CountPages("previewed.ps"), 3);
    // The text read back must equal that of the direct job, so the preview neither loses nor
    // changes what is printed.
    EXPECT_EQ(ReadBackText("previewed.ps"), ReadBackText("direct.ps"));
    EXPECT_TRUE(PageFiles().empty());
}

TEST_F(Preview, EachPageGivesTheWindowItsSizeAndTheWindowStaysScrolled) {
    ASSERT_EQ(open("long.ps", true), 0);
    User user(printer.library().module());
    user.during(
        [&] {
            // Two long pages show that the scroll position is kept, and the short one after them
            // that the bars go away. The names double as the entries' values, as both fit into 6
            // characters.
            for (const char* name : {"LONG", "LONG", "SHEET"}) {
                SheetPage page(name);
                page.put(0, name);
                EXPECT_EQ(printer.call(PrinterCode::PrintPage, &page), 0);
            }
            // The user has said No at the third page, before this call, so the end of the job has
            // nothing left to report.
            EXPECT_EQ(printer.endJob(), 0) << "the preview has ended already";
        },
        [&] {
            const PreviewWindows window = FindPreview();
            EXPECT_TRUE(HasScrollBar(window.pages, WS_VSCROLL)) << "a page longer than the window";
            EXPECT_FALSE(HasScrollBar(window.pages, WS_HSCROLL)) << "and narrower";
            const RECT frame = ScreenRectOf(window.pages);
            // A point 8 pixels in from the right edge is on the vertical scroll bar, and 60 up
            // from the bottom is clear of its lower arrow. With the page at its top, a click there
            // scrolls down.
            user.click({frame.right - 8, frame.bottom - 60});
            const int scrolled = VerticalScrollPosition(window.pages);
            EXPECT_GT(scrolled, 0);
            NextPage(user);
            EXPECT_EQ(VerticalScrollPosition(window.pages), scrolled)
                << "the next page is seen at the same place";
            NextPage(user);
            SaveScreenshot(window.frame, "short.bmp");
            // Five rows fit, so the position kept from the long pages must not leave the text
            // scrolled out of sight; the black pixels below prove that it is not.
            EXPECT_FALSE(HasScrollBar(window.pages, WS_VSCROLL)) << "a page that the window holds whole";
            EXPECT_FALSE(HasScrollBar(window.pages, WS_HSCROLL));
            EXPECT_GT(PageShownIn(window.pages).count(RGB(0, 0, 0)), 0) << "from its top";
            user.clickCloseBox(window.frame);
            answerPrintQuestion(user, IDNO);
        });
}

TEST_F(Preview, TheToolbarsButtonsShowTheirTips) {
    ASSERT_EQ(open("tips.ps", true), 0);
    EXPECT_EQ(runJob([](User& user, PreviewWindows window) {
                  POINT find{4 + 24 * static_cast<int>(Button::Find) + 11, 5 + 11};
                  ::ClientToScreen(window.frame, &find);
                  // Two moves, the first 2 pixels short of the centre, so that the pointer also
                  // moves while it is already over the button.
                  user.act([&] { MoveMouse({find.x - 2, find.y}); });
                  user.act([&] { MoveMouse(find); });
                  // The tip is a window of its own that comes up below the button after a rest.
                  HWND tip = nullptr;
                  // Walks the top-level windows from the uppermost down until one is visible and
                  // owned by the frame. Ownership is the test because a tip is not the frame's
                  // child and is not known by its title here.
                  EXPECT_TRUE(WaitUntil([&] {
                      for (HWND shown = ::GetTopWindow(nullptr); shown != nullptr;
                           shown = ::GetWindow(shown, GW_HWNDNEXT)) {
                          if (shown != window.frame && ::GetWindow(shown, GW_OWNER) == window.frame &&
                              ::IsWindowVisible(shown))
                              tip = shown;
                      }
                      return tip != nullptr;
                  }));
                  ASSERT_NE(tip, nullptr);
                  SaveScreenshot(window.frame, "tip.bmp");
                  const RECT place = ScreenRectOf(tip);
                  // Measured from the button's centre: the tip starts no higher than that and no
                  // further right, so it hangs under the button.
                  EXPECT_GE(place.top, find.y) << "below the button";
                  EXPECT_LE(place.left, find.x);
                  EXPECT_GT(Picture::ofClient(tip).count(RGB(0, 0, 0)), 0) << "with its text";
                  user.clickCloseBox(window.frame);
                  answerPrintQuestion(user, IDNO);
              }),
              0);
}

TEST_F(Preview, CancellingGivesTheProgramMinus17AndPrintsNothing) {
    ASSERT_EQ(open("cancelled.ps", true), 0);
    EXPECT_EQ(runJob([](User& user, PreviewWindows) {
                  // Moves on to the second page, so the cancellation answers that page and not the
                  // first.
                  NextPage(user);
                  MenuCommand(user, 'F', 'C');
                  EXPECT_EQ(user.answerMessageBox("Cancel print", IDYES), "Are you sure?");
              }),
              printer::kPreviewNotPrinted);
    // The second answer is the footing's, the last panel on the page that the user was looking at.
    // The third page still gets 0, and the end of the job tells the program that nothing was
    // printed.
    EXPECT_EQ(words, (std::vector<std::int16_t>{0, printer::kPrintCancelled, 0}))
        << "the pages after it are only stored";
    EXPECT_FALSE(FileExists("cancelled.ps"));
    EXPECT_TRUE(PageFiles().empty());
}

TEST_F(Preview, AllPagesAreGotAndLookedThroughAtTheEnd) {
    printDirectly();
    ASSERT_EQ(open("all.ps", true), 0);
    EXPECT_EQ(runJob([](User& user, PreviewWindows window) {
                  const Picture first = PageShownIn(window.pages);
                  // Lets the program run on to the end of its job without waiting at each page, so
                  // that pages two and three can be visited below.
                  MenuCommand(user, 'F', 'A');
                  EXPECT_TRUE(PageShownIn(window.pages) == first) << "the page shown before";
                  MenuCommand(user, 'V', 'L');
                  const Picture last = PageShownIn(window.pages);
                  EXPECT_FALSE(last == first);
                  MenuCommand(user, 'V', 'F');
                  EXPECT_TRUE(PageShownIn(window.pages) == first);
                  ClickButton(user, window.frame, Button::LastPage);
                  EXPECT_TRUE(PageShownIn(window.pages) == last) << "the toolbar";
                  // Two steps back from the third page lead to the first.
                  ClickButton(user, window.frame, Button::PreviousPage);
                  ClickButton(user, window.frame, Button::PreviousPage);
                  EXPECT_TRUE(PageShownIn(window.pages) == first);
                  user.clickCloseBox(window.frame);
                  // Cancel here is an answer to the question and not to the print job: the preview
                  // stays open, and the same question can be put again.
                  answerPrintQuestion(user, IDCANCEL);
                  NextPage(user);
                  EXPECT_FALSE(PageShownIn(window.pages) == first) << "a cancelled question goes back";
                  user.clickCloseBox(window.frame);
                  answerPrintQuestion(user, IDYES);
              }),
              0);
    EXPECT_EQ(CountPages("all.ps"), 3);
    EXPECT_EQ(ReadBackText("all.ps"), ReadBackText("direct.ps"));
    EXPECT_TRUE(PageFiles().empty());
}

TEST_F(Preview, PagesNotToBePrintedLeaveNothingAndTheNextJobPrintsDirectly) {
    ASSERT_EQ(open("unprinted.ps", true), 0);
    EXPECT_EQ(runJob([](User& user, PreviewWindows window) {
                  user.clickCloseBox(window.frame);
                  answerPrintQuestion(user, IDNO);
              }),
              0)
        << "the preview has ended already";
    // The refusal is told once, in the answer to the page that was shown. The later pages no
    // longer meet a preview, so they answer 0 and go to the printer: two of the three pages.
    EXPECT_EQ(words, (std::vector<std::int16_t>{printer::kPreviewNotPrinted, 0, 0}));
    EXPECT_EQ(CountPages("unprinted.ps"), 2) << "the pages after the preview print directly";
    EXPECT_TRUE(PageFiles().empty());

    // The second job runs in the same fixture, to show that the refusal leaves nothing behind for
    // it.
    ASSERT_EQ(open("after.ps", false), 0);
    printPages();
    EXPECT_EQ(printer.endJob(), 0) << "asks nothing";
    EXPECT_EQ(CountPages("after.ps"), 3);
}

TEST_F(Preview, APageRangeTakesItsPagesWhenThePreviewedPagesArePrinted) {
    // A range from page 2 to page 2. All three pages are previewed, and the range counts only when
    // they are printed.
    ASSERT_EQ(open("range.ps", true, 2), 0);
    EXPECT_EQ(runJob([](User& user, PreviewWindows window) {
                  MenuCommand(user, 'F', 'A');
                  user.clickCloseBox(window.frame);
                  answerPrintQuestion(user, IDYES);
              }),
              printer::kAfterPageRange);
    EXPECT_EQ(CountPages("range.ps"), 1);
    const std::vector<PrintedText> texts = ReadBackTexts("range.ps");
    // The footing is on page two with the sheet and must come along. A text that is not found
    // comes back empty, which is how the other two pages are shown to be missing.
    EXPECT_FALSE(FindText(texts, "two").text.empty());
    EXPECT_FALSE(FindText(texts, "foot").text.empty());
    EXPECT_TRUE(FindText(texts, "one").text.empty());
    EXPECT_TRUE(FindText(texts, "three").text.empty());
    EXPECT_TRUE(PageFiles().empty());
}

TEST_F(Preview, ASearchWithoutAMatchGoesBackToItsPage) {
    ASSERT_EQ(open("search.ps", true), 0);
    EXPECT_EQ(runJob([](User& user, PreviewWindows window) {
                  MenuCommand(user, 'F', 'A');
                  const Picture first = PageShownIn(window.pages);
                  const Picture wholeFirst = PageIn(window.pages);
                  MenuCommand(user, 'E', 'F');
                  FindNext(user, "total");
                  EXPECT_TRUE(WaitUntil([&] { return !(PageIn(window.pages) == wholeFirst); }));
                  // The heading is in row 0, which is why this test compares whole windows: the
                  // mark covers pixels (8, 0) to (16, 16).
                  EXPECT_EQ(Difference(PageIn(window.pages), wholeFirst, window.pages), CellAt(0, 1))
                      << "the heading, a static, found on the page shown";
                  FindNext(user, "nowhere");
                  EXPECT_EQ(user.answerMessageBox("Print Preview"), "String not found");
                  CloseFindDialog(user);
                  ClickFirstCell(user, window.pages);
                  EXPECT_TRUE(PageShownIn(window.pages) == first);
                  user.clickCloseBox(window.frame);
                  // All pages have been collected by now, so No leaves none to print directly, and
                  // the end of the job reports it. In a job refused at its first page the end
                  // answers 0 instead.
                  answerPrintQuestion(user, IDNO);
              }),
              printer::kPreviewNotPrinted);
    EXPECT_FALSE(FileExists("search.ps"));
}

TEST_F(Preview, CopiesOfThePanelsShowEachPageAsItWasPrinted) {
    // The program changes the sheet's heading between the two pages, in the printer's own runtime.
    const auto changeHeading = [&] {
        // One block serves the calls that need no more than a return word. The order matters: the
        // window must be open before the panel is loaded into it, the panel file open and writable
        // before the panel is written back, and redirect mode left before the next page is
        // printed.
        runtime::ShortBlock block{};
        ASSERT_EQ(printer.call(PrinterCode::EnterRedirectMode, &block), 0);
        const runtime::WindowDefinition window{.name = runtime::Name("PROGRAM"),
                                               .show = runtime::ShowMode::NoSystemWindow};
        const runtime::WindowState size{.width = 40, .height = 5};
        common::ByteBuffer opened =
            runtime::MakeDefinitionBlock(common::BytesOf(size), common::BytesOf(window), {""});
        EXPECT_EQ(printer.call(static_cast<std::int16_t>(runtime::FunctionCode::OpenWindow), opened.data()),
                  0);
        printer::FileBlock file{.header = printer::FileBlock::kHeader,
                                .access = printer::FileBlock::kWritable};
        // The 10 characters of the name, without a closing zero.
        std::memcpy(file.name, "sheets.pan", 10);
        EXPECT_EQ(printer.call(static_cast<std::int16_t>(runtime::FunctionCode::OpenFile), &file), 0);
        runtime::NameBlock sheet{.name = runtime::Name("SHEET")};
        EXPECT_EQ(printer.call(static_cast<std::int16_t>(runtime::FunctionCode::LoadPanel), &sheet), 0);
        // The same place as the heading in the sheet's source, row 0 and column 1, so the new text
        // takes the old one's place.
        const runtime::StaticLayout layout{.row = 0, .column = 1, .width = 180};
        const runtime::StaticAttributes attributes{};
        common::ByteBuffer heading = runtime::MakeDefinitionBlock(
            common::BytesOf(layout), common::BytesOf(attributes), {"CHANGED heading"});
        EXPECT_EQ(
            printer.call(static_cast<std::int16_t>(runtime::FunctionCode::SetStaticDef), heading.data()), 0);
        EXPECT_EQ(printer.call(static_cast<std::int16_t>(runtime::FunctionCode::WritePanel), &block), 0);
        EXPECT_EQ(printer.call(static_cast<std::int16_t>(runtime::FunctionCode::CloseWindow), &block), 0);
        EXPECT_EQ(printer.call(printer::kLeaveRedirectMode, &block), 0);
    };
    // Takes the first name for a copy of the panels, so that the preview has to go on to
    // VMTPAN.001.
    PutFile("VMTPAN.000", "mine");
    ASSERT_EQ(printer.initialise('b', "sheets.pan"), 0);
    ASSERT_EQ(printer.openByName(device.name(),
                                 [](printer::PrintBlock& block) {
                                     block.printToFile = printer::kYes;
                                     std::memcpy(block.outputFile, "copies.ps", 9);
                                     // Another value than the one that open sets, which is why
                                     // this job is opened by hand.
                                     block.preview = printer::kPreviewDirect;
                                 }),
              0);
    // Starts at 1, so that the check for 0 fails if the program's part does not get to the end of
    // its job.
    int result = 1;
    User user(printer.library().module());
    user.during(
        [&] {
            SheetPage first("SHEET");
            first.put(0, "one");
            EXPECT_EQ(printer.call(PrinterCode::PrintPage, &first), 0);
            EXPECT_EQ(first.control.panelName, runtime::Name("SHEET")) << "the caller's name is given back";
            // Runs once the user has gone on from the first page, while that page is still to be
            // looked at again.
            changeHeading();
            SheetPage second("SHEET");
            second.put(0, "two");
            EXPECT_EQ(printer.call(PrinterCode::PrintPage, &second), 0);
            result = printer.endJob();
        },
        [&] {
            const PreviewWindows window = FindPreview();
            const Picture asPrinted = PageShownIn(window.pages);
            EXPECT_EQ(PageFiles("VMTPAN.*"), (std::vector<std::string>{"VMTPAN.000", "VMTPAN.001"}));
            // On to the second page, which brings the changed heading into the panel file, and
            // back: the first page is drawn anew after the change.
            NextPage(user);
            PreviousPage(user);
            EXPECT_TRUE(PageShownIn(window.pages) == asPrinted) << "the first page keeps its heading";
            NextPage(user);
            EXPECT_FALSE(PageShownIn(window.pages) == asPrinted) << "the second has the new one";
            NextPage(user);
            answerPrintQuestion(user, IDYES);
        });
    EXPECT_EQ(result, 0);
    const std::vector<PrintedText> texts = ReadBackTexts("copies.ps");
    // The printed pages must differ as the shown ones do: the old heading on page 1, the new one
    // on page 2.
    EXPECT_EQ(FindText(texts, "TOTAL").page, 1);
    EXPECT_EQ(FindText(texts, "CHANGED").page, 2);
    // The preview's own copy is gone and only the file that was there before is left.
    EXPECT_EQ(PageFiles("VMTPAN.*"), std::vector<std::string>{"VMTPAN.000"});
    EXPECT_EQ(FileContents("VMTPAN.000"), "mine") << "another's file is left alone";
    EXPECT_TRUE(PageFiles().empty());
}

TEST_F(Preview, OptionsTurnThePreviewOnWithAProgressWindowWhilePagesAreCollected) {
    ::SetEnvironmentVariableA("VMTPVW", "9");
    // Opened without asking for a preview, so the one that comes is owed to the variable. It is
    // set before the job is opened and removed after it, as the environment belongs to the whole
    // process and would reach the tests that follow.
    ASSERT_EQ(open("progress.ps", false), 0);
    User user(printer.library().module());
    bool progressShown = false;
    int result = 1;
    user.during(
        [&] {
            SheetPage page("SHEET");
            EXPECT_EQ(printer.call(PrinterCode::PrintPage, &page), 0);
            EXPECT_EQ(printer.call(PrinterCode::PrintPage, &page), 0);
            // Looked for after the last page and before the end of the job, which closes the
            // window. The user is done with the first page by then and has asked for all of them,
            // so the second call did not wait.
            progressShown = WindowTitled("Progress...") != nullptr;
            result = printer.endJob();
        },
        [&] {
            MenuCommand(user, 'F', 'A');
            EXPECT_EQ(WindowTitled("Progress..."), nullptr) << "closed before the pages are looked through";
            // Found at this point and not passed in, as this test does not go through runJob.
            user.clickCloseBox(FindPreview().frame);
            answerPrintQuestion(user, IDYES);
        });
    ::SetEnvironmentVariableA("VMTPVW", nullptr);
    EXPECT_TRUE(progressShown);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(WindowTitled("Progress..."), nullptr);
    EXPECT_EQ(CountPages("progress.ps"), 2);
}

TEST_F(Preview, APrinterToBeChosenIsChosenWhenThePagesArePrinted) {
    ASSERT_EQ(open("chosen.ps", true, 0, printer::PrinterMode::DeferredDialog), 0);
    EXPECT_EQ(runJob([](User& user, PreviewWindows window) {
                  MenuCommand(user, 'F', 'A');
                  user.clickCloseBox(window.frame);
                  answerPrintQuestion(user, IDYES);
                  // The printer is chosen only after the Yes to the question. Cancelling that
                  // choice counts as not printing, and no file is made.
                  EXPECT_EQ(user.answerMessageBox("Print", IDCANCEL), "") << "the print dialog";
              }),
              printer::kPreviewNotPrinted);
    EXPECT_FALSE(FileExists("chosen.ps"));
    EXPECT_TRUE(PageFiles().empty());

    // The same job again, with the choice confirmed. Opening binds the runtime afresh, so nothing
    // is carried over from the cancelled one.
    ASSERT_EQ(open("chosen.ps", true, 0, printer::PrinterMode::DeferredDialog), 0);
    EXPECT_EQ(runJob([](User& user, PreviewWindows window) {
                  MenuCommand(user, 'F', 'A');
                  user.clickCloseBox(window.frame);
                  answerPrintQuestion(user, IDYES);
                  user.answerMessageBox("Print", IDOK);
              }),
              0);
    EXPECT_EQ(CountPages("chosen.ps"), 3);
}

TEST_F(Preview, APrinterToBeChosenIsChosenForThePagesAfterAPreviewEndedWithoutPrinting) {
    ASSERT_EQ(open("later.ps", true, 0, printer::PrinterMode::DeferredDialog), 0);
    EXPECT_EQ(runJob([](User& user, PreviewWindows window) {
                  user.clickCloseBox(window.frame);
                  answerPrintQuestion(user, IDNO);
                  // No print has been started when the user refuses the previewed page, so the
                  // dialog comes with the next page, which prints directly.
                  user.answerMessageBox("Print", IDOK);
              }),
              0);
    EXPECT_EQ(words, (std::vector<std::int16_t>{printer::kPreviewNotPrinted, 0, 0}));
    EXPECT_EQ(CountPages("later.ps"), 2) << "the pages after the preview, on the printer chosen for them";
}

TEST_F(Preview, ATextFileRenamesTheItemsAndTakesGettingAllPagesAway) {
    printDirectly();
    // Each line is a three-digit number and its text. The first renames the window, the second
    // takes the item for getting all pages away, and the third renames the item to leave the
    // preview; its tilde marks the mnemonic and becomes an ampersand in the menu.
    PutFile("texts.txt", "900>Vorschau\r\n021N/A\r\n022Schlie~ssen\r\n");
    ::SetEnvironmentVariableA("VMTPVT", "texts.txt");
    ASSERT_EQ(open("texts.ps", true), 0);
    int result = 0;
    User user(printer.library().module());
    std::vector<Picture> shown;
    user.during(
        [&] {
            // Photographs the window after each page, from the program's part, since the user does
            // nothing between the pages. The window must be looked for under its new title.
            words = printPages([&] { shown.push_back(PageIn(FindPreview("Vorschau").pages)); });
            result = printer.endJob();
        },
        [&] {
            const HWND frame = ::GetAncestor(WindowTitled("Vorschau"), GA_ROOT);
            ASSERT_NE(frame, nullptr);
            EXPECT_TRUE(::IsZoomed(frame));
            const HMENU file = ::GetSubMenu(::GetMenu(frame), 0);
            ASSERT_NE(file, nullptr);
            EXPECT_EQ(::GetMenuItemCount(file), 2) << "no item for getting all pages";
            char text[40]{};
            ::GetMenuStringA(file, 1, text, sizeof text, MF_BYPOSITION);
            EXPECT_STREQ(text, "Schlie&ssen");
            // Counts the black pixels on a button's face of 22 by 22 pixels. GetAllPages is number
            // 0, from 4 to 26 across; a button that is left out shows none, and its neighbour,
            // number 1, keeps its place at 28.
            const auto inkOfButton = [&](Button button) {
                const int left = 4 + 24 * static_cast<int>(button);
                const HDC context = ::GetDC(frame);
                const Picture face(context, {left, 5, left + 22, 5 + 22});
                ::ReleaseDC(frame, context);
                return face.count(RGB(0, 0, 0));
            };
            EXPECT_EQ(inkOfButton(Button::GetAllPages), 0) << "no button for getting all pages";
            EXPECT_GT(inkOfButton(Button::CancelPrint), 0);
            // Nothing waits for the user, not even at the end: the pages are kept until then.
            EXPECT_EQ(user.answerMessageBox("Exit preview", IDYES),
                      "Would you like to print previewed pages?");
        });
    ASSERT_EQ(shown.size(), 3u);
    // The preview still shows the first page after the third has come, so the first and last
    // pictures are alike.
    EXPECT_TRUE(shown[2] == shown[0]) << "the page that the user has chosen stays while the others come";
    ::SetEnvironmentVariableA("VMTPVT", nullptr);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(words, (std::vector<std::int16_t>{0, 0, 0})) << "no page waits for the user";
    EXPECT_EQ(CountPages("texts.ps"), 3);
    EXPECT_EQ(ReadBackText("texts.ps"), ReadBackText("direct.ps"));
    EXPECT_TRUE(PageFiles().empty());
}

TEST_F(Preview, AJobOpenedOverAPreviewedOneLeavesItsPagesOut) {
    ASSERT_EQ(open("abandoned.ps", true), 0);
    User user(printer.library().module());
    // Ends with all three pages stored and the job still open, as the program's part does not call
    // endJob.
    user.during([&] { printPages(); }, [&] { MenuCommand(user, 'F', 'A'); });
    // Opening the next job drops the stored pages: their file and the window must be gone before
    // anything is printed.
    ASSERT_EQ(open("next.ps", false), 0);
    EXPECT_TRUE(PageFiles().empty());
    EXPECT_EQ(WindowTitled("Print Preview"), nullptr);
    SheetPage page("SHEET");
    page.put(0, "last");
    EXPECT_EQ(printer.call(PrinterCode::PrintPage, &page), 0);
    EXPECT_EQ(printer.endJob(), 0) << "asks nothing";
    EXPECT_EQ(CountPages("next.ps"), 1);
    // The entry of the abandoned job's first page must not turn up in the new job's output.
    EXPECT_TRUE(FindText(ReadBackTexts("next.ps"), "one").text.empty());
}

TEST_F(Preview, APageFileThatIsTakenIsLeftAloneForTheNextName) {
    // Occupies the first name, so the pages go to VMTPVW.001, and this file must come through with
    // its contents.
    PutFile("VMTPVW.000", "mine");
    ASSERT_EQ(open("previewed.ps", true), 0);
    EXPECT_EQ(runJob([](User& user, PreviewWindows window) {
                  EXPECT_EQ(PageFiles(), (std::vector<std::string>{"VMTPVW.000", "VMTPVW.001"}));
                  MenuCommand(user, 'F', 'A');
                  user.clickCloseBox(window.frame);
                  answerPrintQuestion(user, IDYES);
              }),
              0);
    EXPECT_EQ(CountPages("previewed.ps"), 3);
    EXPECT_EQ(PageFiles(), std::vector<std::string>{"VMTPVW.000"});
    EXPECT_EQ(FileContents("VMTPVW.000"), "mine");
}

TEST_F(Preview, APageThatCannotBeKeptIsAnsweredSo) {
    // Every name that the page file could have is taken.
    for (int number = 0; number < 1000; ++number) {
        char name[16];
        std::snprintf(name, sizeof name, "VMTPVW.%03d", number);
        PutFile(name, "");
    }
    ASSERT_EQ(open("unkept.ps", true), 0);
    SheetPage page("SHEET");
    // Here the call itself fails, unlike a cancelled page, whose answer stands in the record. No
    // window comes up either, so the test needs no user.
    EXPECT_EQ(printer.call(PrinterCode::PrintPage, &page), static_cast<int>(printer::PageResult::NotStored));
    EXPECT_EQ(WindowTitled("Print Preview"), nullptr);
    EXPECT_EQ(PageFiles().size(), 1000u) << "none of them is touched";
    EXPECT_EQ(FileContents("VMTPVW.999"), "");
    printer.endJob();
}

TEST_F(Preview, APageOfCellsOfItsOwnIsShownInThemInAWindowOfTheSameSize) {
    ASSERT_EQ(open("small.ps", true), 0);
    User user(printer.library().module());
    user.during(
        [&] {
            SheetPage page("SMALL");
            EXPECT_EQ(printer.call(PrinterCode::PrintPage, &page), 0);
            EXPECT_EQ(printer.endJob(), 0) << "the preview has ended already";
        },
        [&] {
            const PreviewWindows window = FindPreview();
            RECT client{};
            ::GetClientRect(window.pages, &client);
            // The window keeps its 78 columns of 8 pixels, 624 in all. The page takes 600 of them,
            // so no scroll bar is needed.
            EXPECT_EQ(client.right, 78 * 8) << "as wide as ever";
            EXPECT_FALSE(HasScrollBar(window.pages, WS_VSCROLL)) << "the page's 30 rows of 12 pixels fit";
            EXPECT_FALSE(HasScrollBar(window.pages, WS_HSCROLL)) << "and its 100 columns of 6";
            // The text at row 2, column 10, in cells of 6 by 12 pixels.
            const RECT ink = PageIn(window.pages).boundsOf(RGB(0, 0, 0), client);
            // The letter stands at column 10 and row 2, so its ink must begin between pixels 60
            // and 66 across and 24 and 36 down. In cells of 8 by 16 it would begin at 80 and 32 or
            // beyond.
            EXPECT_GE(ink.left, 10 * 6);
            EXPECT_LT(ink.left, 11 * 6);
            EXPECT_GE(ink.top, 2 * 12);
            EXPECT_LT(ink.top, 3 * 12);
            user.clickCloseBox(window.frame);
            answerPrintQuestion(user, IDNO);
        });
}

}  // namespace
