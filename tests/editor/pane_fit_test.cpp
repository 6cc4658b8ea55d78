// The property list in its pane as the user sees it: whole rows and a whole scroll bar in every size of the
// main window, and the keys going on past the last row shown.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "tests/editor/main_window_parts.h"
#include "tests/editor/property_rows.h"
#include "tests/support/user.h"
#include "tests/support/wait.h"

namespace editor {
namespace {

/// The first values of the list of ORDERS, from the heading down.
const std::vector<std::string> kOrdersValues{"Panel",   "ORDERS", "",  "Orders", "",  "",
                                             "Default", "0",      "0", "8",      "16"};

/// How far the splitter between the tree and the list is dragged up, in pixels.
constexpr LONG kSplitterRise = 98;

/// What the frame of the properties window shows of it, in screen pixels.
RECT ShownArea(HWND properties) {
    HWND frame = ::GetParent(properties);
    RECT area{};
    ::GetClientRect(frame, &area);
    ::MapWindowPoints(frame, nullptr, reinterpret_cast<POINT*>(&area), 2);
    return area;
}

bool Within(const RECT& part, const RECT& area) {
    return part.top >= area.top && part.bottom <= area.bottom && part.left >= area.left &&
           part.right <= area.right;
}

/// Whether every row's cells and the scroll bar, with both its arrows, stand where the frame shows them.
bool ListFitsItsPane(HWND properties) {
    const RECT area = ShownArea(properties);
    bool hasScrollBar = false;
    for (HWND child = ::GetWindow(properties, GW_CHILD); child != nullptr;
         child = ::GetWindow(child, GW_HWNDNEXT)) {
        std::array<char, 16> name{};
        ::GetClassNameA(child, name.data(), name.size());
        const std::string_view kind(name.data());
        if (!::IsWindowVisible(child) || (kind != "Edit" && kind != "ScrollBar")) continue;
        if (!Within(support::ScreenRectOf(child), area)) return false;
        hasScrollBar = hasScrollBar || kind == "ScrollBar";
    }
    return hasScrollBar;
}

TEST_F(PropertyRowSession, TheListShowsWholeRowsAndItsScrollBarInEverySizeOfTheMainWindow) {
    changesPanel = false;
    edit([&] {
        expectListed({"Panel", "ORDERS"});
        EXPECT_TRUE(ListFitsItsPane(propertyWindow())) << "as opened";
        support::SaveScreenshot(mainWindow, "opened.bmp");
        // Each size is looked at once the editor has laid the panes out for it: while it does, the list
        // may still fit the pane that it had, or have no rows at all.
        ::ShowWindow(mainWindow, SW_MAXIMIZE);
        user.waitUntilIdle();
        EXPECT_TRUE(ListFitsItsPane(propertyWindow())) << "maximised";
        ::ShowWindow(mainWindow, SW_RESTORE);
        user.waitUntilIdle();
        EXPECT_TRUE(ListFitsItsPane(propertyWindow())) << "restored";
        support::SaveScreenshot(mainWindow, "restored.bmp");

        // Down from the last row shown scrolls the list on by a row, to the next.
        const std::size_t shown = shownValues().size();
        support::Require(shown + 1 < kOrdersValues.size(), "see fewer rows than the test knows");
        user.click(valueCell(1));
        for (std::size_t row = 1; row <= shown; ++row) user.press({VK_DOWN});
        EXPECT_TRUE(support::WaitUntil([&] {
            return support::TextOf(user.focus()) == kOrdersValues[shown + 1];
        })) << "the row under the last one shown";
        expectListed({kOrdersValues.begin() + 2, kOrdersValues.begin() + 4});
        EXPECT_TRUE(Within(support::ScreenRectOf(user.focus()), ShownArea(propertyWindow())));
        EXPECT_TRUE(ListFitsItsPane(propertyWindow())) << "scrolled";
    });
}

TEST_F(PropertyRowSession, EnterInTheWideFieldOverTheLastRowShownStaysInThatRow) {
    constexpr std::size_t kMessageRow = 15;
    edit([&] {
        expectListed({"Panel", "ORDERS"});
        user.click(valueCell(1));
        for (std::size_t row = 1; row < kMessageRow; ++row) user.press({VK_DOWN});
        // The wide field over the message text's row, which is now the last one shown.
        const std::vector<std::string> before = shownValues();
        const auto inLastRow = [&] {
            return support::ScreenRectOf(user.focus()).top ==
                   support::ScreenRectOf(PropertyCells(propertyWindow()).back()).top;
        };
        support::Require(support::WaitUntil(inLastRow), "stand in the last row shown");
        user.type("Late");
        user.press({VK_RETURN});
        support::SaveScreenshot(mainWindow, "last-row.bmp");
        EXPECT_TRUE(support::WaitUntil([&] { return support::TextOf(user.focus()) == "Late"; }))
            << "the wide field over the same row, and not " << support::TextOf(user.focus());
        EXPECT_EQ(shownValues().front(), before.front()) << "the list stays where it was";
    });
    EXPECT_EQ(SavedOrders("designs.pan").header().text(runtime::PanelText::Message), "Late");
}

TEST_F(PropertyRowSession, AClickOnAnotherRowWhileAPickerIsOpenLandsOnThatRow) {
    constexpr std::size_t kBorderRow = 6, kCellHeightRow = 10;
    // Nothing is chosen, so the editor does not ask to save on exit.
    changesPanel = false;
    edit([&] {
        expectListed({"Panel", "ORDERS"});
        // The splitter above the list dragged up, so that the list shows rows below the open picker.
        const POINT from = GripOf(SplitterIn(mainWindow, Splitter::BetweenThePanes));
        user.drag(from, {from.x, from.y - kSplitterRise});
        support::Require(support::WaitUntil([&] { return shownValues().size() > kCellHeightRow; }),
                         "see the list grow");
        user.click(valueCell(1));
        const HWND cellHeight = valueCell(kCellHeightRow);
        user.click(valueCell(kBorderRow));
        waitForPicker();
        RECT common{};
        const RECT cell = support::ScreenRectOf(cellHeight);
        const RECT open = support::ScreenRectOf(picker());
        support::Require(!::IntersectRect(&common, &cell, &open), "see the row clear of the picker");
        user.click(cellHeight);
        waitForPickerToClose();
        EXPECT_TRUE(support::WaitUntil([&] { return user.focus() == cellHeight; }))
            << "the focus is in " << support::TextOf(user.focus());
        expectListed({"Panel", "ORDERS", "", "Orders", "", "", "Default"});
    });
}

}  // namespace
}  // namespace editor
