// The editor's library is also the runtime of programs: while the editor works, the runtime shows panels
// as they are stored; the program's own calls keep the plain behaviour, before and after the editor.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "editor/calls/blocks.h"
#include "editor/entry/names.h"
#include "tests/editor/design_surface.h"
#include "tests/editor/editor_session.h"
#include "tests/editor/stored_panels.h"
#include "tests/support/input.h"

namespace editor {
namespace {

constexpr std::int16_t kCellWidth = 8;
constexpr std::int16_t kCellHeight = 16;

class EditorBuild : public EditorSession {
protected:
    EditorBuild() {
        // A design screen twice as wide and high as this one: a program's cells are halved.
        ::SetEnvironmentVariableA("PLDOWD", std::to_string(::GetSystemMetrics(SM_CXSCREEN) * 2).c_str());
        ::SetEnvironmentVariableA("PLDOHT", std::to_string(::GetSystemMetrics(SM_CYSCREEN) * 2).c_str());
    }
    ~EditorBuild() override {
        ::SetEnvironmentVariableA("PLDOWD", nullptr);
        ::SetEnvironmentVariableA("PLDOHT", nullptr);
    }

    /// The pixels of eight columns of a window that the program opens with cells of 8 by 16 pixels.
    int programsColumnPixels(const char* name) {
        WindowBlock window;
        window.state = {.width = 40,
                        .height = 10,
                        .virtualWidth = 40,
                        .virtualHeight = 10,
                        .cellWidth = kCellWidth,
                        .cellHeight = kCellHeight};
        window.definition.name = Name(name);
        EXPECT_EQ(library.call(FunctionCode::OpenWindow, &window), 0);
        return columnPixels(Name(name));
    }

    int columnPixels(const Name& window) {
        WindowBlock shown;
        shown.definition.name = window;
        EXPECT_EQ(library.call(FunctionCode::GetWindowDef, &shown), 0) << window.trimmed();
        return shown.state.pixelsPer8Columns;
    }
};

TEST_F(EditorBuild, ShowsItsWorkWindowUnscaledWhileThePanelsOfTheProgramAreScaledToTheDesignScreen) {
    ShipEditorPanels();
    // The editor starts before the program has opened any window of its own, and returns once it has
    // loaded its panel: its windows stay open.
    EditorCall call;
    call.name.returnAfterLoad = 'n';
    const EditorAnswer started = run(call, [&] { waitForMainWindow("PLD - no file"); });
    ASSERT_EQ(started.result, 0);
    EXPECT_EQ(columnPixels(names::kWorkWindow), kCellWidth * 8);

    EXPECT_EQ(programsColumnPixels("AFTER"), kCellWidth * 4);

    // Back in the editor, what it opens is again as stored.
    EditorCall closing;
    closing.setMenus({kExitCommand});
    const EditorAnswer opened = run(closing, [&] {
        waitForMainWindow("PLD - no file");
        user.clickCloseBox(WindowTitled("PLD - no file"));
    });
    EXPECT_EQ(opened.output.menuId, kExitCommand);
    EXPECT_EQ(columnPixels(names::kWorkWindow), kCellWidth * 8);
    EXPECT_EQ(programsColumnPixels("LATER"), kCellWidth * 4);

    EditorCall exit;
    exit.name.exit = 'y';
    EXPECT_EQ(run(exit, [] {}).result, 0);
}

TEST_F(EditorSession, KeepsItsOwnValuesWhateverSaveModeTheProgramHasChosen) {
    // The program's values live in its areas only while it converses; the editor's dialogs read theirs
    // between conversations too.
    ::SetEnvironmentVariableA("PLDSAV", "2");
    ShipEditorPanels();
    CopyBuiltPanelFile("tests/designs/designs.pan", "designs.pan");
    EditorCall call;
    call.setFile("designs.pan");
    call.name.panel = Name("ORDERS");
    std::string shown;
    run(call, [&] {
        const HWND main = waitForMainWindow("PLD - designs.pan");
        user.click(support::ScreenPoint(DesignSurfaceIn(main), 13 * 8 + 4, 1 * 16 + 8));
        // The object's name is the first field of the line under the tools: the top left edit control.
        const auto nameField = [&] {
            const std::vector<HWND> fields = support::EditControlsOf(main);
            const auto place = [](HWND field) {
                const RECT rect = support::ScreenRectOf(field);
                return std::pair(rect.top, rect.left);
            };
            return fields.empty() ? nullptr : *std::ranges::min_element(fields, {}, place);
        };
        static_cast<void>(support::WaitUntil([&] {
            const HWND field = nameField();
            return field != nullptr && (shown = support::TextOf(field)) == "AMOUNT";
        }));
        user.clickCloseBox(main);
    });
    ::SetEnvironmentVariableA("PLDSAV", nullptr);
    EXPECT_EQ(shown, "AMOUNT") << "the object text line names the field clicked";
}

}  // namespace
}  // namespace editor
