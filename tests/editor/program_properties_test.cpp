// A program that reads and sets properties of the designed panel between calls of the editor, whose windows
// stay open.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <string>

#include "editor/entry/names.h"
#include "runtime/core/properties/property_target.h"
#include "runtime/core/records/field_record.h"
#include "runtime/core/records/panel_header.h"
#include "tests/editor/design_surface.h"
#include "tests/editor/editor_session.h"
#include "tests/editor/main_window_parts.h"
#include "tests/editor/stored_panels.h"

namespace editor {
namespace {

constexpr runtime::KeyCode kReturnKey = 320;
constexpr runtime::FieldId kAmount = 5;

#pragma pack(push, 1)

/// A block of `set-property` and `get-property`: the item, the descriptor, and the value as text.
struct PropertyCall {
    static constexpr std::size_t kValueRoom = 30;

    std::int16_t returnCode = 0;
    std::uint16_t lengths[4]{sizeof lengths, sizeof item, sizeof descriptor, kValueRoom};
    runtime::PropertyItem item{};
    std::array<char, 16> descriptor{};
    std::array<char, kValueRoom> value{};

    /// `name` is the object, part and text letters; `how` the format, apply and cut letters.
    PropertyCall(std::int16_t id, std::string name, std::size_t offset, std::size_t length, std::string how,
                 std::string_view text = "") {
        item.id = id;
        name.resize(3, ' ');
        how.resize(3, ' ');
        std::array<char, 11> places{};
        std::snprintf(places.data(), places.size(), "%05u%05u", static_cast<unsigned>(offset),
                      static_cast<unsigned>(length));
        common::CopyPadded(descriptor, name + places.data() + how);
        common::CopyPadded(value, text);
    }
};

#pragma pack(pop)

using FieldDefinition = StoredFieldRecord<400>;

class ProgramProperties : public EditorSession {
protected:
    ProgramProperties() {
        ShipEditorPanels();
        // ORDERS: 60 by 14 cells, with the field AMOUNT at row 1, column 12.
        CopyBuiltPanelFile("tests/designs/designs.pan", "designs.pan");
    }

    EditorCall callFor(std::string_view panel) const {
        EditorCall call;
        call.setFile("designs.pan");
        call.name.panel = Name(panel);
        call.setKeys({kReturnKey});
        return call;
    }

    /// Clicks a cell of the surface, which shows the panel in cells of 8 by 16 pixels, and hands control
    /// back to the program.
    void clickCellAndReturn(int row, int column) {
        const HWND main = waitForMainWindow("PLD - designs.pan");
        const HWND work = DesignSurfaceIn(main);
        user.click(support::ScreenPoint(work, column * 8 + 4, row * 16 + 8));
        user.waitUntilIdle();
        user.press({VK_F6});
    }

