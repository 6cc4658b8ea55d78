// The pickers of the property rows, used as a user does: each opened from its row, a value changed and
// accepted, the same picker opened again and left with Esc, and what was accepted read back from the saved
// panel.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "runtime/core/records/field_record.h"
#include "tests/editor/main_window_parts.h"
#include "tests/editor/property_rows.h"
#include "tests/support/files.h"
#include "tests/support/picture.h"
#include "tests/support/user.h"
#include "tests/support/wait.h"

namespace editor {
namespace {

using runtime::FieldText;

/// The values, each in brackets, for a message.
std::string Joined(const std::vector<std::string>& values) {
    std::string joined;
    for (const std::string& each : values) joined += '[' + each + ']';
    return joined;
}

/// The "Value" row of a field's property list.
constexpr std::size_t kValueRow = 9;

class PickerSession : public PropertyRowSession {
protected:
    PickerSession() { editPickers(); }

    /// Goes to ROW of the property list from the row of the name NAME, as a user does with the keys, a
    /// row at a time. A row with a picker shows its button on the way, and the keys go on.
    void walkTo(std::size_t row, const std::string& name) {
        user.click(valueCell(1));
        support::Require(support::TextOf(user.focus()) == name, "stand in the row of the name " + name);
        for (std::size_t at = 1; at < row; ++at) user.press({VK_DOWN});
    }

    /// Opens the image picker of the calendar control from its "Value" row.
    void openCalendarImagePicker() {
        chooseCalendarControl();
        walkTo(kValueRow, "CALENDAR");
        user.press({VK_RETURN});
        waitForPicker();
    }

    /// Back up to the top of the list, which the next object's list then starts at.
    void rewind() {
        for (int page = 0; page < 5; ++page) user.press({VK_PRIOR});
    }

    /// Opens the picker of ROW of the field at the cell, whose name is NAME, or of the row under the
    /// rows that show ABOVE, found by scrolling.
    void openPicker(POINT cell, const std::string& name, std::size_t row,
                    const std::vector<std::string>& above = {}) {
        // The first click from the list makes the surface current, the second makes the field current.
        clickCell(cell.y, cell.x);
        clickCell(cell.y, cell.x);
        if (!above.empty()) {
            walkTo(1, name);
            scrollListDown(kFieldPages);
            scrollListUntilUnder(above);
            return openPickerUnder(above);
        }
        walkTo(row, name);
        user.press({VK_RETURN});
        waitForPicker();
    }

    /// Opens the picker of the row shown with a value that begins with VALUE.
    void openShownPicker(const std::string& value) {
        std::size_t found = 0;
        support::Require(
            support::WaitUntil([&] {
                const std::vector<std::string> values = shownValues();
                const auto begins = [&](const std::string& each) { return each.starts_with(value); };
                found = static_cast<std::size_t>(std::ranges::find_if(values, begins) - values.begin());
                return found < values.size();
            }),
            "see the row of " + value + " in " + Joined(shownValues()));
        openPickerOf(valueCell(found));
    }

    /// Opens the picker of the row shown under the rows that show ABOVE.
    void openPickerUnder(const std::vector<std::string>& above) {
        std::size_t found = 0;
        support::Require(support::WaitUntil([&] {
                             const std::vector<std::string> values = shownValues();
                             const auto run = std::ranges::search(values, above);
                             found = static_cast<std::size_t>(run.begin() - values.begin()) + above.size();
                             return !run.empty() && found < values.size();
                         }),
                         "see the row under " + above.back() + " in " + Joined(shownValues()));
        openPickerOf(valueCell(found));
    }

    /// Clicks a value cell at its right, where the button of its picker stands while the row is edited.
    void openPickerOf(HWND cell) {
        const RECT rect = support::ScreenRectOf(cell);
        // A cell at the foot of the list may stand half under the window's edge.
        const LONG foot = support::ScreenRectOf(propertyWindow()).bottom - kFrameBorders;
        user.click({rect.right - kToTheButton, std::min((rect.top + rect.bottom) / 2, foot)});
        // When the list has scrolled since, the click only stands in the row, and Enter opens its picker.
        if (!support::WaitUntil([&] { return picker() != nullptr; })) user.press({VK_RETURN});
        waitForPicker();
    }

