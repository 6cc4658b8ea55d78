#include <windows.h>

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <tuple>
#include <utility>

#include "editor/calls/blocks.h"
#include "editor/entry/call_block.h"
#include "editor/objects/object_blocks.h"
#include "runtime/core/calls/function_code.h"
#include "runtime/core/records/cell.h"
#include "runtime/core/records/field_record.h"
#include "runtime/core/records/groups.h"
#include "runtime/core/records/panel_header.h"
#include "runtime/core/records/static_item.h"
#include "tests/editor/design_surface.h"
#include "tests/editor/stored_panels.h"
#include "tests/support/child_process.h"
#include "tests/support/converse_block.h"
#include "tests/support/files.h"
#include "tests/support/input.h"
#include "tests/support/panel_file_client.h"
#include "tests/support/runtime_client.h"
#include "tests/support/user.h"
#include "tests/support/wait.h"

namespace editor {
namespace {

using runtime::FunctionCode;
using support::ShippedRuntime;
using support::WindowTitled;

#pragma pack(push, 1)

constexpr runtime::KeyCode kReturnKey = 320;

/// A program's block of `run-panel-editor` that names a file and a panel.
struct EditorCall {
    std::int16_t returnCode = 0;
    std::uint16_t headerLength = 14;
    std::uint16_t outputLength = sizeof output;
    std::uint16_t nameLength = sizeof name;
    std::uint16_t reserved = 0;
    std::uint16_t keyListLength = sizeof keys;
    std::uint16_t menuListLength = 0;
    std::uint16_t fileNameLength = sizeof fileName;
    CallerOutput output{};
    CallerNameArea name{.panel = Name(""), .modified = 'n', .returnAfterLoad = ' ', .exit = ' '};
    /// F6 hands control back to the program, with the editor's windows left open.
    runtime::KeyCode keys[1]{kReturnKey};
    char fileName[40]{};

    explicit EditorCall(std::string_view file, std::string_view panel = "") {
        common::CopyPadded(fileName, file);
        name.panel = Name(panel);
    }
};

#pragma pack(pop)

class DesignSurface : public ::testing::Test {
protected:
    DesignSurface() {
        ::SetEnvironmentVariableA("PLDDBG", "0");
        EXPECT_TRUE(::CopyFileA(support::BuildPath("dist/pld.pan").c_str(), "pld.pan", FALSE));
    }

    void run(EditorCall call, const std::function<void()>& actions) {
        user.during([&] { library.call(FunctionCode::RunPanelEditor, &call); }, actions);
    }

    /// Waits for the main window of the file, and finds the surface in it.
    void awaitEditor(const std::string& file) {
        support::Require(
            support::WaitUntil([&] { return (main = WindowTitled("PLD - " + file)) != nullptr; }),
            "see the editor's main window");
        // It has started only when it waits for input: see `waitForMainWindow`.
        user.waitUntilIdle();
        work = DesignSurfaceIn(main);
        support::Require(work != nullptr, "find the design surface");
        // A second call finds the window of the first, while it still loads the panel that it names.
        user.waitUntilIdle();
    }

    /// The middle of a cell of the surface, on the screen.
    POINT cell(int row, int column, int cellWidth = kCellWidth, int cellHeight = kCellHeight) const {
        return support::ScreenPoint(work, column * cellWidth + cellWidth / 2,
                                    row * cellHeight + cellHeight / 2);
    }

