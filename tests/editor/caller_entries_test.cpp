// The keys, tools and menu commands that a program asks to have handed back, and what it is told of the
// design surface when it gets control.
#include <windows.h>

#include <gtest/gtest.h>

#include "editor/entry/names.h"
#include "tests/editor/design_surface.h"
#include "tests/editor/editor_session.h"
#include "tests/editor/stored_panels.h"
#include "tests/support/input.h"

namespace editor {
namespace {

constexpr std::int16_t kAmount = 5;
constexpr std::int16_t kTabOrderCommand = 111;

class CallerEntries : public EditorSession {
protected:
    CallerEntries() {
        ShipEditorPanels();
        CopyBuiltPanelFile("tests/designs/designs.pan", "designs.pan");
        call.setFile("designs.pan");
        call.name.panel = Name("ORDERS");
    }
    ~CallerEntries() override {
        EditorCall exit;
        exit.name.exit = 'y';
        run(exit, [] {});
    }

    /// The design surface, once the editor waits in it.
    void awaitSurface() {
        surface = DesignSurfaceIn(waitForMainWindow("PLD - designs.pan"));
        support::Require(surface != nullptr, "find the design surface");
    }
    POINT cell(int row, int column) const { return SurfaceCellPoint(surface, row, column); }

    EditorCall call;
    HWND surface = nullptr;
};

TEST_F(CallerEntries, ARightClickIsReportedAtTheCellThatItHitWithTheObjectThere) {
    call.setKeys({runtime::event::kRightClick});
    const EditorAnswer answer = run(call, [&] {
        awaitSurface();
        user.click(cell(9, 25));
        user.click(cell(1, 13), support::MouseButton::Right);
    });
    EXPECT_EQ(answer.output.key, runtime::event::kRightClick);
    EXPECT_EQ(answer.output.row, 1);
    EXPECT_EQ(answer.output.column, 13);
    EXPECT_EQ(answer.output.objectCode, kAmount);
}

TEST_F(CallerEntries, AToolWithAThousandAddedIsCarriedOutFirstAndAPlainMenuEntryIsNot) {
    call.setKeys({kTextTool + kActFirst});
    call.setMenus({kTabOrderCommand});
    // The static is put where the user clicks, and the program is told of it there.
    const EditorAnswer tool = run(call, [&] {
        awaitSurface();
        user.click(ToolPoint("Text"));
        user.click(cell(6, 25));
    });
    EXPECT_EQ(tool.output.key, kTextTool);
    EXPECT_EQ(tool.output.row, 6);
    EXPECT_EQ(tool.output.column, 25);
    EXPECT_EQ(tool.output.objectCode, kStaticObject);
    EXPECT_EQ(tool.output.staticRow, 6);
    EXPECT_EQ(tool.output.staticColumn, 25);

    // The menu command is the program's: it is told where the design cursor is, on the field there.
    call.name.panel = Name("");
    const EditorAnswer menu = run(call, [&] {
        user.click(cell(1, 13));
        ChooseMenu(user, 'P', 'b');
    });
    EXPECT_EQ(menu.output.key, runtime::event::kMenuSelected);
    EXPECT_EQ(menu.output.menuId, kTabOrderCommand);
    EXPECT_EQ(menu.output.row, 1);
    EXPECT_EQ(menu.output.column, 13);
    EXPECT_EQ(menu.output.objectCode, kAmount);
}

TEST_F(CallerEntries, ACommandsKeyThatTheProgramListsIsHandedOverInPlaceOfTheCommandOrAfterIt) {
    constexpr std::int16_t kSaveKey = 19;
    const auto stored = [] { return support::ReadStoredFile("designs.pan").members.at("ORDERS"); };
    const std::string before = stored();
    call.setKeys({kSaveKey});
    const EditorAnswer plain = run(call, [&] {
        awaitSurface();
        user.click(cell(6, 25));
        ChooseMenu(user, 'I', 't');
        user.press({VK_CONTROL, 'S'});
    });
    EXPECT_EQ(plain.output.key, kSaveKey);
    EXPECT_EQ(stored(), before) << "the program saves, or not";

    call.name.panel = Name("");
    call.setKeys({kSaveKey + kActFirst});
    const EditorAnswer after = run(call, [&] { user.press({VK_CONTROL, 'S'}); });
    EXPECT_EQ(after.output.key, kSaveKey);
    EXPECT_EQ(after.output.objectCode, kStaticObject);
    EXPECT_NE(stored(), before) << "saved first";
}

TEST_F(CallerEntries, EnterOnAFieldIsHandedOverOnceItsFrameIsDropped) {
    call.setKeys({runtime::key::kEnter});
    const EditorAnswer answer = run(call, [&] {
        awaitSurface();
        // On the field's first column.
        user.click(cell(1, 12));
        // Enter shows the frame, an arrow moves it a column right, and Enter drops it there.
        user.press({VK_RETURN});
        user.press({VK_RIGHT});
        user.press({VK_RETURN});
    });
    EXPECT_EQ(answer.output.key, runtime::key::kEnter);
    EXPECT_EQ(answer.output.row, 1);
    EXPECT_EQ(answer.output.column, 13) << "the design cursor on the field where it went";
    EXPECT_EQ(answer.output.objectCode, kAmount);
}

}  // namespace
}  // namespace editor
