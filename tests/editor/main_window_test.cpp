// The main window's own keys, as the editor's user presses them.
#include <windows.h>

#include <gtest/gtest.h>

#include "editor/objects/object_blocks.h"
#include "tests/editor/design_surface.h"
#include "tests/editor/editor_session.h"
#include "tests/editor/main_window_parts.h"
#include "tests/editor/stored_panels.h"
#include "tests/support/input.h"

namespace editor {
namespace {

using MainWindowKeys = EditorSession;

// Takes a push button from the user's hands to the stored file and back. The session opens ORDERS
// in a copy of designs.pan, places the button through the menu, gives it a key in the format part
// and saves. A second runtime then loads the saved panel and searches its fields for the button,
// so the check rests on what was stored and not on what the editor shows.
TEST_F(MainWindowKeys, F2InTheFormatPartTakesTheNextKeyAsTheButtonsOwn) {
    ShipEditorPanels();
    CopyBuiltPanelFile("tests/designs/designs.pan", "designs.pan");
    EditorCall call;
    call.setFile("designs.pan");
    call.name.panel = Name("ORDERS");
    run(call, [&] {
        const HWND main = waitForMainWindow("PLD - designs.pan");
        const HWND surface = DesignSurfaceIn(main);
        support::Require(surface != nullptr, "find the design surface");
        user.click(support::ScreenPoint(surface, 25 * kCellWidth + 4, 6 * kCellHeight + 8));
        ChooseMenu(user, 'I', 'b');
        user.click(LinePartIn(main, LinePart::Format));
        user.press({VK_F2});
        user.press({VK_F5});
        user.press({VK_RETURN});
        user.waitUntilIdle();
        SaveAndClose(user, main);
    });

    ShippedRuntime reader("kv3local");
    ASSERT_NO_FATAL_FAILURE(LoadStoredPanel(reader, "designs.pan", Name("ORDERS")));
    bool found = false;
    // The id given to the new button is not known here, so ids 1 to 20 are tried. An id that gives
    // an error or another kind of field is passed over.
    for (std::int16_t id = 1; id <= 20 && !found; ++id) {
        auto field = ObjectToFetch<FieldWorkBlock>(id);
        if (reader.call(FunctionCode::GetFieldDef, &field) != 0 ||
            field.attributes.controlType != runtime::ControlType::PushButton)
            continue;
        found = true;
        EXPECT_EQ(field.layout.helpKey, 319) << "the key of F5";
    }
    EXPECT_TRUE(found) << "the push button was saved";
}

}  // namespace
}  // namespace editor
