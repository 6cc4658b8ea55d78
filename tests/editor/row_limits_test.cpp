// Property rows and pickers at the limits of what an object holds, used as a user does: a bound left
// blank, an object whose texts run past the editor's block, a static's key that another static holds, a
// list that becomes another kind of list, a line longer than an item, a list that the system fills, the
// preview of a built-in entry, a value list left for another window, a button's further images, a shorter
// picture of a list that the system fills, a button's help key and a field of no length made a list.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <string>
#include <vector>

#include "editor/objects/object_blocks.h"
#include "runtime/core/records/field_record.h"
#include "runtime/core/records/static_item.h"
#include "tests/editor/design_surface.h"
#include "tests/editor/property_rows.h"
#include "tests/support/files.h"
#include "tests/support/panel_file_client.h"
#include "tests/support/user.h"
#include "tests/support/wait.h"

namespace editor {
namespace {

using runtime::FieldText;

constexpr const char* kFile = "limits.pan";
constexpr std::size_t kValueRow = 9;

/// Replaces all the text of the edit control that has the focus.
void ReplaceFocusedText(support::User& user, const std::string& text) {
    user.press({VK_CONTROL, VK_HOME});
    user.press({VK_CONTROL, VK_SHIFT, VK_END});
    if (text.empty()) {
        user.press({VK_DELETE});
    } else {
        user.type(text);
    }
}

#pragma pack(push, 1)
struct LimitStatic {
    std::int16_t returnCode = 0;
    std::uint16_t lengths[5]{sizeof lengths, sizeof layout, sizeof attributes, 100, 0};
    runtime::StaticLayout layout{};
    runtime::StaticAttributes attributes{};
    std::array<char, 100> text{};

    std::string shown() const { return {text.data(), lengths[4]}; }
};
#pragma pack(pop)

class RowLimits : public PropertyRowSession {
protected:
    explicit RowLimits(const char* panel) {
        CopyBuiltPanelFile("tests/editor/limits_designs.pan", kFile);
        call.setFile(kFile);
        call.name.panel = Name(panel);
        title = std::string("PLD - ") + kFile;
    }

    /// Makes the object at the cell current. A click from the list may only make the surface current: then
    /// a second one, late enough not to make a double click, which would show the object's frame.
    void choose(int row, int column, const std::vector<std::string>& listed) {
        const auto shows = [&] {
            const std::vector<std::string> values = shownValues();
            return values.size() >= listed.size() && std::equal(listed.begin(), listed.end(), values.begin());
        };
        clickCell(row, column);
        user.waitUntilIdle();
        if (!support::WaitUntil(shows, std::chrono::milliseconds(3000))) clickCell(row, column);
        expectListed(listed);
    }

    /// From the row of the name down to ROW, a row at a time; a row with a picker shows its button on the
    /// way.
    void walkTo(std::size_t row) {
        user.click(valueCell(1));
        for (std::size_t at = 1; at < row; ++at) user.press({VK_DOWN});
    }

    /// Types VALUE over the value in the cell of ROW and applies it with Enter.
    void retypeRow(std::size_t row, const std::string& value) {
        user.click(valueCell(row));
        user.press({VK_HOME});
        user.press({VK_SHIFT, VK_END});
        user.type(value);
        user.press({VK_RETURN});
    }

    /// Opens the picker of ROW, walked to from the name.
    void openPicker(std::size_t row) {
        walkTo(row);
        user.press({VK_RETURN});
        waitForPicker();
    }