    int call(FunctionCode code, PropertyCall& block) { return library.call(code, &block); }
};

TEST_F(ProgramProperties, ReadTheDesignedPanelsOwnSizeAndChangeTheObjectsThatTheEditorSavesAfterwards) {
    // With nothing chosen, the property list shows the panel.
    run(callFor("ORDERS"), [&] { clickCellAndReturn(12, 35); });
    ASSERT_EQ(library.callWithName(FunctionCode::SelectWindow, names::kWorkWindow), 0);
    PropertyCall width(0, "PN", offsetof(runtime::PanelGeometry, width), 2, "N");
    ASSERT_EQ(call(FunctionCode::GetProperty, width), 0);
    EXPECT_EQ(std::string(width.value.data(), 7), "00060  ") << "not the work window's width";
    PropertyCall narrower(0, "PN", offsetof(runtime::PanelGeometry, width), 2, "N", "00050  ");
    EXPECT_EQ(call(FunctionCode::SetProperty, narrower), 0);

    // The list shows the field; the program renames it.
    run(callFor(""), [&] { clickCellAndReturn(1, 13); });
    ASSERT_EQ(library.callWithName(FunctionCode::SelectWindow, names::kWorkWindow), 0);
    PropertyCall rename(kAmount, "FC", offsetof(runtime::FieldAttributes, name), sizeof(runtime::DataName),
                        "X", "TOTAL");
    EXPECT_EQ(call(FunctionCode::SetProperty, rename), 0);

    // The user then changes the field's picture in the object text line, and saves.
    EditorCall last = callFor("");
    run(last, [&] {
        const HWND main = waitForMainWindow("PLD - designs.pan");
        const HWND line = LinePartIn(main, LinePart::Format);
        EXPECT_EQ(support::TextOf(line), "Z,ZZ9.99");
        user.click(line);
        user.press({VK_HOME});
        user.press({VK_SHIFT, VK_END});
        user.type("ZZ9.99\r");
        user.waitUntilIdle();
        user.clickCloseBox(main);
        user.answerMessageBox("Exit current panel", IDYES);
    });

    EXPECT_EQ(StoredGeometry("designs.pan", Name("ORDERS")).width, 50);
    ShippedRuntime reader("kv3local");
    ASSERT_NO_FATAL_FAILURE(LoadStoredPanel(reader, "designs.pan", Name("ORDERS")));
    FieldDefinition field;
    field.layout.head.id = kAmount;
    ASSERT_EQ(reader.call(FunctionCode::GetFieldDef, &field), 0);
    EXPECT_EQ(field.attributes.name.trimmed(), "TOTAL") << "the program's change is kept";
    EXPECT_EQ(std::string(field.texts.data(), field.lengths[4]), "ZZ9.99");
}

TEST_F(ProgramProperties, SetThePanelsOwnSizeCellsAndCursorKeysWhileTheListShowsAField) {
    // The list shows the field AMOUNT.
    run(callFor("ORDERS"), [&] { clickCellAndReturn(1, 13); });
    ASSERT_EQ(library.callWithName(FunctionCode::SelectWindow, names::kWorkWindow), 0);
    PropertyCall narrower(0, "PN", offsetof(runtime::PanelGeometry, width), 2, "N", "00050  ");
    EXPECT_EQ(call(FunctionCode::SetProperty, narrower), 0);
    PropertyCall width(0, "PN", offsetof(runtime::PanelGeometry, width), 2, "N");
    ASSERT_EQ(call(FunctionCode::GetProperty, width), 0);
    EXPECT_EQ(std::string(width.value.data(), 5), "00050");
    // Cells half as wide: the objects keep their places in pixels, and the panel its size.
    PropertyCall cells(0, "PN", offsetof(runtime::PanelGeometry, cellWidth), 2, "N", "00004  ");
    EXPECT_EQ(call(FunctionCode::SetProperty, cells), 0);
    // The first cursor key, which moves left, becomes key 300.
    PropertyCall leftKey(0, "PVC", 0, 2, "N", "00300  ");
    EXPECT_EQ(call(FunctionCode::SetProperty, leftKey), 0);
    PropertyCall readKey(0, "PVC", 0, 2, "N");
    ASSERT_EQ(call(FunctionCode::GetProperty, readKey), 0);
    EXPECT_EQ(std::string(readKey.value.data(), 5), "00300") << "not the working key";

    // The work has changed: leaving it asks whether to save.
    run(callFor(""), [&] {
        const HWND main = waitForMainWindow("PLD - designs.pan");
        user.clickCloseBox(main);
        user.answerMessageBox("Exit current panel", IDYES);
    });

    const runtime::PanelGeometry stored = StoredGeometry("designs.pan", Name("ORDERS"));
    EXPECT_EQ(stored.width, 100);
    EXPECT_EQ(stored.cellWidth, 4);
    ShippedRuntime reader("kv3local");
    ASSERT_NO_FATAL_FAILURE(LoadStoredPanel(reader, "designs.pan", Name("ORDERS")));
    FieldDefinition field;
    field.layout.head.id = kAmount;
    ASSERT_EQ(reader.call(FunctionCode::GetFieldDef, &field), 0);
    EXPECT_EQ(field.layout.head.column, 24);
    StoredHeaderRecord<600> header;
    header.properties.name = Name("ORDERS");
    ASSERT_EQ(reader.call(FunctionCode::GetPanelDef, &header), 0);
    const std::string keys = header.text(runtime::PanelText::CursorKeys);
    ASSERT_GE(keys.size(), sizeof(std::int16_t));
    EXPECT_EQ(common::Load<std::int16_t>(common::AsBytes(keys)), 300);
}

TEST_F(ProgramProperties, SetThePanelsToolbarWhichTheEditorThenSaves) {
    // MENUS has the toolbar $tbar001; $tbar005 is another toolbar of the file.
    CopyBuiltPanelFile("tests/editor/rows_designs.pan", "designs.pan");
    run(callFor("MENUS"), [&] { clickCellAndReturn(4, 25); });
    ASSERT_EQ(library.callWithName(FunctionCode::SelectWindow, names::kWorkWindow), 0);
    PropertyCall other(0, "PC", offsetof(runtime::PanelProperties, toolbar), sizeof(runtime::Name), "X",
                       "$tbar005");
    EXPECT_EQ(call(FunctionCode::SetProperty, other), 0);

    run(callFor(""), [&] {
        const HWND main = waitForMainWindow("PLD - designs.pan");
        user.clickCloseBox(main);
        user.answerMessageBox("Exit current panel", IDYES);
    });
    ShippedRuntime reader("kv3local");
    ASSERT_NO_FATAL_FAILURE(LoadStoredPanel(reader, "designs.pan", Name("MENUS")));
    StoredHeaderRecord<600> header;
    header.properties.name = Name("MENUS");
    ASSERT_EQ(reader.call(FunctionCode::GetPanelDef, &header), 0);
    EXPECT_EQ(header.properties.toolbar, Name("$tbar005"));
    EXPECT_EQ(support::ReadStoredFile("designs.pan").members.count("$tbar001"), 1u) << "kept for others";
}

}  // namespace
}  // namespace editor
