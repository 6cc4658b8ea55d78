// The tools of the main window, and the keys that step through its option tools, each reaching the command
// that it stands for. A program that lists a tool with 1000 added is told of it once the editor has acted.
#include <windows.h>

#include <gtest/gtest.h>

#include <optional>

#include "editor/entry/call_block.h"
#include "editor/objects/object_blocks.h"
#include "tests/editor/design_surface.h"
#include "tests/editor/editor_session.h"
#include "tests/editor/main_window_parts.h"
#include "tests/editor/stored_panels.h"
#include "tests/support/input.h"

namespace editor {
namespace {

constexpr std::int16_t kVerticalBarTool = 510, kHorizontalBarTool = 511, kFontTool = 520, kTabOrderTool = 524,
                       kColourTool = 526, kToolbarTool = 527;
constexpr std::int16_t kTypeTool = 515, kBorderTool = 522;
constexpr runtime::FieldId kAmount = 5;

class MainWindowTools : public EditorSession {
protected:
    MainWindowTools() {
        ShipEditorPanels();
        CopyBuiltPanelFile("tests/designs/designs.pan", "designs.pan");
        call.setFile("designs.pan");
        call.name.panel = Name("ORDERS");
    }

    /// The design surface, once the editor waits in it.
    void awaitSurface() {
        main = waitForMainWindow("PLD - designs.pan");
        surface = DesignSurfaceIn(main);
        support::Require(surface != nullptr, "find the design surface");
    }
    POINT cell(int row, int column) const { return SurfaceCellPoint(surface, row, column); }
    /// Runs the editor once more, on the panel that it shows.
    EditorAnswer again(std::initializer_list<std::int16_t> keys, const std::function<void()>& actions) {
        call.setKeys(keys);
        EditorAnswer answer = run(call, actions);
        call.name.panel = Name("");
        return answer;
    }

    EditorCall call;
    HWND main = nullptr;
    HWND surface = nullptr;
};

TEST_F(MainWindowTools, EachToolButtonCarriesOutItsCommandWhereTheUserPicks) {
    struct ToolCase {
        std::string_view tool;
        std::int16_t code;
        /// The cells clicked on the surface after the tool, if any.
        std::vector<std::pair<int, int>> picks;
        /// Where the design cursor is when the program gets control, if the tool moves it there.
        std::optional<std::pair<int, int>> cursor;
        /// Whether the cursor is instead in the tool's own cell of the main window's panel.
        bool onTheTool = false;
    };
    const ToolCase cases[] = {
        {"VScroll", kVerticalBarTool, {{6, 28}}, std::pair{6, 28}},
        {"HScroll", kHorizontalBarTool, {{7, 24}}, std::pair{7, 24}},
        // The tab order begins with the field picked and ends with a click beside every field.
        {"Tabs", kTabOrderTool, {{1, 13}, {5, 34}}, std::pair{5, 34}},
        // These set nothing; the design cursor takes the cell that the main window's wait reports, where the
        // click put its cursor: on the tool, though the click was made while the surface waited.
        {"Font", kFontTool, {}, std::nullopt, true},
        {"Colour", kColourTool, {}, std::nullopt, true},
    };
    std::vector<runtime::FieldId> bars;
    for (const ToolCase& tool : cases) {
        SCOPED_TRACE(std::string(tool.tool));
        const EditorAnswer answer = again({static_cast<std::int16_t>(tool.code + kActFirst)}, [&] {
            if (surface == nullptr) awaitSurface();
            user.click(ToolPoint(tool.tool));
            for (const auto& [row, column] : tool.picks) user.click(cell(row, column));
        });
        EXPECT_EQ(answer.result, 0);
        EXPECT_EQ(answer.output.key, tool.code);
        const POINT toolCell = ToolCell(tool.tool);
        const std::optional<std::pair<int, int>> cursor =
            tool.onTheTool ? std::pair<int, int>{toolCell.y, toolCell.x} : tool.cursor;
        if (cursor) {
            EXPECT_EQ(answer.output.row, cursor->first);
            EXPECT_EQ(answer.output.column, cursor->second);
        }
        if (tool.code == kVerticalBarTool || tool.code == kHorizontalBarTool) {
            EXPECT_GT(answer.output.objectCode, 0) << "a new field where the user clicked";
            bars.push_back(answer.output.objectCode);
        }
    }

    // The toolbar takes the top of the design area, and the program is told once it is there.
    const POINT corner = support::ScreenPoint(surface, 0, 0);
    const EditorAnswer toolbar = again({kToolbarTool + kActFirst}, [&] { user.click(ToolPoint("Toolbar")); });
    EXPECT_EQ(toolbar.output.key, kToolbarTool);
    const HWND bar = ::WindowFromPoint({corner.x + 40, corner.y + 8});
    EXPECT_TRUE(bar != nullptr && bar != surface) << "the toolbar shows above the panel";
    support::SaveScreenshot(main, "tools.bmp");

    again({}, [&] {
        user.press({VK_F3});
        SaveAndClose(user, main);
    });
    ShippedRuntime reader("kv3local");
    ASSERT_NO_FATAL_FAILURE(LoadStoredPanel(reader, "designs.pan", Name("ORDERS")));
    ASSERT_EQ(bars.size(), 2u);
    const runtime::ControlType kinds[] = {runtime::ControlType::VerticalScrollBar,
                                          runtime::ControlType::HorizontalScrollBar};
    for (std::size_t index = 0; index < bars.size(); ++index) {
        auto field = ObjectToFetch<FieldWorkBlock>(bars[index]);
        ASSERT_EQ(reader.call(FunctionCode::GetFieldDef, &field), 0);
        EXPECT_EQ(field.attributes.controlType, kinds[index]);
    }
    auto amount = ObjectToFetch<FieldWorkBlock>(kAmount);
    ASSERT_EQ(reader.call(FunctionCode::GetFieldDef, &amount), 0);
    EXPECT_EQ(amount.layout.head.tabNumber, 1) << "the first field picked";
}

TEST_F(MainWindowTools, CtrlPAndCtrlNInTheOptionListStepThroughTheOptionToolsBothWays) {
    // From the first tool, the type, Ctrl+P goes round to the last, the border, and Ctrl+N back again.
    struct StepCase {
        WORD letter;
        std::int16_t tool;
    };
    for (const StepCase step : {StepCase{'P', kBorderTool}, StepCase{'N', kTypeTool}}) {
        SCOPED_TRACE(static_cast<char>(step.letter));
        const EditorAnswer answer = again({static_cast<std::int16_t>(step.tool + kActFirst)}, [&] {
            if (surface == nullptr) awaitSurface();
            // The option list is the tab stop after the format part.
            user.click(LinePartIn(main, LinePart::Format));
            user.press({VK_TAB});
            user.press({VK_CONTROL, step.letter});
        });
        EXPECT_EQ(answer.output.key, step.tool);
    }
    EditorCall exit;
    exit.name.exit = 'y';
    run(exit, [] {});
}

}  // namespace
}  // namespace editor