    ShippedRuntime library{"pld"};
    support::User user{library.module()};
    HWND main = nullptr;
    HWND work = nullptr;
};

/// Where each kind is inserted, and what the stored panel holds for it. Fields take their ids in this order.
struct InsertedField {
    char menuLetter;
    int row;
    int column;
    runtime::ControlType type;
    int width;
    int height;
};
constexpr InsertedField kInsertedFields[] = {
    {'e', 1, 10, runtime::ControlType::Drawn, 50, 0},
    {'s', 1, 20, runtime::ControlType::Edit, 50, 0},
    {'b', 1, 30, runtime::ControlType::PushButton, 40, 0},
    {'r', 3, 1, runtime::ControlType::RadioButton, 70, 0},
    {'c', 3, 10, runtime::ControlType::CheckBox, 100, 0},
    {'o', 3, 22, runtime::ControlType::ComboBox, 100, 50},
    {'l', 9, 1, runtime::ControlType::ListBox, 100, 50},
    {'i', 9, 12, runtime::ControlType::Image, 30, 14},
    {'v', 9, 17, runtime::ControlType::VerticalScrollBar, 20, 50},
    {'h', 9, 20, runtime::ControlType::HorizontalScrollBar, 100, 10},
};

/// The stored panel's header: its own, not the editor's working one.
void ReadStoredHeader(ShippedRuntime& reader, PanelBlock& panel) {
    ASSERT_NO_FATAL_FAILURE(LoadStoredPanel(reader, "designs.pan", Name("ORDERS")));
    panel.properties.name = Name("ORDERS");
    ASSERT_EQ(reader.call(FunctionCode::GetPanelDef, &panel), 0);
    EXPECT_EQ(panel.geometry.width, 78);
    EXPECT_EQ(panel.geometry.height, 21);
    EXPECT_EQ(panel.geometry.row, 12);
    EXPECT_EQ(panel.geometry.cellWidth, kCellWidth);
}

/// The inserted fields, each of the kind, place and size it was given, with the program's areas following
/// one another; and where the area of the system entry field begins.
void ExpectInsertedFields(ShippedRuntime& reader, const PanelBlock& panel, int& systemEntryOffset) {
    int offset = 0;
    for (std::size_t index = 0; index < std::size(kInsertedFields); ++index) {
        const InsertedField& expected = kInsertedFields[index];
        SCOPED_TRACE(static_cast<char>(expected.type));
        auto field = ObjectToFetch<FieldWorkBlock>(static_cast<runtime::FieldId>(index + 1));
        ASSERT_EQ(reader.call(FunctionCode::GetFieldDef, &field), 0);
        EXPECT_EQ(field.attributes.controlType, expected.type);
        EXPECT_EQ(field.layout.head.row, expected.row);
        EXPECT_EQ(field.layout.head.column, expected.column);
        EXPECT_EQ(field.layout.width, expected.width);
        EXPECT_EQ(field.layout.height, expected.height);
        // The program's areas follow one another in the order of the fields that have one.
        if (field.layout.programLength > 0) {
            EXPECT_EQ(field.layout.head.programOffset, offset);
        }
        if (expected.type == runtime::ControlType::Edit) systemEntryOffset = offset;
        offset += field.layout.programLength;
    }
    EXPECT_EQ(panel.geometry.programLength, offset);
}

/// The inserted static, group and repeat group, each at its place with its starting size.
void ExpectInsertedStaticAndGroups(ShippedRuntime& reader) {
    StaticWorkBlock text;
    text.clearTexts();
    text.layout.row = 1;
    text.layout.column = 1;
    ASSERT_EQ(reader.call(FunctionCode::GetStaticDef, &text), 0);
    EXPECT_EQ(std::string_view(text.texts.data(), text.textLengths()[0]), "Text");
    EXPECT_EQ(text.layout.width, 40);
    EXPECT_EQ(text.layout.height, 10);
    auto group = ObjectToFetch<GroupWorkBlock>(1);
    ASSERT_EQ(reader.call(FunctionCode::GetGroupDef, &group), 0);
    EXPECT_EQ(runtime::CellOf(group.layout), (runtime::Cell{11, 20}));
    EXPECT_EQ(group.layout.width, 70);
    auto repeat = ObjectToFetch<RepeatWorkBlock>(1);
    ASSERT_EQ(reader.call(FunctionCode::GetRepeatGroupDef, &repeat), 0);
    EXPECT_EQ(runtime::CellOf(repeat.layout), (runtime::Cell{12, 30}));
    EXPECT_EQ(repeat.layout.height, 10);
}

void ConverseSystemEntry(ShippedRuntime& reader, const PanelBlock& panel, int systemEntryOffset) {
    // Conversed with a value area, the system entry field shows the bytes at its offset.
    ASSERT_GE(systemEntryOffset, 0);
    std::string values(common::AsLength(panel.geometry.programLength), ' ');
    values.replace(common::AsLength(systemEntryOffset), 10, "SYSTEMTEXT");
    WindowBlock window;
    window.state = {.width = 78,
                    .height = 21,
                    .virtualWidth = 78,
                    .virtualHeight = 21,
                    .cellWidth = kCellWidth,
                    .cellHeight = kCellHeight};
    window.definition.name = Name("READER");
    ASSERT_EQ(reader.call(FunctionCode::OpenWindow, &window), 0);
    ASSERT_EQ(reader.callWithName(FunctionCode::LoadPanel, Name("ORDERS")), 0);
    reader.call(FunctionCode::SetValueArea, values.data());
    ASSERT_EQ(reader.call(FunctionCode::DisplayWindow), 0);
    support::ConverseBlock converse;
    converse.control.panelName = Name("ORDERS");
    converse.control.wait = runtime::WaitMode::NoInput;
    ASSERT_EQ(reader.call(FunctionCode::GetInput, &converse), 0);
    EXPECT_TRUE(support::WaitUntil([] { return WindowTitled("SYSTEMTEXT") != nullptr; }));
}

/// What a program that converses the stored panel finds in it. Runs in a process of its own.
void ConverseStoredPanel() {
    ShippedRuntime reader("pld");
    PanelBlock panel;
    ASSERT_NO_FATAL_FAILURE(ReadStoredHeader(reader, panel));
    int systemEntryOffset = -1;
    ASSERT_NO_FATAL_FAILURE(ExpectInsertedFields(reader, panel, systemEntryOffset));
    ASSERT_NO_FATAL_FAILURE(ExpectInsertedStaticAndGroups(reader));
    ASSERT_NO_FATAL_FAILURE(ConverseSystemEntry(reader, panel, systemEntryOffset));
    reader.call(FunctionCode::EndSession);
}

TEST_F(DesignSurface, InsertsEveryKindOfObjectThatAnotherProgramThenConversesAsDrawn) {
    if (support::Role() == "reader") return ConverseStoredPanel();
    run(EditorCall("designs.pan"), [&] {
        user.answerMessageBox("Open file", IDYES);
        awaitEditor("designs.pan");
        user.click(cell(1, 1));
        ChooseMenu(user, 'I', 't');
        for (const InsertedField& field : kInsertedFields) {
            user.click(cell(field.row, field.column));

            ChooseMenu(user, 'I', field.menuLetter);
        }
        user.click(cell(11, 20));
        ChooseMenu(user, 'I', 'g');
        // A new group shows its frame at once; its right edge, beyond the border, is dragged two cells on.
        const POINT edge = support::ScreenPoint(work, 25 * kCellWidth + 7, 11 * kCellHeight + 8);
        user.drag(edge, {edge.x + 2 * kCellWidth, edge.y});
        user.click(cell(12, 30));
        ChooseMenu(user, 'I', 'p');
        support::SaveScreenshot(main, "every-kind.bmp");
        SaveNewPanel(user, "orders");
        user.clickCloseBox(main);
    });
    EXPECT_EQ(support::ReadStoredFile("designs.pan").flaws, "");
    const support::ChildProcess reader = support::StartAs("reader");
    EXPECT_EQ(reader.wait(), 0u);
}

/// How many dark pixels the window shows within the area of its client.
int InkIn(HWND window, RECT area) {
    const HDC context = ::GetDC(window);
    int dark = 0;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            const COLORREF color = ::GetPixel(context, x, y);
            if (GetRValue(color) + GetGValue(color) + GetBValue(color) < 3 * 96) ++dark;
        }
    }
    ::ReleaseDC(window, context);
    return dark;
}

