// The property list and the object text line, as the user of the editor meets them: the objects of a panel
// of the panel compiler's are chosen with the mouse, and changed in the list and in the line.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <vector>

#include "editor/entry/call_block.h"
#include "runtime/core/calls/function_code.h"
#include "runtime/core/records/field_record.h"
#include "runtime/core/records/groups.h"
#include "runtime/core/records/panel_header.h"
#include "runtime/core/records/static_item.h"
#include "tests/editor/design_surface.h"
#include "tests/editor/editor_session.h"
#include "tests/editor/main_window_parts.h"
#include "tests/editor/property_list_view.h"
#include "tests/editor/stored_panels.h"
#include "tests/support/files.h"
#include "tests/support/panel_file_client.h"
#include "tests/support/runtime_client.h"
#include "tests/support/user.h"
#include "tests/support/wait.h"

namespace editor {
namespace {

using FieldDefinition = StoredFieldRecord<400>;
using PanelDefinition = StoredHeaderRecord<400>;

#pragma pack(push, 1)

// The block that a GetStaticDef call takes and fills in. It is packed because the runtime reads it
// as bytes, so the members must follow one another with no gaps, in this order.
struct StaticDefinition {
    std::int16_t returnCode = 0;
    // Each entry tells the runtime the size of one part of the block, the first being the size of
    // this array, 10 bytes. The 100 has to agree with the size of the text array below. The last
    // goes in as 0 and holds the length of the text after the call.
    std::uint16_t lengths[5]{sizeof lengths, sizeof layout, sizeof attributes, 100, 0};
    runtime::StaticLayout layout{};
    runtime::StaticAttributes attributes{};
    std::array<char, 100> text{};
};

// One block for groups and repeat groups, which differ in their layout and attributes but not in
// the order of the parts. Layout must have an id, since that is how the caller names the group it
// wants.
template <typename Layout, typename Attributes>
struct GroupDefinition {
    std::int16_t returnCode = 0;
    // The same scheme with one more entry, so the array counts itself as 12 bytes. The 200 must
    // stay equal to the size of the texts array, or the runtime is told of room that is not there.
    std::uint16_t lengths[6]{sizeof lengths, sizeof layout, sizeof attributes, 200, 0, 0};
    Layout layout{};
    Attributes attributes{};
    std::array<char, 200> texts{};
};

#pragma pack(pop)

// The ids under which the panel ORDERS stores the field AMOUNT, the group SHIPPING and the repeat
// group. They stay the same when a test renames the object, so the stored object is looked up by
// id and not by name.
constexpr runtime::FieldId kAmount = 5;
constexpr std::int16_t kShipping = 7, kItems = 3;

/// The panel as another library reads it from the file.
class StoredPanel {
public:
    // A constructor cannot use the ASSERT macros, which return from the function. A failed open is
    // therefore recorded and the load is still tried, so the first failure reported is the one to
    // look at.
    explicit StoredPanel(const std::string& file) {
        EXPECT_EQ(support::OpenPanelFile(reader_, file), 0);
        EXPECT_EQ(reader_.callWithName(FunctionCode::LoadPanel, Name("ORDERS")), 0);
    }

    FieldDefinition field(runtime::FieldId id) {
        FieldDefinition field;
        // The id is the key of the request; the call fills in the rest of the same record.
        field.layout.head.id = id;
        EXPECT_EQ(reader_.call(FunctionCode::GetFieldDef, &field), 0) << "field " << id;
        return field;
    }

    // The function code and the two types have to be chosen together: GetGroupDef with the group
    // types, GetRepeatGroupDef with the repeat types. The compiler cannot notice a wrong pair, and
    // the block would then have the wrong layout.
    template <typename Layout, typename Attributes>
    GroupDefinition<Layout, Attributes> group(FunctionCode code, std::int16_t id) {
        GroupDefinition<Layout, Attributes> group;
        group.layout.id = id;
        EXPECT_EQ(reader_.call(code, &group), 0) << "group " << id;
        return group;
    }

    std::string title() {
        PanelDefinition panel;
        panel.properties.name = Name("ORDERS");
        EXPECT_EQ(reader_.call(FunctionCode::GetPanelDef, &panel), 0);
        // The texts lie one behind the other without separators, so the title starts where the
        // first text ends. With lengths 4 and 10 it is the ten bytes from offset 4.
        const std::size_t description = panel.textLengths[0];
        return std::string(panel.texts.data() + description, panel.textLengths[1]);
    }

