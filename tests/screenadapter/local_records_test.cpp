#include <gtest/gtest.h>

#include "runtime/core/records/current.h"
#include "screenadapter/parameter_list.h"
#include "tests/runtime/store/window_blocks.h"
#include "tests/screenadapter/parameter_list.h"

namespace {

using runtime::FunctionCode;
using support::AdapterCall;

/// Without a display the adapter opens no window; what it would do to the one it opened must not touch
/// the program's own.
TEST(ScreensWithoutDisplay, AScreenShownAfterSaveLeavesTheProgramsWindowAlone) {
    const support::RuntimeClient library = support::LinkedRuntime();
    runtime::Compile("panel ORDR size=20x5\n entry 1,1 length=2\nend\n");
    ASSERT_EQ(runtime::OpenFromPanel(runtime::Name("ORDR")), 0);
    const runtime::Window window = runtime::CurrentWindow();
    window.state().row = 12;
    const runtime::WindowState before = window.state();
    const runtime::ShowMode shown = window.definition().show;
    const std::int16_t panelRow = runtime::CurrentPanel().geometry().row;

    // With letter 10, the screen after "sav" opens hidden and is shown at its panel's height.
    library.setOptions("PLDQSA=nnnnnnnnnny");
    AdapterCall save;
    library.call(FunctionCode::CallScreenAdapter, save.command("sav").block());
    AdapterCall screen;
    library.call(FunctionCode::CallScreenAdapter, screen.command("prp").screen("NEWS").block());
    EXPECT_EQ(screen.commandItem(), "prp");

    EXPECT_EQ(runtime::CurrentWindow(), window);
    EXPECT_EQ(window.state().row, before.row);
    EXPECT_EQ(window.state().height, before.height);
    EXPECT_EQ(window.definition().show, shown);
    EXPECT_EQ(runtime::CurrentPanel().geometry().row, panelRow);
}

}  // namespace