/// Fields, as another program reads them.
struct PlacedField {
    runtime::FieldId id;
    int row;
    int column;
    int width;
};

TEST_F(DesignSurface, DragsResizesSelectsAlignsAndPastesIntoAPanelOfOtherCellsThatUndoTakesBackAndForth) {
    {
        // The panel that the objects are pasted into has cells of 10 by 20 pixels.
        StoredPanelWriter writer;
        ASSERT_NO_FATAL_FAILURE(writer.start(
            "designs.pan", Name("TARGET"),
            {.width = 40, .height = 12, .row = 5, .column = 6, .cellWidth = 10, .cellHeight = 20}));
        ASSERT_NO_FATAL_FAILURE(writer.finish());
    }

    run(EditorCall("designs.pan"), [&] {
        awaitEditor("designs.pan");
        for (const auto& [row, column, letter] : {std::tuple{2, 2, 'e'}, {4, 2, 'e'}, {6, 2, 't'}}) {
            user.click(cell(row, column));
            ChooseMenu(user, 'I', letter);
        }
        // The first field is picked, and dragged by one row and three columns.
        user.doubleClick(cell(2, 3));
        user.drag(cell(2, 3), cell(3, 6));
        // The second one's right edge is dragged two cells to the right.
        user.doubleClick(cell(4, 3));
        const POINT edge = support::ScreenPoint(work, 2 * kCellWidth + 40, 4 * kCellHeight + 8);
        user.drag(edge, {edge.x + 2 * kCellWidth, edge.y});
        support::SaveScreenshot(main, "dragged.bmp");

        // A frame drawn over both fields selects them, and dragging it moves them ten columns.
        user.drag(cell(3, 1), cell(4, 9));
        support::SaveScreenshot(main, "selected.bmp");
        user.drag(cell(3, 3), cell(3, 13));
        // Aligned by their left edges, against the first.
        ChooseMenu(user, 'E', 'a');
        support::Require(support::WaitUntil([] { return WindowTitled("Align") != nullptr; }),
                         "see the dialog");
        support::SaveScreenshot(WindowTitled("Align"), "align-dialog.bmp");
        user.click(WindowTitled("&Left edges"));
        user.press({VK_RETURN});
        user.waitUntilIdle();

        // The text is copied.
        user.drag(cell(6, 1), cell(7, 3));
        ChooseMenu(user, 'E', 'c');
        SaveNewPanel(user, "source");
        user.press({VK_F6});
    });

    EditorCall target("designs.pan", "TARGET");
    run(target, [&] {
        awaitEditor("designs.pan");
        // Where the text lands: the first cells of the second row.
        const RECT landing{10, 20, 50, 40};
        user.click(cell(1, 1, 10, 20));
        const int blank = InkIn(work, landing);
        ChooseMenu(user, 'E', 'p');
        support::SaveScreenshot(main, "pasted.bmp");
        EXPECT_GT(InkIn(work, landing), blank);
        ChooseMenu(user, 'E', 'u');
        EXPECT_EQ(InkIn(work, landing), blank) << "undone";
        ChooseMenu(user, 'E', 'u');
        EXPECT_GT(InkIn(work, landing), blank) << "the undo undone";
        user.press({VK_CONTROL, 'S'});
        user.clickCloseBox(main);
    });

    ShippedRuntime reader("kv3local");
    ASSERT_NO_FATAL_FAILURE(LoadStoredPanel(reader, "designs.pan", Name("SOURCE")));
    for (const PlacedField& expected : {PlacedField{1, 3, 15, 50}, PlacedField{2, 4, 15, 70}}) {
        SCOPED_TRACE(expected.id);
        auto field = ObjectToFetch<FieldWorkBlock>(expected.id);
        ASSERT_EQ(reader.call(FunctionCode::GetFieldDef, &field), 0);
        EXPECT_EQ(field.layout.head.row, expected.row);
        EXPECT_EQ(field.layout.head.column, expected.column);
        EXPECT_EQ(field.layout.width, expected.width);
    }

    ASSERT_EQ(reader.callWithName(FunctionCode::LoadPanel, Name("TARGET")), 0);
    PanelBlock header;
    header.properties.name = Name("TARGET");
    ASSERT_EQ(reader.call(FunctionCode::GetPanelDef, &header), 0);
    EXPECT_EQ(header.geometry.width, 40);
    EXPECT_EQ(header.geometry.height, 12);
    EXPECT_EQ(header.geometry.row, 5);
    EXPECT_EQ(header.geometry.cellWidth, 10);
    // The text keeps its size in pixels: 32 by 16 pixels are 3.2 by 0.8 of these cells.
    StaticWorkBlock text;
    text.clearTexts();
    text.layout.row = 1;
    text.layout.column = 1;
    ASSERT_EQ(reader.call(FunctionCode::GetStaticDef, &text), 0);
    EXPECT_EQ(text.layout.width, 32);
    EXPECT_EQ(text.layout.height, 8);
}