    // A static is asked for by the row and column where it starts, not by an id. Another cell of
    // its text is not what the tests pass here: they click cell 3 of a static but look it up at
    // column 2.
    StaticDefinition staticAt(std::int16_t row, std::int16_t column) {
        StaticDefinition item;
        item.layout.row = row;
        item.layout.column = column;
        EXPECT_EQ(reader_.call(FunctionCode::GetStaticDef, &item), 0);
        return item;
    }

private:
    // A different library from the one that runs the editor, with its own view of the file. What
    // it reports has to come from what was saved, not from what the editor still holds in memory.
    ShippedRuntime reader_{"kv3local"};
};

// Googletest makes a new fixture for each test, so the files are copied again and the call block
// starts anew every time. A test does its editing inside edit() and reads the file with
// StoredPanel after edit() has returned.
class PropertyListSession : public ::testing::Test {
protected:
    PropertyListSession() {
        ::SetEnvironmentVariableA("PLDDBG", "0");
        // FALSE lets the copy replace a pld.pan that is already in the working directory.
        support::Require(::CopyFileA(support::BuildPath("dist/pld.pan").c_str(), "pld.pan", FALSE),
                         "ship pld.pan");
        CopyBuiltPanelFile("tests/designs/designs.pan", "designs.pan");
        call.setFile("designs.pan");
        // A default that a test may change up to the moment it calls edit(), where the block is
        // packed.
        call.name.panel = Name("ORDERS");
    }

    // The choice must fit what the actions do. With Save, edit() expects the question about the
    // changed panel and answers Yes; with NothingToSave it answers no question, so a panel that
    // was changed would leave one open.
    enum class AtExit { NothingToSave, Save };

    /// Edits the panel ORDERS of designs.pan, and saves it when the user is done and has changed it.
    void edit(AtExit atExit, const std::function<void()>& actions) {
        // Packed here, so later changes to call have no effect on the running editor. The string
        // is declared outside the lambdas because the editor works on its bytes for the whole
        // call.
        std::string block = Packed(call);
        user.during([&] { library.call(FunctionCode::RunPanelEditor, block.data()); },
                    [&] {
                        // The wait also stores the window it finds. The helpers below all start
                        // from mainWindow, so they work only within the actions, after this point.
                        support::Require(support::WaitUntil([&] {
                                             return (mainWindow = WindowTitled("PLD - designs.pan")) !=
                                                    nullptr;
                                         }),
                                         "see the editor's main window");
                        actions();
                        user.clickCloseBox(mainWindow);
                        // The question comes up in answer to the close box, so it can only be
                        // answered after that click.
                        if (atExit == AtExit::Save) user.answerMessageBox("Exit current panel", IDYES);
                    });
    }

    /// The work window, which shows the edited panel in cells of 8 by 16 pixels.
    HWND workWindow() const { return DesignSurfaceIn(mainWindow); }

    /// Clicks in the middle of a cell of the edited panel.
    void clickCell(int row, int column) {
        // Measured from the corner of the work window: row 1, column 13 gives x = 13 * 8 + 4 = 108
        // and y = 16 + 8 = 24. The mouse needs screen coordinates, hence the conversion that
        // follows.
        POINT point{column * kCellWidth + kCellWidth / 2, row * kCellHeight + kCellHeight / 2};
        ::ClientToScreen(workWindow(), &point);
        user.click(point);
    }

    /// The properties window.
    HWND propertyWindow() const { return PropertyWindowIn(mainWindow); }

    std::vector<std::string> shownValues() const { return ShownPropertyValues(propertyWindow()); }
    // Rows count from 0 at the top, and row 0 shows the kind of object. The cell is looked up anew
    // at each call, so a handle is not kept across a rebuild of the list.
    HWND valueCell(std::size_t row) const { return PropertyValueCell(propertyWindow(), row); }
    // Compares only as many rows as are given and waits for them to appear. Tests also use it
    // after a click, to be sure that the object is chosen before they type.
    void expectListed(const std::vector<std::string>& first) {
        ExpectPropertiesListed(propertyWindow(), first);
    }

    /// The control of the object text line that holds the part.
    HWND linePart(LinePart part) const { return LinePartIn(mainWindow, part); }