    /// Opens the picker of the row shown under the rows that show ABOVE, past the field's key row, which
    /// would take a key: the list is scrolled with its scroll bar.
    void openPickerUnder(const std::vector<std::string>& above) {
        user.click(valueCell(1));
        const HWND bar = ::FindWindowExA(propertyWindow(), nullptr, "ScrollBar", nullptr);
        const RECT track = support::ScreenRectOf(bar);
        const RECT shown = support::ScreenRectOf(propertyWindow());
        constexpr int kPages = 3, kMostRows = 10;
        constexpr LONG kAboveTheFoot = 20, kToTheArrow = 8, kToTheButton = 6;
        for (int page = 0; page < kPages; ++page)
            user.click(
                {(track.left + track.right) / 2, std::min(track.bottom, shown.bottom) - kAboveTheFoot});
        std::size_t found = 0;
        const auto under = [&] {
            const std::vector<std::string> values = shownValues();
            const auto run = std::ranges::search(values, above);
            found = static_cast<std::size_t>(run.begin() - values.begin()) + above.size();
            return !run.empty() && found < values.size();
        };
        for (int row = 0; row < kMostRows && !support::WaitUntil(under, std::chrono::milliseconds(500));
             ++row)
            user.click({(track.left + track.right) / 2, track.bottom - kToTheArrow});
        support::Require(under(), "see the row under " + above.back());
        const RECT cell = support::ScreenRectOf(valueCell(found));
        user.click({cell.right - kToTheButton, (cell.top + cell.bottom) / 2});
        if (!support::WaitUntil([&] { return picker() != nullptr; })) user.press({VK_RETURN});
        waitForPicker();
    }

    /// Ends the picker with the key, and goes back to the top of the list, where the next object's list
    /// then starts.
    void acceptPicker(int key = VK_RETURN) {
        user.press({key});
        waitForPickerToClose();
        rewind();
    }

    void rewind() {
        for (int page = 0; page < 5; ++page) user.press({VK_PRIOR});
    }