/// A panel of two fields of three characters side by side on row 2.
void StartRowOfTwoFields(StoredPanelWriter& writer, const Name& panel) {
    ASSERT_NO_FATAL_FAILURE(writer.start("designs.pan", panel, 40, 12));
    for (const int column : {2, 10}) ASSERT_NO_FATAL_FAILURE(writer.addField(2, column, 40, 3));
}

/// The repeat group over the fields of `StartRowOfTwoFields`, ROWS rows of them, WIDTH wide.
RepeatWorkBlock RowOfTwoFields(std::int16_t width, std::int16_t rows) {
    return OneColumnTable({.row = 2, .width = width, .rows = rows, .memberCount = 2});
}

TEST_F(DesignSurface, KeepsEachMemberOfARepeatGroupWithItsOwnInitialValuesWhenAnotherIsDeleted) {
    {
        StoredPanelWriter writer;
        ASSERT_NO_FATAL_FAILURE(StartRowOfTwoFields(writer, Name("GRID")));
        const std::string area = MemberArea({1, 2}, {2, 2}, {3, 3}, "A01A02B01B02");
        ASSERT_NO_FATAL_FAILURE(writer.addRepeatGroup(RowOfTwoFields(200, 3), area, 4));
        ASSERT_NO_FATAL_FAILURE(writer.finish());
    }

    run(EditorCall("designs.pan", "GRID"), [&] {
        awaitEditor("designs.pan");
        user.click(cell(2, 3));
        ChooseMenu(user, 'E', 'o');
        SaveAndClose(user, main);
    });

    ShippedRuntime reader("kv3local");
    ASSERT_NO_FATAL_FAILURE(LoadStoredPanel(reader, "designs.pan", Name("GRID")));
    auto table = ObjectToFetch<RepeatWorkBlock>(1);
    ASSERT_EQ(reader.call(FunctionCode::GetRepeatGroupDef, &table), 0);
    ASSERT_EQ(table.layout.memberCount, 1);
    const std::string expected = MemberArea({2}, {2}, {3}, "B01B02");
    EXPECT_EQ(std::string(table.texts.data(), expected.size()), expected);
}