    /// Scrolls the list down by pages, with clicks in its scroll bar's track where the window shows it.
    /// The cursor stays where it is, so that no key row on the way takes a key.
    void scrollListDown(int pages) {
        const RECT bar =
            support::ScreenRectOf(::FindWindowExA(propertyWindow(), nullptr, "ScrollBar", nullptr));
        const RECT shown = support::ScreenRectOf(propertyWindow());
        for (int page = 0; page < pages; ++page)
            user.click({(bar.left + bar.right) / 2, std::min(bar.bottom, shown.bottom) - kAboveTheFoot});
    }

    /// Scrolls the list down a row at a time, with clicks on its scroll bar's down arrow, until the rows
    /// that show ABOVE have a row under them.
    void scrollListUntilUnder(const std::vector<std::string>& above) {
        constexpr int kMostRows = 10;
        const RECT bar =
            support::ScreenRectOf(::FindWindowExA(propertyWindow(), nullptr, "ScrollBar", nullptr));
        const auto shownUnder = [&] {
            const std::vector<std::string> values = shownValues();
            const auto run = std::ranges::search(values, above);
            return !run.empty() && run.end() != values.end();
        };
        for (int row = 0; row < kMostRows && !support::WaitUntil(shownUnder, kRowWait); ++row)
            user.click({(bar.left + bar.right) / 2, bar.bottom - kToTheArrow});
    }