    // Has to be declared before user, which is built from this library's module; members are
    // initialized in the order of their declaration.
    ShippedRuntime library{"pld"};
    support::User user{library.module()};
    EditorCall call;
    HWND mainWindow = nullptr;
};

TEST_F(PropertyListSession, ShowsTheRowsOfEachKindOfObjectWithTheValuesOfTheLoadedPanel) {
    edit(AtExit::NothingToSave, [&] {
        clickCell(1, 13);
        expectListed({"Field", "AMOUNT", "No", "n", "No", "No", "Default", "Z,ZZ9.99"});
        support::SaveScreenshot(mainWindow, "field.bmp");
        // The design cursor goes cell by cell to the static.
        for (int step = 0; step < 9; ++step) user.press({VK_LEFT});
        // Nine steps from cell 13 lead to cell 4, which lies within the eight letters of the
        // static that starts at column 2.
        expectListed({"Static", "Customer", "x\"00\""});
        support::SaveScreenshot(mainWindow, "static.bmp");
        clickCell(3, 15);
        expectListed({"Group", "SHIPPING", "a", "d"});
        clickCell(9, 5);
        expectListed({"Repeat", "No", "4"});
        support::SaveScreenshot(mainWindow, "repeat.bmp");
    });
}

TEST_F(PropertyListSession, EditingTheObjectTextLineChangesOnlyWhatTheUserChanged) {
    edit(AtExit::Save, [&] {
        clickCell(1, 13);
        expectListed({"Field", "AMOUNT"});
        // A new name, and nothing else: the picture and the value stay as they were.
        Retype(user, linePart(LinePart::ObjectName), "TOTAL");
        user.press({VK_RETURN});
        // All eight rows are compared, not just the name, so that a side effect of the renaming on
        // another property would show.
        expectListed({"Field", "TOTAL", "No", "n", "No", "No", "Default", "Z,ZZ9.99"});
        support::SaveScreenshot(mainWindow, "renamed.bmp");

        // A new picture, and the name stays; the value 12.50 is stored again in the picture's form.
        clickCell(1, 13);
        Retype(user, linePart(LinePart::Format), "ZZ9.99");
        user.press({VK_RETURN});
        expectListed({"Field", "TOTAL", "No", "n", "No", "No", "Default", "ZZ9.99"});
    });

    StoredPanel stored("designs.pan");
    const FieldDefinition field = stored.field(kAmount);
    EXPECT_EQ(field.attributes.name.trimmed(), "TOTAL");
    EXPECT_EQ(field.text(runtime::FieldText::Format), "ZZ9.99");
    // The stored value has a digit for each digit position of ZZ9.99 and no point: 12.50 becomes
    // 012 and 50.
    EXPECT_EQ(field.text(runtime::FieldText::Value), "01250");
    // The length counts every character of the picture, the point included, so ZZ9.99 gives 6
    // where Z,ZZ9.99 has 8.
    EXPECT_EQ(field.layout.maximumLength, 6);
    EXPECT_EQ(field.layout.head.row, 1);
    EXPECT_EQ(field.layout.head.column, 12);
}

TEST_F(PropertyListSession, AClickOnTheListAfterEditingTheObjectTextLineGoesToTheListWithTheEditApplied) {
    edit(AtExit::Save, [&] {
        clickCell(1, 13);
        expectListed({"Field", "AMOUNT"});
        // No Enter follows, so the new name is still pending in the line when the mouse goes to
        // the list.
        Retype(user, linePart(LinePart::ObjectName), "TOTAL");
        // Straight from the line to a row of the list.
        user.click(valueCell(2));
        user.waitUntilIdle();
        expectListed({"Field", "TOTAL"});
        // The cell is looked up again after the edit was applied, so the check is on the cell that
        // now stands in that row.
        EXPECT_EQ(user.focus(), valueCell(2)) << "the row clicked takes the keys";
    });
    EXPECT_EQ(StoredPanel("designs.pan").field(kAmount).attributes.name.trimmed(), "TOTAL");
}

TEST_F(PropertyListSession, TheObjectTextLineStaysInUseWhileTheMainWindowIsResized) {
    edit(AtExit::Save, [&] {
        clickCell(1, 13);
        expectListed({"Field", "AMOUNT"});
        // The handle is kept to compare it after the resizing: the focus must be on this very
        // control, not on a new one in its place.
        const HWND name = linePart(LinePart::ObjectName);
        user.click(name);
        RECT frame{};
        ::GetWindowRect(mainWindow, &frame);
        // Starts 3 pixels inside the lower right corner, on the sizing frame, and pulls the
        // pointer 43 pixels to the right and 33 down.
        user.drag({frame.right - 3, frame.bottom - 3}, {frame.right + 40, frame.bottom + 30});
        support::Require(support::WaitUntil([&] {
                             RECT now{};
                             ::GetWindowRect(mainWindow, &now);
                             return now.right > frame.right;
                         }),
                         "see the main window resized");
        user.waitUntilIdle();
        EXPECT_EQ(user.focus(), name);
        // The name is selected and replaced by keys alone. A click into the control would give it
        // the focus again and hide that the resizing had taken it away.
        user.press({VK_HOME});
        user.press({VK_SHIFT, VK_END});
        user.type("TOTAL");
        user.press({VK_RETURN});
    });
    EXPECT_EQ(StoredPanel("designs.pan").field(kAmount).attributes.name.trimmed(), "TOTAL");
}

TEST_F(PropertyListSession, APictureThatTheFieldCannotTakeIsRefusedWithAMessage) {
    // A combo box, which takes letters only, and an entry field whose texts leave no room for a picture.
    constexpr std::size_t kFullTexts = FieldWorkBlock::kTextRoom - 4;
    StoredPanelWriter file;
    // Writes a panel file of the test's own under the name that the fixture's call already uses.
    // The macro ends the test if a step fails, so the editor is not started on a half-written
    // file.
    ASSERT_NO_FATAL_FAILURE(file.start("designs.pan", Name("FORMATS"), 40, 8));
    FieldWorkBlock combo;
    combo.layout.head = {.id = 1, .row = 1, .column = 2};
    combo.layout.width = 100;
    combo.layout.maximumLength = combo.layout.programLength = 5;
    combo.attributes.controlType = runtime::ControlType::ComboBox;
    ASSERT_NO_FATAL_FAILURE(file.addField(combo));
    FieldWorkBlock full;
    full.layout.head = {.id = 2, .row = 3, .column = 2};
    full.layout.width = 100;
    full.layout.maximumLength = full.layout.programLength = 5;
    // The picture before the caption is empty.
    full.textLengths()[static_cast<std::size_t>(runtime::FieldText::Caption)] = kFullTexts;
    // With an empty picture before it, the caption begins at offset 0 of the texts. It leaves 4
    // bytes of the room free, one fewer than the picture XXXXX needs.
    std::fill_n(full.texts.begin(), kFullTexts, 'c');
    full.setTextsLength(kFullTexts);
    ASSERT_NO_FATAL_FAILURE(file.addField(full));
    ASSERT_NO_FATAL_FAILURE(file.finish());
    call.name.panel = Name("FORMATS");

    const struct {
        int row;
        const char* picture;
        const char* title;
        const char* message;
    } kCases[] = {
        {1, "ZZ9", "Combobox or listbox", "Non-alphanumeric format will be ignored"},
        {3, "XXXXX", "Object text", "The picture does not fit the field"},
    };
    edit(AtExit::Save, [&] {
        // Both cases run in one session of the editor, so the second also shows that the editor
        // goes on working after a refusal.
        for (const auto& [row, picture, title, message] : kCases) {
            SCOPED_TRACE(picture);
            // To the field with the design cursor, from an empty cell beside it.
            clickCell(row, 0);
            // Two steps from column 0 reach column 2, where both fields start.
            user.press({VK_RIGHT});
            user.press({VK_RIGHT});
            Retype(user, linePart(LinePart::Format), picture);
            user.press({VK_RETURN});
            EXPECT_EQ(user.answerMessageBox(title), message);
        }
    });

    // Looks through the raw bytes of the stored panel, so a picture would be found in whichever
    // field it had been put.
    const std::string stored = support::ReadStoredFile("designs.pan").members.at("FORMATS");
    EXPECT_NE(stored.find("XXX"), std::string::npos) << "the combo box takes letters";
    EXPECT_EQ(stored.find("ZZ9"), std::string::npos);
    // The search covers the combo box too, so its own picture must have fewer than five X in a
    // row, although its length is 5.
    EXPECT_EQ(stored.find("XXXXX"), std::string::npos) << "the full field keeps no picture";
    EXPECT_NE(stored.find(std::string(kFullTexts, 'c')), std::string::npos) << "and its caption";
}

TEST_F(PropertyListSession, TheObjectTextLineRenamesAGroupAndGivesARepeatGroupItsRowsAndValues) {
    edit(AtExit::Save, [&] {
        clickCell(3, 15);
        expectListed({"Group", "SHIPPING"});
        Retype(user, linePart(LinePart::ObjectName), "CARRIER");
        // Going to another window applies the line as Enter does.
        clickCell(9, 5);
        expectListed({"Repeat", "No", "4"});
        EXPECT_EQ(support::TextOf(linePart(LinePart::ObjectText)), "nut,bolt");
        // The number of rows, typed with leading zeros; the list shows it as 6 afterwards.
        Retype(user, linePart(LinePart::Format), "006");
        Retype(user, linePart(LinePart::ObjectText), "nut,bolt,washer");
        user.press({VK_RETURN});
        expectListed({"Repeat", "No", "6"});
    });

    StoredPanel stored("designs.pan");
    const auto group =
        stored.group<runtime::GroupLayout, runtime::GroupAttributes>(FunctionCode::GetGroupDef, kShipping);
    EXPECT_EQ(group.attributes.name.trimmed(), "CARRIER");
    EXPECT_EQ(group.attributes.selectType, runtime::GroupSelectType::AutoSelect);
    EXPECT_EQ(group.layout.memberCount, 1);
    const auto repeat = stored.group<runtime::RepeatLayout, runtime::RepeatAttributes>(
        FunctionCode::GetRepeatGroupDef, kItems);
    EXPECT_EQ(repeat.layout.rows, 6);
    EXPECT_EQ(repeat.layout.memberCount, 1);
    // Behind the member's id, its count of values and their length, then the values.
    const std::string table(repeat.texts.data() + 2, 2 + 2 + 3 * 6);
    // Each value is padded to the longest, washer with 6 characters, so three values take 18
    // bytes. Before them stand the count 3 and the length 6 as two-byte numbers, low byte first.
    // The explicit 4 is needed because the literal contains zero bytes.
    EXPECT_EQ(table, std::string("\x03\x00\x06\x00", 4) + "nut   bolt  washer");
}

TEST_F(PropertyListSession, AppliesAnEditedPropertyRowToTheSavedPanel) {
    // Rows of the list counted from 0. What a row holds depends on the kind of object: row 3 is
    // the title for a panel, but another property for a field. A constant is therefore valid only
    // while its object is chosen.
    constexpr std::size_t kTitleRow = 3, kProtectionRow = 4, kFormatRow = 7, kTextRow = 1;
    edit(AtExit::Save, [&] {
        // Before any object is chosen, the list is the panel's.
        expectListed({"Panel", "ORDERS", "", "Orders"});
        Retype(user, valueCell(kTitleRow), "Orders due");
        user.press({VK_RETURN});
        expectListed({"Panel", "ORDERS", "", "Orders due"});

        clickCell(1, 13);
        expectListed({"Field", "AMOUNT", "No", "n", "No"});
        Retype(user, valueCell(kProtectionRow), "p");
        user.press({VK_RETURN});
        expectListed({"Field", "AMOUNT", "No", "n", "p"});
        // A new picture gives the field the length that it shows.
        Retype(user, valueCell(kFormatRow), "Z9.9");
        user.press({VK_RETURN});
        expectListed({"Field", "AMOUNT", "No", "n", "p", "No", "Default", "Z9.9"});

        clickCell(1, 3);
        expectListed({"Static", "Customer"});
        Retype(user, valueCell(kTextRow), "Client");
        // Leaving a changed row applies it, as Enter does.
        user.press({VK_TAB});
        expectListed({"Static", "Client"});
        support::SaveScreenshot(mainWindow, "static.bmp");
    });

    StoredPanel stored("designs.pan");
    EXPECT_EQ(stored.title(), "Orders due");
    EXPECT_EQ(stored.field(kAmount).attributes.protection, runtime::Protection::Protected);
    EXPECT_EQ(stored.field(kAmount).text(runtime::FieldText::Format), "Z9.9");
    // Z9.9 has four characters, so the length shrinks from that of the eight-character picture.
    EXPECT_EQ(stored.field(kAmount).layout.maximumLength, 4);
    const StaticDefinition text = stored.staticAt(1, 2);
    // The length comes from the record, since the text is taken from a larger array by count and
    // not up to a zero byte.
    EXPECT_EQ(std::string(text.text.data(), text.lengths[4]), "Client");
}

TEST_F(PropertyListSession, TheOptionListSetsTheAttributeThatTheOptionToolChooses) {
    edit(AtExit::Save, [&] {
        clickCell(1, 13);
        expectListed({"Field", "AMOUNT", "No", "n", "No"});
        const HWND options = linePart(LinePart::OptionList);
        // The entries are filled up with blanks to the width of the list, and the comparison
        // includes them.
        EXPECT_EQ(support::TextOf(options), "Numeric             ");
        // The type, from numeric to alphanumeric.
        user.click(options);
        user.press({VK_UP});
        user.press({VK_RETURN});
        expectListed({"Field", "AMOUNT", "No", "x\"00\"", "No"});

        // The button beside the list chooses the next tool, protection.
        user.click(WindowTitled("Type"));
        // The list gets the next tool's entries some time after the click, so opening it at once
        // could still change the type.
        EXPECT_TRUE(support::WaitUntil([&] { return support::TextOf(options) == "Unprotected         "; }));
        EXPECT_TRUE(support::ShowsControlText(mainWindow, "Protection"));
        user.click(options);
        // Three entries down from Unprotected is the one that the list shows as g and the file
        // stores as Greyed.
        for (int step = 0; step < 3; ++step) user.press({VK_DOWN});
        user.press({VK_RETURN});
        expectListed({"Field", "AMOUNT", "No", "x\"00\"", "g"});
        support::SaveScreenshot(mainWindow, "options.bmp");
    });

    const FieldDefinition field = StoredPanel("designs.pan").field(kAmount);
    EXPECT_EQ(field.attributes.dataType, runtime::DataType::Any);
    EXPECT_EQ(field.attributes.protection, runtime::Protection::Greyed);
    EXPECT_EQ(field.attributes.name.trimmed(), "AMOUNT");
}

TEST_F(PropertyListSession, AGroupThatListedNoMembersTakesThoseInItsRectangleAgainWhenItSelectsThem) {
    edit(AtExit::Save, [&] {
        clickCell(3, 15);
        expectListed({"Group", "SHIPPING", "a"});
        const HWND options = linePart(LinePart::OptionList);
        EXPECT_EQ(support::TextOf(options), "Auto-select         ");
        // The last entry, "No member", and back to the first.
        for (const int key : {VK_END, VK_HOME}) {
            user.click(options);
            user.press({key});
            user.press({VK_RETURN});
            // Lets the first choice take effect before the second is made; otherwise the group
            // might never have been without members.
            user.waitUntilIdle();
        }
        expectListed({"Group", "SHIPPING", "a"});
    });

    const auto group =
        StoredPanel("designs.pan")
            .group<runtime::GroupLayout, runtime::GroupAttributes>(FunctionCode::GetGroupDef, kShipping);
    EXPECT_EQ(group.attributes.selectType, runtime::GroupSelectType::AutoSelect);
    // Ends the test when there is no member, because the texts read next would then hold no id.
    ASSERT_EQ(group.layout.memberCount, 1) << "the radio button within it";
    // A group's texts begin with the ids of its members, two bytes each.
    EXPECT_EQ(common::Load<runtime::FieldId>(common::AsBytes(std::string_view(group.texts.data(), 2))), 8);
}

TEST_F(PropertyListSession, TheValuesDialogSetsTheRangeAndTheValuesOfTheFieldThatTheUserPicks) {
    edit(AtExit::Save, [&] {
        clickCell(1, 3);
        expectListed({"Static", "Customer"});
        // Chooses the tool while the static is the current object; the click on the field that
        // follows then opens the dialog for it.
        user.click(WindowTitled("&Values"));
        clickCell(1, 13);
        support::Require(support::WaitUntil([] { return WindowTitled("Field values") != nullptr; }),
                         "see the values dialog");
        support::SaveScreenshot(WindowTitled("Field values"), "values-dialog.bmp");
        // The tabs lead from the lower limit to the upper one and on to the first line of values.
        user.type("1\t100\t5");
        // Two lines down from the 5, which leaves the second line blank and puts the 10 in the
        // third.
        user.press({VK_DOWN});
        user.press({VK_DOWN});
        user.type("10");
        user.press({VK_RETURN});
        support::Require(support::WaitUntil([] { return WindowTitled("Field values") == nullptr; }),
                         "see the values dialog close");
        // The static is the current object again.
        expectListed({"Static", "Customer"});
    });

    const FieldDefinition field = StoredPanel("designs.pan").field(kAmount);
    // In the stored form of the field's picture: six digits, two of them decimals. The blank line is no
    // value.
    EXPECT_EQ(field.text(runtime::FieldText::Range), "000100010000");
    // The values 5 and 10 in the same six digits each; the blank line between them leaves no gap.
    EXPECT_EQ(field.text(runtime::FieldText::DiscreteValues), "000500001000");
    EXPECT_EQ(field.text(runtime::FieldText::Format), "Z,ZZ9.99");
}

}  // namespace
}  // namespace editor