TEST_F(DesignSurface, CutDeletesNothingUnlessTheClipboardFileTakesAllOfItWhereverTheEditorRuns) {
    // Deeper than the 80 characters of a name that an older editor kept.
    const std::string deep =
        "a-folder-whose-name-is-long-enough/to-take-the-clipboard/past-eighty-characters";
    ASSERT_TRUE(std::filesystem::create_directories(deep));
    ASSERT_TRUE(::SetCurrentDirectoryA(deep.c_str()));
    ASSERT_GT(std::filesystem::current_path().string().size(), 80u);
    ASSERT_TRUE(::CopyFileA(support::BuildPath("dist/pld.pan").c_str(), "pld.pan", FALSE));

    run(EditorCall("designs.pan"), [&] {
        user.answerMessageBox("Open file", IDYES);
        awaitEditor("designs.pan");
        user.click(cell(2, 2));
        ChooseMenu(user, 'I', 't');
        user.drag(cell(2, 1), cell(3, 4));
        // The clipboard file cannot be written, since a folder has taken its name: the text stays.
        ASSERT_TRUE(::DeleteFileA("PLD.000"));
        ASSERT_TRUE(::CreateDirectoryA("PLD.000", nullptr));
        user.press({VK_MENU, 'E'});
        user.type("t");
        EXPECT_EQ(user.answerMessageBox("Clipboard"), "The clipboard file cannot be written");
        ASSERT_TRUE(::RemoveDirectoryA("PLD.000"));
        // Now it can: the text goes, and comes back where it is pasted.
        user.drag(cell(2, 1), cell(3, 4));
        ChooseMenu(user, 'E', 't');
        user.click(cell(5, 10));
        ChooseMenu(user, 'E', 'p');
        SaveNewPanel(user, "orders");
        user.clickCloseBox(main);
    });
    EXPECT_EQ(::GetFileAttributesA("PLD.000"), INVALID_FILE_ATTRIBUTES) << "deleted when the editor ends";

    ShippedRuntime reader("kv3local");
    ASSERT_NO_FATAL_FAILURE(LoadStoredPanel(reader, "designs.pan", Name("ORDERS")));
    StaticWorkBlock text;
    for (const auto& [row, column, stored] : {std::tuple{2, 2, false}, {5, 11, true}}) {
        SCOPED_TRACE(row);
        text = {};
        text.clearTexts();
        text.layout.row = static_cast<std::int16_t>(row);
        text.layout.column = static_cast<std::int16_t>(column);
        EXPECT_EQ(reader.call(FunctionCode::GetStaticDef, &text) == 0, stored);
    }
}

TEST_F(DesignSurface, MovesAGroupWithItsMembersInTheirOrder) {
    {
        StoredPanelWriter writer;
        ASSERT_NO_FATAL_FAILURE(writer.start("designs.pan", Name("FORM"), 40, 12));
        // The second field comes first in the group's list.
        for (const int row : {3, 2}) ASSERT_NO_FATAL_FAILURE(writer.addField(row, 2, 40, 4));
        GroupWorkBlock group;
        group.layout = {.id = 1, .row = 2, .column = 1, .width = 200, .height = 30, .memberCount = 2};
        group.attributes.selectType = runtime::GroupSelectType::SingleSelect;
        group.attributes.border = runtime::BorderType::Default;
        const runtime::FieldId members[]{1, 2};
        ASSERT_NO_FATAL_FAILURE(writer.addGroup(group, members));
        ASSERT_NO_FATAL_FAILURE(writer.finish());
    }

    run(EditorCall("designs.pan", "FORM"), [&] {
        awaitEditor("designs.pan");
        // Picked where it has no member, and dragged two rows down and five columns right.
        user.click(cell(3, 15));
        user.doubleClick(cell(3, 15));
        user.drag(cell(3, 15), cell(5, 20));
        support::SaveScreenshot(main, "group-moved.bmp");
        SaveAndClose(user, main);
    });

    ShippedRuntime reader("kv3local");
    ASSERT_NO_FATAL_FAILURE(LoadStoredPanel(reader, "designs.pan", Name("FORM")));
    auto group = ObjectToFetch<GroupWorkBlock>(1);
    ASSERT_EQ(reader.call(FunctionCode::GetGroupDef, &group), 0);
    EXPECT_EQ(runtime::CellOf(group.layout), (runtime::Cell{4, 6}));
    EXPECT_EQ(group.layout.width, 200);
    ASSERT_EQ(group.layout.memberCount, 2);
    runtime::FieldId members[2]{};
    std::memcpy(members, group.texts.data(), sizeof members);
    EXPECT_EQ(members[0], 1);
    EXPECT_EQ(members[1], 2);
    for (const auto& [id, row] : {std::pair{1, 5}, {2, 4}}) {
        auto field = ObjectToFetch<FieldWorkBlock>(static_cast<runtime::FieldId>(id));
        ASSERT_EQ(reader.call(FunctionCode::GetFieldDef, &field), 0);
        EXPECT_EQ(runtime::CellOf(field.layout.head), (runtime::Cell{row, 7}));
        EXPECT_EQ(field.layout.groupId, 1);
    }
}