    static constexpr std::size_t kNameRow = 1;
};

class RangeBounds : public RowLimits {
protected:
    RangeBounds() : RowLimits("BOUNDS") {}
};

TEST_F(RangeBounds, ABlankBoundIsNoBoundAndTwoBlankBoundsAreNoRange) {
    // Under "Blank if zero" and "Program data".
    const std::vector<std::string> aboveTheRange{"No", "x\"00\""};
    edit([&] {
        // OPEN has no range: from 10, to left blank.
        choose(1, 3, {"Field", "OPEN"});
        openPickerUnder(aboveTheRange);
        support::SaveScreenshot(mainWindow, "range-bounds.bmp");
        ReplaceFocusedText(user, "10");
        acceptPicker();
        // CLOSED has the range 1 to 99: both cleared.
        choose(3, 3, {"Field", "CLOSED"});
        openPickerUnder(aboveTheRange);
        ReplaceFocusedText(user, "");
        user.press({VK_TAB});
        ReplaceFocusedText(user, "");
        acceptPicker();
    });
    SavedOrders saved(kFile, "BOUNDS");
    // Six digits, two of them decimals, and no upper bound: as many zero bytes.
    EXPECT_EQ(saved.field(1).text(FieldText::Range), "001000" + std::string(6, '\0'));
    EXPECT_EQ(saved.field(2).text(FieldText::Range), "") << "the range taken away";
}

class LargeObjects : public RowLimits {
protected:
    LargeObjects() : RowLimits("LARGE") {}
};

TEST_F(LargeObjects, AnObjectWhoseTextsRunPastItsBlockIsNotHandedBackCut) {
    const std::string before = support::ReadStoredFile(kFile).members.at("LARGE");
    const std::string groupTitle =
        "A group whose title runs far past the room of the editor's block for a group: " +
        std::string(200, 't');
    ASSERT_NE(before.find(groupTitle), std::string::npos);
    constexpr std::size_t kGroupNameRow = 1, kVerticalGapRow = 3;
    edit([&] {
        // The design cursor goes from the static down into the group.
        choose(1, 3, {"Static", "Kept"});
        user.press({VK_DOWN});
        user.press({VK_DOWN});
        expectListed({"Group", "BIG"});
        retypeRow(kGroupNameRow, "BIGGER");
        EXPECT_EQ(user.answerMessageBox("Properties"), "The value does not fit the object");
        choose(8, 36, {"Repeat"});
        retypeRow(kVerticalGapRow, "1");
        EXPECT_EQ(user.answerMessageBox("Properties"), "The value does not fit the object");
        // Nor does the object text line store it back: a new row count is refused.
        Retype(user, LinePartIn(mainWindow, LinePart::Format), "007");
        user.press({VK_RETURN});
        EXPECT_EQ(user.answerMessageBox("Object text"),
                  "The repeat group has more members or first values than the editor can change");
        // Another change, so that the panel is saved.
        choose(1, 3, {"Static", "Kept"});
        retypeRow(1, "Changed");
        expectListed({"Static", "Changed"});
    });
    const std::string after = support::ReadStoredFile(kFile).members.at("LARGE");
    EXPECT_NE(after.find(groupTitle), std::string::npos) << "the group's title whole";
    EXPECT_EQ(after.find("BIGGER"), std::string::npos);
    for (int value = 0; value < 6; ++value) {
        const std::string each = (value < 10 ? "row0" : "row") + std::to_string(value) + std::string(95, 'v');
        EXPECT_NE(after.find(each), std::string::npos) << "the repeat group's value " << value;
    }
    EXPECT_NE(after.find("Changed"), std::string::npos);
}

/// Group 7 of LARGE as saved: its part lengths, numbers, letters and texts, with room for all of them.
std::string SavedLargeGroup() {
    using WholeGroup = DefinitionBlock<6, runtime::GroupLayout, runtime::GroupAttributes, 1000>;
    support::ShippedRuntime reader("kv3local");
    EXPECT_EQ(support::OpenPanelFile(reader, kFile), 0);
    EXPECT_EQ(reader.callWithName(FunctionCode::LoadPanel, Name("LARGE")), 0);
    WholeGroup group;
    group.clearTexts();
    group.layout.id = 7;
    EXPECT_EQ(reader.call(FunctionCode::GetGroupDef, &group), 0);
    const std::span<const std::uint8_t> record = group.record();
    return {reinterpret_cast<const char*>(record.data()), record.size()};
}

TEST_F(LargeObjects, AGroupWhoseTitleRunsPastItsBlockIsNeitherMovedNorSizedByTheMouse) {
    const std::string before = SavedLargeGroup();
    ASSERT_NE(before.find(std::string(200, 't')), std::string::npos) << "the whole title read";
    // The group BIG covers rows 3 to 5 and columns 2 to 61. Its frame is shown, dragged a row up and two
    // columns on, then made taller by its bottom edge; the drags end on the left, away from the box.
    const auto showFrame = [&] {
        clickCell(5, 12);
        user.doubleClick(SurfaceCellPoint(workWindow(), 5, 12));
    };
    const LONG bottomEdge = 6 * 16 + 3, column10 = 10 * 8 + 4;
    std::vector<std::string> told;
    changesPanel = false;
    edit([&] {
        showFrame();
        user.drag(SurfaceCellPoint(workWindow(), 5, 12), SurfaceCellPoint(workWindow(), 4, 14));
        told.push_back(user.answerMessageBox("Group"));
        showFrame();
        user.drag(support::ScreenPoint(workWindow(), column10, bottomEdge),
                  support::ScreenPoint(workWindow(), column10, bottomEdge + 2 * 16));
        told.push_back(user.answerMessageBox("Group"));
        // Saved as it is now, so that whatever changed is seen.
        user.press({VK_CONTROL, 'S'});
        user.waitUntilIdle();
    });
    const std::string refused = "The group has more members or a longer title than the editor can change";
    EXPECT_EQ(told, (std::vector<std::string>{refused, refused}));
    EXPECT_EQ(SavedLargeGroup(), before);
    SavedOrders saved(kFile, "LARGE");
    for (const auto& [id, column] : {std::pair<runtime::FieldId, int>{8, 3}, {9, 20}}) {
        const StoredField member = saved.field(id);
        EXPECT_EQ(member.layout.head.row, 4) << "member " << id;
        EXPECT_EQ(member.layout.head.column, column) << "member " << id;
    }
}

class StaticKeys : public RowLimits {
protected:
    StaticKeys() : RowLimits("STATICS") {}

