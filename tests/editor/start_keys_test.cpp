// The keys of the main menu, pressed as soon as the editor waits for input after it has started, before the
// user has clicked anywhere.
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "tests/editor/design_surface.h"
#include "tests/editor/editor_session.h"
#include "tests/editor/stored_panels.h"

namespace editor {
namespace {

class StartKeys : public EditorSession {
protected:
    StartKeys() {
        ShipEditorPanels();
        CopyBuiltPanelFile("tests/designs/designs.pan", "designs.pan");
        call.setFile("designs.pan");
        call.name.panel = Name("ORDERS");
    }
    EditorCall call;
};

TEST_F(StartKeys, CtrlSSavesAtOnce) {
    // A day long ago, so that the save shows in the file's time.
    const std::filesystem::path file = "designs.pan";
    const auto longAgo = std::filesystem::last_write_time(file) - std::chrono::hours(24 * 365);
    std::filesystem::last_write_time(file, longAgo);
    call.name.modified = 'y';
    run(call, [&] {
        const HWND main = waitForMainWindow("PLD - designs.pan");
        user.press({VK_CONTROL, 'S'});
        user.waitUntilIdle();
        EXPECT_GT(std::filesystem::last_write_time(file), longAgo) << "the panel was saved";
        // Saved, the panel is closed without a question.
        user.clickCloseBox(main);
    });
}

TEST_F(StartKeys, CtrlTRunsThePanelAtOnce) {
    run(call, [&] {
        const HWND main = waitForMainWindow("PLD - designs.pan");
        user.press({VK_CONTROL, 'T'});
        HWND shown = nullptr;
        support::Require(support::WaitUntil([&] { return (shown = OtherShownWindow(main)) != nullptr; }),
                         "see the panel run");
        user.press({VK_RETURN});
        support::Require(support::WaitUntil([&] { return !::IsWindow(shown) || !::IsWindowVisible(shown); }),
                         "see the run end");
        user.clickCloseBox(main);
    });
}

}  // namespace
}  // namespace editor