TEST_F(DesignSurface, EnterShowsTheFrameOfTheCurrentObjectForTheKeysToMoveAndResize) {
    run(EditorCall("designs.pan"), [&] {
        user.answerMessageBox("Open file", IDYES);
        awaitEditor("designs.pan");
        user.click(cell(2, 2));
        ChooseMenu(user, 'I', 't');
        user.click(cell(2, 3));
        // Esc leaves it where it was.
        user.press({VK_RETURN});
        user.press({VK_RIGHT});
        user.press({VK_ESCAPE});
        // Two columns right, a row down, and half a column wider.
        user.press({VK_RETURN});
        for (const int key : {VK_RIGHT, VK_RIGHT, VK_DOWN}) user.press({key});
        for (int step = 0; step < 5; ++step) user.press({VK_CONTROL, VK_RIGHT});
        // The right edge is the chosen one: Ctrl+Up, across it, does nothing.
        user.press({VK_CONTROL, VK_UP});
        support::SaveScreenshot(main, "keyed-frame.bmp");
        user.press({VK_RETURN});
        // Another text's top edge goes up 1.2 rows: a row up, and 1.2 rows higher.
        user.click(cell(8, 2));
        ChooseMenu(user, 'I', 't');
        user.click(cell(8, 3));
        user.press({VK_RETURN});
        for (int step = 0; step < 12; ++step) user.press({VK_CONTROL, VK_UP});
        user.press({VK_RETURN});
        SaveNewPanel(user, "orders");
        user.clickCloseBox(main);
    });
    ShippedRuntime reader("kv3local");
    ASSERT_NO_FATAL_FAILURE(LoadStoredPanel(reader, "designs.pan", Name("ORDERS")));
    StaticWorkBlock text;
    text.clearTexts();
    text.returnCode = -1;
    ASSERT_EQ(reader.call(FunctionCode::GetNextStaticDef, &text), 0);
    EXPECT_EQ(runtime::CellOf(text.layout), (runtime::Cell{3, 4}));
    EXPECT_EQ(text.layout.width, 45);
    EXPECT_EQ(text.layout.height, 10);
    text.clearTexts();
    text.returnCode = 0;
    ASSERT_EQ(reader.call(FunctionCode::GetNextStaticDef, &text), 0);
    EXPECT_EQ(runtime::CellOf(text.layout), (runtime::Cell{7, 2}));
    EXPECT_EQ(text.layout.width, 40);
    EXPECT_EQ(text.layout.height, 22);
}

std::vector<runtime::FieldId> MemberIds(std::string_view texts, int count) {
    std::vector<runtime::FieldId> ids(common::AsLength(count));
    std::memcpy(ids.data(), texts.data(), ids.size() * sizeof(runtime::FieldId));
    return ids;
}

TEST_F(DesignSurface, PastesAFieldOfARepeatGroupAndAGroupOnceWithNewIdsInBothLists) {
    {
        StoredPanelWriter writer;
        ASSERT_NO_FATAL_FAILURE(StartRowOfTwoFields(writer, Name("FORM")));
        // The second field belongs to the group too.
        GroupWorkBlock group;
        group.layout = {.id = 1, .row = 2, .column = 9, .width = 100, .height = 10, .memberCount = 1};
        group.attributes.selectType = runtime::GroupSelectType::SingleSelect;
        const runtime::FieldId grouped[]{2};
        ASSERT_NO_FATAL_FAILURE(writer.addGroup(group, grouped));
        const runtime::FieldId members[]{1, 2};
        ASSERT_NO_FATAL_FAILURE(writer.addRepeatGroup(RowOfTwoFields(300, 1), members));
        ASSERT_NO_FATAL_FAILURE(writer.finish());
    }

    run(EditorCall("designs.pan", "FORM"), [&] {
        awaitEditor("designs.pan");
        user.click(cell(1, 0));
        user.drag(cell(1, 0), cell(3, 31));
        ChooseMenu(user, 'E', 'c');
        user.click(cell(6, 1));
        ChooseMenu(user, 'E', 'p');
        support::SaveScreenshot(main, "pasted-groups.bmp");
        SaveAndClose(user, main);
    });

    ShippedRuntime reader("kv3local");
    ASSERT_NO_FATAL_FAILURE(LoadStoredPanel(reader, "designs.pan", Name("FORM")));
    // The originals keep their ids; the grouped field is pasted with its group first, as 3.
    auto table = ObjectToFetch<RepeatWorkBlock>(2);
    ASSERT_EQ(reader.call(FunctionCode::GetRepeatGroupDef, &table), 0);
    EXPECT_EQ(runtime::CellOf(table.layout), (runtime::Cell{7, 2}));
    EXPECT_EQ(MemberIds({table.texts.data(), table.texts.size()}, table.layout.memberCount),
              (std::vector<runtime::FieldId>{4, 3}));
    auto group = ObjectToFetch<GroupWorkBlock>(2);
    ASSERT_EQ(reader.call(FunctionCode::GetGroupDef, &group), 0);
    EXPECT_EQ(runtime::CellOf(group.layout), (runtime::Cell{7, 10}));
    EXPECT_EQ(MemberIds({group.texts.data(), group.texts.size()}, group.layout.memberCount),
              (std::vector<runtime::FieldId>{3}));
    for (const auto& [id, column] : {std::pair{3, 11}, {4, 3}}) {
        auto field = ObjectToFetch<FieldWorkBlock>(static_cast<runtime::FieldId>(id));
        ASSERT_EQ(reader.call(FunctionCode::GetFieldDef, &field), 0);
        EXPECT_EQ(runtime::CellOf(field.layout.head), (runtime::Cell{7, column}));
    }
    auto none = ObjectToFetch<FieldWorkBlock>(5);
    EXPECT_NE(reader.call(FunctionCode::GetFieldDef, &none), 0) << "pasted once";
}