    LimitStatic savedStatic(std::int16_t row, std::int16_t column) {
        support::ShippedRuntime reader("kv3local");
        EXPECT_EQ(support::OpenPanelFile(reader, kFile), 0);
        EXPECT_EQ(reader.callWithName(FunctionCode::LoadPanel, Name("STATICS")), 0);
        LimitStatic item;
        item.layout.row = row;
        item.layout.column = column;
        EXPECT_EQ(reader.call(FunctionCode::GetStaticDef, &item), 0) << row << "," << column;
        return item;
    }
};

/// A static's key row, set to what another static holds.
struct TakenKey {
    const char* name;
    /// The static's cell (x its row, y its column) and its text.
    POINT cell;
    const char* text;
    std::size_t row;
    const char* value;
};

TEST_F(StaticKeys, AnIdOrACellThatAnotherStaticHoldsIsRefused) {
    constexpr std::size_t kRowRow = 7, kColumnRow = 8, kIdRow = 11;
    const TakenKey cases[] = {
        // Alpha's id, and the cell where Beta begins, by its row and by its column.
        {"id", {3, 3}, "Beta", kIdRow, "1"},
        {"row", {5, 3}, "Gamma", kRowRow, "3"},
        {"column", {3, 13}, "Delta", kColumnRow, "2"},
    };
    edit([&] {
        for (const TakenKey& each : cases) {
            SCOPED_TRACE(each.name);
            choose(each.cell.x, each.cell.y, {"Static", each.text});
            walkTo(each.row);
            ReplaceFocusedText(user, each.value);
            user.press({VK_RETURN});
            EXPECT_EQ(user.answerMessageBox("Properties"),
                      "Another static has that id or begins in that cell");
            rewind();
            expectListed({"Static", each.text});
        }
        // A free cell is taken, so that the panel is saved.
        choose(5, 3, {"Static", "Gamma"});
        walkTo(kColumnRow);
        ReplaceFocusedText(user, "10");
        user.press({VK_RETURN});
        user.waitUntilIdle();
    });
    const LimitStatic alpha = savedStatic(1, 2);
    EXPECT_EQ(alpha.shown(), "Alpha");
    EXPECT_EQ(alpha.layout.id, 1);
    const LimitStatic beta = savedStatic(3, 2);
    EXPECT_EQ(beta.shown(), "Beta");
    EXPECT_EQ(beta.layout.id, 0);
    EXPECT_EQ(savedStatic(5, 10).shown(), "Gamma");
    EXPECT_EQ(savedStatic(3, 12).shown(), "Delta");
}

class ListLimits : public RowLimits {
protected:
    ListLimits() : RowLimits("LISTS") {}
};

TEST_F(ListLimits, AListBoxThatBecomesAComboBoxKeepsItsItems) {
    constexpr std::size_t kControlTypeRow = 2;
    constexpr runtime::FieldId kInserted = 4;
    edit([&] {
        // A new list box: six items of 5 in a field of 30.
        clickCell(8, 30);
        user.waitUntilIdle();
        ChooseMenu(user, 'I', 'l');
        const auto listsTheListBox = [&] {
            const std::vector<std::string> values = shownValues();
            return values.size() > kControlTypeRow && values[0] == "Field" && values[kControlTypeRow] == "l";
        };
        support::Require(support::WaitUntil(listsTheListBox), "see the new list box listed");
        openPicker(kControlTypeRow);
        // From "l = listbox" up to "o = combobox".
        user.press({VK_UP});
        acceptPicker();
        user.waitUntilIdle();
    });
    const StoredField field = SavedOrders(kFile, "LISTS").field(kInserted);
    EXPECT_EQ(field.attributes.controlType, runtime::ControlType::ComboBox);
    EXPECT_EQ(field.layout.itemLength, 5);
    EXPECT_EQ(field.text(FieldText::Value), "One  Two  ThreeFour Five Six  ");
}

TEST_F(ListLimits, TheItemsPickerRefusesALineLongerThanAnItemOrAnItemUnderTheWordOfAListOfFonts) {
    edit([&] {
        choose(11, 3, {"Field", "SHORT"});
        openPicker(kValueRow);
        ReplaceFocusedText(user, "red\r\nEleven");
        user.press({VK_F9});
        waitForPickerToClose();
        EXPECT_EQ(user.answerMessageBox("Properties"), "The value does not fit the object");
        rewind();
        // The fonts' list shows its word, as one line, and keeps it.
        choose(6, 3, {"Field", "FONTS"});
        openPicker(kValueRow);
        EXPECT_TRUE(support::WaitUntil([&] { return support::TextOf(user.focus()) == "FONTLIST"; }))
            << "the picker shows [" << support::TextOf(user.focus()) << "]";
        support::SaveScreenshot(mainWindow, "list-source.bmp");
        // An item typed under the word would be lost, since the system fills the list: it is refused.
        user.press({VK_CONTROL, VK_END});
        user.type("\r\nArial");
        user.press({VK_F9});
        waitForPickerToClose();
        EXPECT_EQ(user.answerMessageBox("Properties"), "The value does not fit the object");
        rewind();
        // The word alone is taken.
        choose(6, 3, {"Field", "FONTS"});
        openPicker(kValueRow);
        ReplaceFocusedText(user, "FONTLIST\r\n");
        acceptPicker(VK_F9);
    });
    SavedOrders saved(kFile, "LISTS");
    EXPECT_EQ(saved.field(3).text(FieldText::Value), "red  green");
    EXPECT_EQ(saved.field(2).text(FieldText::Value), "FONTLIST");
}

TEST_F(ListLimits, AValueListLeftForAnotherWindowChangesNothing) {
    constexpr std::size_t kProtectionRow = 4;
    edit([&] {
        choose(11, 3, {"Field", "SHORT"});
        openPicker(kProtectionRow);
        user.press({VK_DOWN});
        user.press({VK_DOWN});
        // The surface: the list closes, and nothing was chosen.
        clickCell(12, 40);
        waitForPickerToClose();
        // A name, so that the panel is saved.
        choose(11, 3, {"Field", "SHORT"});
        retypeRow(kNameRow, "SHORTER");
        expectListed({"Field", "SHORTER"});
    });
    const StoredField field = SavedOrders(kFile, "LISTS").field(3);
    EXPECT_EQ(field.attributes.protection, runtime::Protection::None);
    EXPECT_EQ(field.attributes.name.trimmed(), "SHORTER");
}

TEST_F(ListLimits, ABuiltInFontOrColourIsPreviewedFromTheListsMenu) {
    constexpr std::size_t kFontRow = 13, kColourRow = 14;
    changesPanel = false;
    edit([&] {
        for (const std::size_t row : {kFontRow, kColourRow}) {
            SCOPED_TRACE(row);
            choose(11, 3, {"Field", "SHORT"});
            openPicker(row);
            // The row of the field's own entry, a built-in one.
            user.press({VK_F2});
            user.press({'P'});
            const HWND preview = support::AwaitWindowTitled("Preview");
            support::SaveScreenshot(preview, "built-in-preview.bmp");
            user.press({VK_RETURN});
            support::Require(support::WaitUntil([] { return WindowTitled("Preview") == nullptr; }),
                             "see the preview close");
            waitForPicker();
            acceptPicker(VK_ESCAPE);
        }
    });
}

class ListSources : public RowLimits {
protected:
    ListSources() : RowLimits("SOURCES") {}
};

/// A list that the system fills, given a shorter picture.
struct SourcePicture {
    const char* name;
    /// The list's cell (x its row, y its column).
    POINT cell;
    const char* picture;
    std::int16_t itemLength;
    const char* value;
};

TEST_F(ListSources, AShorterFormatKeepsTheWordOfAListThatTheSystemFillsWhole) {
    constexpr std::size_t kFormatRow = 7;
    const SourcePicture cases[] = {
        {"CONTROLS", {1, 3}, "X(3)", 3, "OCXLIST"},
        // Stored with the blanks of its item after the word.
        {"FONTS", {6, 3}, "X(5)", 5, "FONTLIST  "},
    };
    edit([&] {
        for (const SourcePicture& each : cases) {
            SCOPED_TRACE(each.name);
            choose(each.cell.x, each.cell.y, {"Field", each.name});
            retypeRow(kFormatRow, each.picture);
            user.waitUntilIdle();
            rewind();
        }
    });
    SavedOrders saved(kFile, "SOURCES");
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        SCOPED_TRACE(cases[index].name);
        const StoredField field = saved.field(index + 1);
        EXPECT_EQ(field.layout.itemLength, cases[index].itemLength);
        EXPECT_EQ(field.text(FieldText::Value), cases[index].value);
    }
}

class ButtonKeys : public RowLimits {
protected:
    ButtonKeys() : RowLimits("KEYS") {}
};

/// A button given a help key by its key row.
struct ButtonKey {
    const char* name;
    POINT cell;
    WORD key;
    runtime::KeyCode code;
};

TEST_F(ButtonKeys, AButtonsHelpKeyJoinsThePanelsControlKeysOnce) {
    constexpr std::size_t kHelpKeyRow = 15;
    const ButtonKey cases[] = {
        // A key that the panel does not hold, and F5, which it holds.
        {"GO", {1, 3}, VK_F8, 322},
        {"STOP", {4, 3}, VK_F5, 319},
    };
    edit([&] {
        for (const ButtonKey& each : cases) {
            SCOPED_TRACE(each.name);
            choose(each.cell.x, each.cell.y, {"Field", each.name});
            walkTo(kHelpKeyRow);
            user.press({each.key});
            // The key row waits for a key: a click on another row leaves it.
            user.waitUntilIdle();
            user.click(valueCell(1));
            user.waitUntilIdle();
            rewind();
        }
    });
    SavedOrders saved(kFile, "KEYS");
    for (std::size_t index = 0; index < std::size(cases); ++index)
        EXPECT_EQ(saved.field(index + 1).layout.helpKey, cases[index].code) << cases[index].name;
    const std::string keys = saved.header().text(runtime::PanelText::ControlKeys);
    // F8 added after F5, and F5 not again.
    ASSERT_EQ(keys.size(), 2 * sizeof(runtime::KeyCode));
    EXPECT_EQ(common::Load<runtime::KeyCode>(common::AsBytes(keys)), 319);
    EXPECT_EQ(common::Load<runtime::KeyCode>(common::AsBytes(keys), sizeof(runtime::KeyCode)), 322);
}

TEST_F(ButtonKeys, AFieldOfNoLengthThatBecomesAListTakesItemsOfTen) {
    constexpr std::size_t kControlTypeRow = 2;
    edit([&] {
        choose(1, 31, {"Field", "BAR"});
        openPicker(kControlTypeRow);
        // From "v = vertical scrollbar" up to "l = listbox".
        user.press({VK_UP});
        user.press({VK_UP});
        acceptPicker();
        user.waitUntilIdle();
    });
    const StoredField field = SavedOrders(kFile, "KEYS").field(3);
    EXPECT_EQ(field.attributes.controlType, runtime::ControlType::ListBox);
    EXPECT_EQ(field.layout.maximumLength, 0);
    EXPECT_EQ(field.layout.itemLength, 10);
}

class MultipleImages : public RowLimits {
protected:
    MultipleImages() : RowLimits("IMAGES") {}
};

TEST_F(MultipleImages, TheFurtherImagesShowAsFirstBarSecondAndAreSplitBack) {
    edit([&] {
        choose(1, 3, {"Field", "MULTI"});
        openPicker(kValueRow);
        // The further names, behind the second image.
        user.press({VK_TAB});
        const HWND further = user.focus();
        EXPECT_TRUE(support::WaitUntil([&] { return support::TextOf(further) == "left | right"; }))
            << "the picker shows [" << support::TextOf(further) << "]";
        support::SaveScreenshot(mainWindow, "multiple-images.bmp");
        ReplaceFocusedText(user, "north | south");
        acceptPicker();
    });
    EXPECT_EQ(SavedOrders(kFile, "IMAGES").field(1).text(FieldText::Value), "up      down    north   south");
}

}  // namespace
}  // namespace editor