    /// How long a row scrolled into view takes to show.
    static constexpr std::chrono::milliseconds kRowWait{500};
    /// From the foot of the scroll bar to the middle of its down arrow, in pixels.
    static constexpr LONG kToTheArrow = 8;
    /// From the foot of the list to where its scroll bar's track is clicked, in pixels.
    static constexpr LONG kAboveTheFoot = 20;
    /// From a value cell's right edge to its picker button, in pixels.
    static constexpr LONG kToTheButton = 6;
    /// Cells of the list and the text of several lines, as column and row.
    static constexpr POINT kListCell{4, 6};
    static constexpr POINT kTextCell{4, 11};
    static constexpr POINT kNumberCell{31, 1};
    /// Pages that bring the last rows of a field into view.
    static constexpr int kFieldPages = 3;
    /// Pages down from the panel's name that bring its key lists into view; none stops in a key row,
    /// which would take the key as its own.
    static constexpr int kPanelPages = 4;
};

/// Replaces all the text of the edit control that has the focus.
void Retype(support::User& user, const std::string& text) {
    user.press({VK_CONTROL, VK_HOME});
    user.press({VK_CONTROL, VK_SHIFT, VK_END});
    user.type(text);
}

/// The codes of function keys.
constexpr runtime::KeyCode kF6 = 320, kF7 = 321, kF8 = 322;

/// A picker that edits a text of a field: what is typed into it, the key that accepts it, and the text it
/// leaves in the saved field.
struct TextPickerCase {
    const char* name;
    /// A cell of the field on the surface, as column and row.
    POINT cell;
    const char* field;
    runtime::FieldId id;
    std::size_t row;
    /// For a row below the field's key row: the values of the rows above it, found after two pages.
    std::vector<std::string> above;
    /// Types the new value into the open picker.
    std::function<void(support::User&)> type;
    int acceptKey;
    FieldText saved;
    std::string expected;
};

TEST_F(PickerSession, TextPickersStoreWhatIsAcceptedAndEscKeepsWhatWasThere) {
    const std::vector<TextPickerCase> cases{
        // The items of a list, one a line, each as long as the list's item length.
        {"list-items",
         PickerSession::kListCell,
         "COLOURS",
         2,
         kValueRow,
         {},
         [](support::User& typist) { Retype(typist, "red\r\nteal\r\nblue\r\nwhite"); },
         VK_F9,
         FieldText::Value,
         "red  teal blue white"},
        // A number's values, one a row, as the field shows them; a value in the last row adds a row.
        {"discrete-values",
         PickerSession::kNumberCell,
         "QTY",
         4,
         11,
         {},
         [](support::User& typist) {
             typist.type("5");
             typist.press({VK_DOWN});
             typist.type("10");
         },
         VK_RETURN,
         FieldText::DiscreteValues,
         "005010"},
        // The lowest and the highest value, under "Blank if zero" and "Program data".
        {"range",
         PickerSession::kNumberCell,
         "QTY",
         4,
         32,
         {"No", "x\"00\""},
         [](support::User& typist) {
             Retype(typist, "1");
             typist.press({VK_TAB});
             Retype(typist, "99");
         },
         VK_RETURN,
         FieldText::Range,
         "001099"},
        // A text of several lines, whole.
        {"multi-line",
         PickerSession::kTextCell,
         "NOTES",
         3,
         kValueRow,
         {},
         [](support::User& typist) { Retype(typist, "Two\r\nlines"); },
         VK_F9,
         FieldText::Value,
         "Two\r\nlines"},
    };
    edit([&] {
        for (const TextPickerCase& each : cases) {
            SCOPED_TRACE(each.name);
            openPicker(each.cell, each.field, each.row, each.above);
            each.type(user);
            support::SaveScreenshot(mainWindow, std::string(each.name) + ".bmp");
            user.press({each.acceptKey});
            waitForPickerToClose();
            rewind();
            // Changed again, and left with Esc: what was accepted stays.
            openPicker(each.cell, each.field, each.row, each.above);
            user.type("x");
            user.press({VK_ESCAPE});
            waitForPickerToClose();
            rewind();
        }
    });
    SavedOrders saved("pickers.pan", "PICKERS");
    for (const TextPickerCase& each : cases)
        EXPECT_EQ(saved.field(each.id).text(each.saved), each.expected) << each.name;
}

TEST_F(PickerSession, KeyPickersTakeTheKeysPressedAndEscKeepsThem) {
    constexpr std::string_view kCursorKeys = "331 333 328 336 9 271 0 0 339";
    edit([&] {
        walkTo(1, "PICKERS");
        for (int page = 0; page < kPanelPages; ++page) user.press({VK_NEXT});
        // A key pressed in a row becomes its key: F5 for "Cursor left", the first row.
        openShownPicker(std::string(kCursorKeys));
        user.press({VK_F5});
        support::Require(support::WaitUntil([&] { return PickerLists(picker(), "319 F5"); }),
                         "see F5 in the row");
        support::SaveScreenshot(mainWindow, "cursor-keys.bmp");
        user.press({VK_RETURN});
        waitForPickerToClose();
        // Esc keeps what was changed: F6 in its place.
        openShownPicker("319" + std::string(kCursorKeys.substr(3)));
        user.press({VK_F6});
        user.press({VK_ESCAPE});
        waitForPickerToClose();

        // A key in the last, empty row of the control keys, the next row, adds a row for another.
        openPickerUnder({"320" + std::string(kCursorKeys.substr(3))});
        user.press({VK_F7});
        support::Require(support::WaitUntil([&] { return PickerLists(picker(), "321 F7"); }),
                         "see F7 in the row");
        user.press({VK_DOWN});
        user.press({VK_F8});
        support::Require(support::WaitUntil([&] { return PickerLists(picker(), "322 F8"); }),
                         "see F8 in the new row");
        support::SaveScreenshot(mainWindow, "control-keys.bmp");
        user.press({VK_RETURN});
        waitForPickerToClose();
    });
    const StoredPanelHeader header = SavedOrders("pickers.pan", "PICKERS").header();
    const std::string cursorKeys = header.text(runtime::PanelText::CursorKeys);
    ASSERT_GE(cursorKeys.size(), 2u);
    EXPECT_EQ(common::Load<runtime::KeyCode>(common::AsBytes(cursorKeys)), kF6);
    const std::string controlKeys = header.text(runtime::PanelText::ControlKeys);
    ASSERT_EQ(controlKeys.size(), 4u);
    EXPECT_EQ(common::Load<runtime::KeyCode>(common::AsBytes(controlKeys)), kF7);
    EXPECT_EQ(common::Load<runtime::KeyCode>(common::AsBytes(controlKeys), 2), kF8);
}

TEST_F(PickerSession, ControlKeysThatFillThePanelAreKeptPastTheListAndLeaveNoRoomForAButtonsKey) {
    // FULLKEYS: 18 cursor keys and the 1232 control keys 2001 to 3232 fill the panel's texts.
    constexpr std::size_t kKeys = 1232, kLastShown = 199, kHelpKeyRow = 15;
    constexpr runtime::KeyCode kFirstKey = 2001;
    call.name.panel = Name("FULLKEYS");
    edit([&] {
        // The list shows the first 200 keys, and starts in the last of them, which becomes F7.
        walkTo(1, "FULLKEYS");
        for (int page = 0; page < kPanelPages; ++page) user.press({VK_NEXT});
        openPickerUnder({"331 333 328 336 9 271 0 0 339"});
        user.press({VK_F7});
        support::Require(support::WaitUntil([&] { return PickerLists(picker(), "321 F7"); }),
                         "see F7 in the row");
        user.press({VK_RETURN});
        waitForPickerToClose();
        rewind();
        // The button's key has no room among the control keys, which are as full as before: the row is
        // refused.
        clickCell(1, 2);
        clickCell(1, 2);
        walkTo(kHelpKeyRow, "GO");
        user.press({VK_F8});
        EXPECT_EQ(user.answerMessageBox("Properties"), "The value does not fit the object");
        // So is a key given in the format part of the object text line.
        const HWND format = LinePartIn(mainWindow, LinePart::Format);
        user.click(format);
        user.press({VK_HOME});
        user.press({VK_SHIFT, VK_END});
        user.type("400");
        user.press({VK_RETURN});
        EXPECT_EQ(user.answerMessageBox("Control keys"),
                  "The panel's control keys have no room for the button's key");
    });
    SavedOrders saved("pickers.pan", "FULLKEYS");
    EXPECT_EQ(saved.field(1).layout.helpKey, 0) << "the button keeps its key";
    const std::string controlKeys = saved.header<2500>().text(runtime::PanelText::ControlKeys);
    ASSERT_EQ(controlKeys.size(), kKeys * 2) << "the keys past the list kept";
    for (std::size_t index = 0; index < kKeys; ++index) {
        const runtime::KeyCode expected =
            index == kLastShown ? kF7 : static_cast<runtime::KeyCode>(kFirstKey + index);
        ASSERT_EQ(common::Load<runtime::KeyCode>(common::AsBytes(controlKeys), index * 2), expected)
            << "key " << index;
    }
}

/// Chooses an item of the font and colour lists' pop-up menu, which F2 shows for the row under the cursor.
void ChooseFromPickerMenu(support::User& user, char mnemonic) {
    user.press({VK_F2});
    user.press({mnemonic});
}

TEST_F(PickerSession, PreviewAndDeleteAColourAndAFontFromTheListsMenu) {
    // Without the system's dialogs: the editor's own ask for the font.
    ::SetEnvironmentVariableA("PLDCDB", "1");
    constexpr std::size_t kFontRow = 13, kColourRow = 14;
    const auto retype = [&](HWND control, const std::string& text) {
        user.click(control);
        Retype(user, text);
    };
    const auto previewShows = [&](COLORREF colour) {
        const HWND preview = support::AwaitWindowTitled("Preview");
        const bool shown =
            support::WaitUntil([&] { return support::Picture::ofClient(preview).count(colour) > 0; });
        support::SaveScreenshot(preview, "preview.bmp");
        user.press({VK_RETURN});
        support::Require(support::WaitUntil([] { return WindowTitled("Preview") == nullptr; }),
                         "see the preview close");
        return shown;
    };
    const auto deleteListed = [&](const std::string& row) {
        ChooseFromPickerMenu(user, 'D');
        user.answerMessageBox("Delete", IDYES);
        waitForPicker();
        return support::WaitUntil([&] { return !PickerLists(picker(), row); });
    };
    edit([&] {
        openPicker(kNumberCell, "QTY", kColourRow);
        ChooseFromPickerMenu(user, 'N');
        const HWND dialog = support::AwaitWindowTitled("Colour");
        const std::vector<HWND> fields = support::EditControlsOf(dialog);
        support::Require(fields.size() == 3, "see the colour's three fields");
        retype(fields[0], "Alert");
        retype(fields[1], "Yellow");
        retype(fields[2], "Light magenta");
        user.press({VK_RETURN});
        waitForPicker();
        support::Require(
            support::WaitUntil([&] { return PickerLists(picker(), "011 Alert/Yellow/Light magenta"); }),
            "see the new colour listed");
        // The new colour is the row under the cursor: previewed, then deleted.
        ChooseFromPickerMenu(user, 'P');
        EXPECT_TRUE(previewShows(RGB(255, 0, 255))) << "the colour's background in the preview";
        waitForPicker();
        EXPECT_TRUE(deleteListed("011 Alert")) << "the colour gone from the list";
        user.press({VK_ESCAPE});
        waitForPickerToClose();
        rewind();

        openPicker(kNumberCell, "QTY", kFontRow);
        ChooseFromPickerMenu(user, 'N');
        const HWND fontDialog = support::AwaitWindowTitled("Font");
        const std::vector<HWND> fontFields = support::EditControlsOf(fontDialog);
        support::Require(fontFields.size() == 4, "see the font's four fields");
        retype(fontFields[0], "Courier New");
        user.press({VK_RETURN});
        waitForPicker();
        support::Require(support::WaitUntil([&] { return PickerLists(picker(), "001 Courier New"); }),
                         "see the new font listed");
        ChooseFromPickerMenu(user, 'P');
        support::AwaitWindowTitled("Preview");
        user.press({VK_RETURN});
        waitForPicker();
        EXPECT_TRUE(deleteListed("001 Courier New")) << "the font gone from the list";
        // The font that now stands in the deleted one's row, the last of the built-in ones, is offered,
        // and taken: the panel changes.
        user.press({VK_RETURN});
        waitForPickerToClose();
    });
    const StoredField qty = SavedOrders("pickers.pan", "PICKERS").field(4);
    EXPECT_EQ(qty.layout.fontId, -7) << "the stock fixed font";
    EXPECT_EQ(qty.attributes.color, 0) << "the colour list was left with Esc";
}

TEST_F(PickerSession, ImagePickerKeepsTheFurtherNamesTypedAndOffersTheControls) {
    edit([&] {
        // The control covers its cells: a click there puts the design cursor onto it.
        openCalendarImagePicker();
        support::SaveScreenshot(mainWindow, "image.bmp");
        // The further names, behind the control's file: its events.
        user.press({VK_TAB});
        user.press({VK_END});
        user.type("/DblClick");
        // F2 offers the controls of the computer; Esc there keeps the file, and what was typed counts.
        user.press({VK_F2});
        const HWND controls = support::AwaitWindowTitled("ActiveX controls");
        support::SaveScreenshot(controls, "activex-controls.bmp");
        user.press({VK_ESCAPE});
        waitForPickerToClose();
    });
    const std::string value = SavedOrders("pickers.pan", "PICKERS").field(1).text(FieldText::Value);
    EXPECT_TRUE(value.starts_with("--------cal.ocx")) << value;
    EXPECT_NE(value.find("/Click/DblClick"), std::string::npos) << value;
}

TEST_F(PickerSession, ImagePickerKeepsTheItemsPastWhatItShows) {
    call.name.panel = Name("LONGOCX");
    constexpr std::uint16_t kRoom = 4000;
    const std::string before = SavedOrders("pickers.pan", "LONGOCX").field<kRoom>(1).text(FieldText::Value);
    ASSERT_GT(before.size(), 3000u);
    edit([&] {
        openCalendarImagePicker();
        // The control's file, in capitals.
        user.press({VK_END});
        for (int letter = 0; letter < 3; ++letter) user.press({VK_BACK});
        user.type("OCX");
        user.press({VK_RETURN});
        waitForPickerToClose();
    });
    const std::string value = SavedOrders("pickers.pan", "LONGOCX").field<kRoom>(1).text(FieldText::Value);
    EXPECT_EQ(value, "--------cal.OCX" + before.substr(15));
}

TEST_F(PickerSession, ImagePickerJoinsTheEditedNamesToTheItemsPastWhatItShows) {
    call.name.panel = Name("LONGOCX");
    constexpr std::uint16_t kRoom = 4000;
    const std::string before = SavedOrders("pickers.pan", "LONGOCX").field<kRoom>(1).text(FieldText::Value);
    edit([&] {
        openCalendarImagePicker();
        // The further names: "/Click" loses its last letter.
        user.press({VK_TAB});
        user.press({VK_HOME});
        for (int letter = 0; letter < 6; ++letter) user.press({VK_RIGHT});
        user.press({VK_BACK});
        user.press({VK_RETURN});
        waitForPickerToClose();
    });
    const std::string value = SavedOrders("pickers.pan", "LONGOCX").field<kRoom>(1).text(FieldText::Value);
    // Nothing comes apart where the shown names end.
    EXPECT_EQ(value, before.substr(0, 25) + before.substr(26));
}

TEST_F(PickerSession, MultiLinePickerJoinsTheEditedTextToTheTextPastWhatItShows) {
    call.name.panel = Name("LONGMUL");
    constexpr std::uint16_t kRoom = 4000;
    const std::string before = SavedOrders("pickers.pan", "LONGMUL").field<kRoom>(1).text(FieldText::Value);
    ASSERT_GT(before.size(), 3000u);
    edit([&] {
        openPicker({4, 1}, "LONGMUL", kValueRow);
        // Five letters of the first line go.
        user.press({VK_CONTROL, VK_HOME});
        for (int letter = 0; letter < 5; ++letter) user.press({VK_DELETE});
        user.press({VK_F9});
        waitForPickerToClose();
    });
    const std::string value = SavedOrders("pickers.pan", "LONGMUL").field<kRoom>(1).text(FieldText::Value);
    const std::size_t gone =
        static_cast<std::size_t>(std::ranges::mismatch(value, before).in1 - value.begin());
    EXPECT_LT(gone, 10u) << "the letters went from the first line";
    // The rest follows at once, nothing put between where the picker's text ends and what it did not show.
    EXPECT_EQ(value, before.substr(0, gone) + before.substr(gone + 5));
}

TEST_F(PickerSession, ImagePickerRefusesAControlFileLongerThanItsSlot) {
    // Nothing is changed.
    changesPanel = false;
    edit([&] {
        openCalendarImagePicker();
        // Without an item length the file has 12 bytes: the runtime would look for "calendar2.oc".
        user.press({VK_HOME});
        user.press({VK_SHIFT, VK_END});
        user.type("calendar2.ocx");
        user.press({VK_RETURN});
        EXPECT_EQ(user.answerMessageBox("Properties"), "The value does not fit the object");
        waitForPickerToClose();
    });
    EXPECT_EQ(SavedOrders("pickers.pan", "PICKERS").field(1).text(FieldText::Value),
              "--------cal.ocx     /Click");
}

TEST_F(PickerSession, AValueListOfAValueNotListedTakesItsFirstItemInOneChoice) {
    constexpr std::size_t kUsageRow = 6;
    call.name.panel = Name("UNLISTED");
    edit([&] {
        openPicker({3, 1}, "SPUN", kUsageRow);
        // The cursor starts on "Default = panel setting", which is not the field's usage.
        user.press({VK_RETURN});
        waitForPickerToClose();
    });
    EXPECT_EQ(SavedOrders("pickers.pan", "UNLISTED").field(1).attributes.usage, runtime::Usage::Default);
}

TEST_F(PickerSession, DiscreteValuesKeepTheValuesWiderThanTheirRows) {
    constexpr std::string_view kWide = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcd";
    constexpr std::size_t kDiscreteValuesRow = 11;
    call.name.panel = Name("WIDEVALS");
    edit([&] {
        openPicker({2, 1}, "WIDE", kDiscreteValuesRow);
        // The first free row, after the two values.
        user.type("more");
        user.press({VK_RETURN});
        waitForPickerToClose();
    });
    const auto padded = [](std::string value) {
        value.resize(40, ' ');
        return value;
    };
    EXPECT_EQ(SavedOrders("pickers.pan", "WIDEVALS").field(1).text(FieldText::DiscreteValues),
              std::string(kWide) + padded("short") + padded("more"));
}

TEST_F(PickerSession, DiscreteValuesKeepTheValuesPastTheRowsThatThePickerHas) {
    constexpr std::size_t kDiscreteValuesRow = 11, kRows = 100, kValues = 105;
    call.name.panel = Name("MANYVALS");
    edit([&] {
        openPicker({2, 1}, "MANY", kDiscreteValuesRow);
        // The cursor starts in the last row, which shows the hundredth value.
        Retype(user, "7");
        user.press({VK_RETURN});
        waitForPickerToClose();
    });
    std::string expected;
    for (std::size_t value = 1; value <= kValues; ++value) {
        std::array<char, 4> digits{};
        std::snprintf(digits.data(), digits.size(), "%03zu", value == kRows ? std::size_t{7} : value);
        expected += digits.data();
    }
    EXPECT_EQ(SavedOrders("pickers.pan", "MANYVALS").field(1).text(FieldText::DiscreteValues), expected);
}

TEST_F(PickerSession, RangeKeepsABoundWiderThanItsRow) {
    constexpr std::string_view kWide = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcd";
    call.name.panel = Name("WIDEVALS");
    edit([&] {
        // Under "Blank if zero" and "Program data".
        openPicker({2, 3}, "BOUNDS", 0, {"No", "x\"00\""});
        support::SaveScreenshot(mainWindow, "range.bmp");
        // Only the upper bound is changed.
        user.press({VK_TAB});
        Retype(user, "zzzzzz");
        user.press({VK_RETURN});
        waitForPickerToClose();
        // The list stays on the row that the picker changed: the focus is on its button.
        const bool stays = support::WaitUntil([&] {
            const std::vector<std::string> values = shownValues();
            const auto range = std::ranges::find_if(
                values, [&](const std::string& each) { return each.starts_with(kWide.substr(0, 20)); });
            if (range == values.end()) return false;
            const RECT cell =
                support::ScreenRectOf(valueCell(static_cast<std::size_t>(range - values.begin())));
            const RECT focus = support::ScreenRectOf(user.focus());
            return focus.top < cell.bottom && focus.bottom > cell.top;
        });
        EXPECT_TRUE(stays) << "the list went on in another row";
    });
    std::string upper = "zzzzzz";
    upper.resize(kWide.size(), ' ');
    EXPECT_EQ(SavedOrders("pickers.pan", "WIDEVALS").field(2).text(FieldText::Range),
              std::string(kWide) + upper);
}

TEST_F(PickerSession, ImagePickerTakesAPictureChosenFromTheFiles) {
    // The editor's own file list, in place of the system's dialog.
    ::SetEnvironmentVariableA("PLDCDB", "1");
    support::Require(::CopyFileA(support::BuildPath("dist/401.bmp").c_str(), "new.bmp", FALSE),
                     "make new.bmp");
    call.name.panel = Name("BITMAPS");
    edit([&] {
        clickCell(1, 3);
        clickCell(1, 3);
        expectListed({"Field", "LOGO", "i"});
        walkTo(kValueRow, "LOGO");
        user.press({VK_RETURN});
        waitForPicker();
        user.press({VK_F2});
        support::Require(support::WaitUntil([] { return WindowTitled("Open file") != nullptr; }),
                         "see the file list");
        support::SaveScreenshot(mainWindow, "image-files.bmp");
        user.type("new.bmp\r");
        support::Require(support::WaitUntil([] { return WindowTitled("Open file") == nullptr; }),
                         "see the file list close");
        waitForPickerToClose();
    });
    // The first image's name, blank, then the file in the second's 12 bytes.
    EXPECT_EQ(SavedOrders("pickers.pan", "BITMAPS").field(1).text(FieldText::Value), "        new.bmp     ");
}

TEST_F(PickerSession, TheWideFieldKeepsTheTextPastWhatItHolds) {
    constexpr std::uint16_t kRoom = 4000;
    // The wide field edits the beginning of the text, past which the list holds 3000 characters.
    constexpr std::size_t kHeld = 3000;
    call.name.panel = Name("LONGTEXT");
    const std::string before = SavedOrders("pickers.pan", "LONGTEXT").field<kRoom>(1).text(FieldText::Value);
    ASSERT_GT(before.size(), kHeld);
    edit([&] {
        clickCell(1, 3);
        clickCell(1, 3);
        walkTo(kValueRow, "LONGTXT");
        EXPECT_TRUE(support::WaitUntil([&] {
            return support::TextOf(user.focus()) == before.substr(0, 500);
        })) << "the wide field shows "
            << support::TextOf(user.focus()).size() << " characters, not 500";
        // The first character goes.
        user.press({VK_HOME});
        user.press({VK_DELETE});
        user.press({VK_RETURN});
        support::Require(
            support::WaitUntil([&] { return std::ranges::count(shownValues(), before.substr(1, 30)) == 1; }),
            "see the value's new beginning");
    });
    const std::string value = SavedOrders("pickers.pan", "LONGTEXT").field<kRoom>(1).text(FieldText::Value);
    // What the wide field did not show follows at once: nothing moves apart, nothing is lost.
    EXPECT_EQ(value, before.substr(1));
}

}  // namespace
}  // namespace editor