/// The first control of this class within the window.
HWND FirstChildOfClass(HWND window, const std::string& className) {
    struct Search {
        const std::string& className;
        HWND found = nullptr;
    } search{className};
    ::EnumChildWindows(
        window,
        [](HWND child, LPARAM context) WINAPI -> BOOL {
            auto& wanted = *reinterpret_cast<Search*>(context);
            std::array<char, 64> name{};
            ::GetClassNameA(child, name.data(), name.size());
            if (wanted.className == name.data()) wanted.found = child;
            return wanted.found == nullptr;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

TEST_F(DesignSurface, AlignsLeftEdgesAndStacksTheFieldsBelowTheFirstWithTheRowGapAsked) {
    run(EditorCall("designs.pan"), [&] {
        user.answerMessageBox("Open file", IDYES);
        awaitEditor("designs.pan");
        for (const auto& [row, column] : {std::pair{2, 5}, {3, 9}, {7, 3}}) {
            user.click(cell(row, column));
            ChooseMenu(user, 'I', 'e');
        }
        user.drag(cell(1, 1), cell(8, 20));
        ChooseMenu(user, 'E', 'a');
        support::Require(support::WaitUntil([] { return WindowTitled("Align") != nullptr; }),
                         "see the dialog");
        const HWND dialog = WindowTitled("Align");
        user.click(WindowTitled("&Left edges"));
        user.click(WindowTitled("&Stack"));
        user.click(FirstChildOfClass(dialog, "Edit"));
        user.type("01\r");
        SaveNewPanel(user, "orders");
        user.clickCloseBox(main);
    });
    ShippedRuntime reader("kv3local");
    ASSERT_NO_FATAL_FAILURE(LoadStoredPanel(reader, "designs.pan", Name("ORDERS")));
    // An entry field with a border is 1.5 rows high: two rows, and one between.
    for (const auto& [id, row] : {std::pair{1, 2}, {2, 5}, {3, 8}}) {
        SCOPED_TRACE(id);
        auto field = ObjectToFetch<FieldWorkBlock>(static_cast<runtime::FieldId>(id));
        ASSERT_EQ(reader.call(FunctionCode::GetFieldDef, &field), 0);
        EXPECT_EQ(runtime::CellOf(field.layout.head), (runtime::Cell{row, 5}));
    }
}

TEST_F(DesignSurface, SelectsWithTheKeysAndMovesTheSelectionWithTheArrows) {
    run(EditorCall("designs.pan"), [&] {
        user.answerMessageBox("Open file", IDYES);
        awaitEditor("designs.pan");
        for (const auto& [row, column] : {std::pair{2, 2}, {3, 4}, {6, 2}}) {
            user.click(cell(row, column));
            ChooseMenu(user, 'I', 't');
        }
        // From the cell above and left of the first two, three rows down and five columns across: the first
        // Ctrl+Down opens the frame over the cursor's cell.
        user.click(cell(1, 1));
        for (int step = 0; step < 3; ++step) user.press({VK_CONTROL, VK_DOWN});
        for (int step = 0; step < 4; ++step) user.press({VK_CONTROL, VK_RIGHT});
        user.press({VK_RETURN});
        for (int step = 0; step < 3; ++step) user.press({VK_RIGHT});
        support::SaveScreenshot(main, "keyed-selection.bmp");
        user.press({VK_RETURN});
        SaveNewPanel(user, "orders");
        user.clickCloseBox(main);
    });
    ShippedRuntime reader("kv3local");
    ASSERT_NO_FATAL_FAILURE(LoadStoredPanel(reader, "designs.pan", Name("ORDERS")));
    std::vector<runtime::Cell> cells;
    StaticWorkBlock text;
    text.clearTexts();
    for (text.returnCode = -1; reader.call(FunctionCode::GetNextStaticDef, &text) == 0; text.returnCode = 0) {
        cells.push_back(runtime::CellOf(text.layout));
        text.clearTexts();
    }
    EXPECT_EQ(cells, (std::vector<runtime::Cell>{{2, 5}, {3, 7}, {6, 2}}));
}

TEST_F(DesignSurface, InsertsAndDeletesWhereTheUserClicksAfterChoosingATool) {
    run(EditorCall("designs.pan"), [&] {
        user.answerMessageBox("Open file", IDYES);
        awaitEditor("designs.pan");
        // A first click puts the editor in front; one just after its start may be taken for that alone.
        user.click(cell(1, 1));
        // A field begins there already: nothing is inserted. One cell to the right is another place.
        for (const int column : {6, 6, 7}) {
            user.click(ToolPoint("Entry"));
            user.click(cell(4, column));
        }
        for (const int row : {7, 9}) {
            user.click(ToolPoint("Text"));
            user.click(cell(row, 3));
        }
        user.click(ToolPoint("Delete"));
        user.click(cell(9, 3));
        SaveNewPanel(user, "orders");
        user.clickCloseBox(main);
    });
    ShippedRuntime reader("kv3local");
    ASSERT_NO_FATAL_FAILURE(LoadStoredPanel(reader, "designs.pan", Name("ORDERS")));
    for (const auto& [id, column] : {std::pair{1, 6}, {2, 7}}) {
        auto field = ObjectToFetch<FieldWorkBlock>(static_cast<runtime::FieldId>(id));
        ASSERT_EQ(reader.call(FunctionCode::GetFieldDef, &field), 0);
        EXPECT_EQ(runtime::CellOf(field.layout.head), (runtime::Cell{4, column}));
    }
    auto third = ObjectToFetch<FieldWorkBlock>(3);
    EXPECT_NE(reader.call(FunctionCode::GetFieldDef, &third), 0);
    for (const auto& [row, stored] : {std::pair{7, true}, {9, false}}) {
        StaticWorkBlock text;
        text.clearTexts();
        text.layout.row = static_cast<std::int16_t>(row);
        text.layout.column = 3;
        EXPECT_EQ(reader.call(FunctionCode::GetStaticDef, &text) == 0, stored) << row;
    }
}

/// A clipboard record of a static, its length word first.
std::string StaticClipboardRecord(std::string_view text, std::uint16_t statedLength) {
    StaticWorkBlock item;
    item.layout = {.width = 40, .height = 10};
    std::ranges::copy(text.substr(0, item.texts.size()), item.texts.begin());
    item.lengths[3] = item.lengths[4] = statedLength;
    const std::size_t size = sizeof item.lengths + sizeof item.layout + sizeof item.attributes;
    std::string record(reinterpret_cast<const char*>(item.lengths), size);
    record += text;
    const auto length = static_cast<std::int16_t>(record.size() + 2);
    return std::string(reinterpret_cast<const char*>(&length), 2) + record;
}

TEST_F(DesignSurface, PastesNoRecordOfTheClipboardFileThatOverrunsItsBlock) {
    run(EditorCall("designs.pan"), [&] {
        user.answerMessageBox("Open file", IDYES);
        awaitEditor("designs.pan");
        {
            // Cells of 8 by 16 pixels; a sound static, then one that claims more text than a static has.
            const std::int16_t header[2]{kCellWidth, kCellHeight};
            std::ofstream clipboard("PLD.000", std::ios::binary | std::ios::trunc);
            clipboard.write(reinterpret_cast<const char*>(header), sizeof header);
            clipboard << StaticClipboardRecord("Good", 4)
                      << StaticClipboardRecord(std::string(5000, 'x'), 5000);
            clipboard << std::string(6, '\0');
        }
        user.click(cell(3, 3));
        ChooseMenu(user, 'E', 'p');
        SaveNewPanel(user, "orders");
        user.clickCloseBox(main);
    });
    ShippedRuntime reader("kv3local");
    ASSERT_NO_FATAL_FAILURE(LoadStoredPanel(reader, "designs.pan", Name("ORDERS")));
    StaticWorkBlock text;
    text.clearTexts();
    std::vector<std::string> texts;
    for (text.returnCode = -1; reader.call(FunctionCode::GetNextStaticDef, &text) == 0; text.returnCode = 0) {
        texts.emplace_back(text.texts.data(), text.lengths[4]);
        EXPECT_EQ(runtime::CellOf(text.layout), (runtime::Cell{3, 3}));
        text.clearTexts();
    }
    EXPECT_EQ(texts, std::vector<std::string>{"Good"});
}

TEST_F(DesignSurface, ThePanesFollowTheMainWindowResizedWhileTheSurfaceWaits) {
    {
        StoredPanelWriter writer;
        ASSERT_NO_FATAL_FAILURE(writer.start("designs.pan", Name("ORDERS"), 40, 12));
        ASSERT_NO_FATAL_FAILURE(writer.finish());
    }
    run(EditorCall("designs.pan", "ORDERS"), [&] {
        awaitEditor("designs.pan");
        user.click(cell(2, 2));
        RECT client{};
        ::GetClientRect(main, &client);
        // The property pane along the right edge, which holds the cell there.
        const HWND pane =
            ::GetParent(::WindowFromPoint(support::ScreenPoint(main, client.right - 20, client.bottom - 40)));
        RECT before{};
        ::GetWindowRect(pane, &before);
        RECT frame{};
        ::GetWindowRect(main, &frame);
        user.drag({frame.right - 3, frame.bottom - 3}, {frame.right + 80, frame.bottom + 40});
        support::Require(support::WaitUntil([&] {
                             RECT now{};
                             ::GetWindowRect(main, &now);
                             return now.right > frame.right;
                         }),
                         "see the main window resized");
        const bool followed = support::WaitUntil([&] {
            RECT now{};
            ::GetWindowRect(pane, &now);
            return now.right >= before.right + 70;
        });
        support::SaveScreenshot(main, "resized.bmp");
        EXPECT_TRUE(followed) << "the property pane stays on the right edge";
        user.clickCloseBox(main);
    });
}

}  // namespace
}  // namespace editor
