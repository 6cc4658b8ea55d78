// What a program learns at the end of each of its calls of the editor: the change events that this call
// asks for, and the panel of a window of its own that the user turns to.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>

#include "editor/calls/blocks.h"
#include "tests/editor/design_surface.h"
#include "tests/editor/editor_session.h"
#include "tests/editor/main_window_parts.h"
#include "tests/editor/stored_panels.h"
#include "tests/support/input.h"

namespace editor {
namespace {

constexpr std::int16_t kAmountField = 5;

class CallerTurns : public EditorSession {
protected:
    CallerTurns() {
        ShipEditorPanels();
        CopyBuiltPanelFile("tests/designs/designs.pan", "designs.pan");
        call.setFile("designs.pan");
    }

    POINT surfaceCell(int row, int column) {
        const HWND surface = DesignSurfaceIn(waitForMainWindow("PLD - designs.pan"));
        return support::ScreenPoint(surface, column * 8 + 4, row * 16 + 8);
    }

    /// A first call that loads ORDERS and returns at once; the later calls go on with it.
    void loadOrders() {
        call.name.panel = Name("ORDERS");
        call.name.returnAfterLoad = 'n';
        ASSERT_EQ(run(call, [] {}).result, 0);
        call.name.panel = Name("");
        call.name.returnAfterLoad = ' ';
    }

    /// Whether Esc, pressed on the surface after `before`, takes the user to the property list, in a call
    /// that asks for no change events and that the Text tool ends.
    bool escapeReachesThePropertyList(const std::function<void()>& before) {
        call.setKeys({kTextTool});
        bool inTheList = false;
        const EditorAnswer answer = run(call, [&] {
            const HWND properties = PropertyWindowIn(waitForMainWindow("PLD - designs.pan"));
            before();
            user.press({VK_ESCAPE});
            inTheList = support::WaitUntil([&] {
                const HWND focus = user.focus();
                return focus == properties || ::IsChild(properties, focus);
            });
            user.click(ToolPoint("Text"));
        });
        EXPECT_EQ(answer.output.key, kTextTool);
        return inTheList;
    }

    void exitEditor() {
        EditorCall exit;
        exit.name.exit = 'y';
        EXPECT_EQ(run(exit, [] {}).output.menuId, kExitCommand);
    }

    EditorCall call;
};

TEST_F(CallerTurns, ChangeEventsComeOnlyToTheCallsThatAskForThem) {
    ASSERT_NO_FATAL_FAILURE(loadOrders());

    // A second call that asks for them: a click on the field hands it over.
    call.setKeys({kObjectChangeEvent});
    const EditorAnswer asked = run(call, [&] { user.click(surfaceCell(1, 13)); });
    EXPECT_EQ(asked.output.key, kObjectChangeEvent);
    EXPECT_EQ(asked.output.objectCode, kAmountField);

    // A third that does not: Esc on the surface goes to the property list, where a call that asked for
    // them would hand the object over; the tool ends the call.
    EXPECT_TRUE(escapeReachesThePropertyList([] {}));
    exitEditor();
}

TEST_F(CallerTurns, EscOverASelectionClearsItAndGoesToThePropertyListAtOnce) {
    ASSERT_NO_FATAL_FAILURE(loadOrders());
    // A selection frame over empty cells of the panel.
    EXPECT_TRUE(escapeReachesThePropertyList([&] { user.drag(surfaceCell(1, 30), surfaceCell(2, 40)); }));
    exitEditor();
}

TEST_F(CallerTurns, AWindowOfTheProgramsOwnThatTheUserTurnsToEndsTheCallWithItsPanelsName) {
    // The program shows a panel of its own beside the editor.
    ASSERT_EQ(support::OpenPanelFile(library, "designs.pan"), 0);
    WindowBlock window;
    // Beside the editor's main window, below and right of it: rows of 4 pixels, columns of 2.
    window.state = {.width = 40,
                    .height = 10,
                    .row = 110,
                    .column = 350,
                    .virtualWidth = 40,
                    .virtualHeight = 10,
                    .cellWidth = 8,
                    .cellHeight = 16};
    window.definition.name = Name("PROGRAM");
    ASSERT_EQ(library.call(FunctionCode::OpenWindow, &window), 0);
    ASSERT_EQ(library.callWithName(FunctionCode::LoadPanel, Name("ORDERS")), 0);
    ASSERT_EQ(library.call(FunctionCode::DisplayWindow), 0);
    const HWND own = ::GetActiveWindow();

    const EditorAnswer answer = run(call, [&] {
        waitForMainWindow("PLD - designs.pan");
        user.click(support::CenterOf(own));
    });
    EXPECT_EQ(answer.result, 0);
    EXPECT_EQ(answer.output.key, runtime::event::kWindowSwitched);
    const CallerNameArea name =
        common::Load<CallerNameArea>(common::AsBytes(answer.block), 16 + sizeof(CallerOutput));
    EXPECT_EQ(name.panel.trimmed(), "ORDERS");
    EXPECT_NE(WindowTitled("PLD - designs.pan"), nullptr) << "the editor stays open";
    exitEditor();
}

}  // namespace
}  // namespace editor
