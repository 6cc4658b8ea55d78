// The adapter as a program written for a character screen reaches it in the form printer: the printer's
// built-in runtime is bound, redirect mode is entered, and every screen call is `call-screen-adapter`.
#include <windows.h>

#include <gtest/gtest.h>

#include "common/padded_text.h"
#include "runtime/core/calls/function_code.h"
#include "runtime/core/converse/converse_block.h"
#include "tests/printer/support/form_printer.h"
#include "tests/screenadapter/parameter_list.h"
#include "tests/support/user.h"

namespace {

using screenadapter::Parameter;
using support::AdapterCall;
using support::WindowTitled;

constexpr const char* kScreens = R"(
panel MAIN size=40x8 title="Main screen" keys=Enter
  text 0,1 "Orders"
  entry 2,2 length=5
end
panel DTL size=30x5 title="Detail" keys=Enter
  entry 1,1 length=4
end
)";

/// The items of one screen call, in the program's storage.
struct Screen {
    // The block holds addresses into this object, so a Screen must stay where it was built. The
    // members are initialised before this body runs, which is why their addresses can be taken
    // here.
    Screen(const std::string& name, std::string_view shown) {
        common::CopyPadded(values, shown);
        call.command("co ")
            .screen(name)
            .give(Parameter::Values, values.data())
            .give(Parameter::ReturnKey, &key);
    }

    AdapterCall call;
    std::string values = std::string(40, ' ');
    std::int16_t key = -1;
};

class PrinterScreens : public testing::Test {
protected:
    PrinterScreens() {
        ::SetEnvironmentVariableA("VMTDBG", "0");
        // The runtime is bound before anything is compiled, and the screens are compiled before
        // redirect mode is entered. The destructor leaves that mode while the printer still
        // exists, since members are destroyed after its body.
        support::Require(printer.initialise('b') == 0, "bind the built-in runtime");
        printer.compileInRedirectMode(kScreens, "screens.pan");
        support::Require(printer.call(printer::PrinterCode::EnterRedirectMode, &redirect) == 0,
                         "enter redirect mode");
    }
    ~PrinterScreens() override { printer.call(printer::kLeaveRedirectMode, &redirect); }

    // The answer is the command's own item: it still reads as the command after success and holds
    // a status word after a failure, so tests compare it with what they sent.
    std::string run(AdapterCall& call) {
        printer.call(static_cast<std::int16_t>(runtime::FunctionCode::CallScreenAdapter), call.block());
        return call.commandItem();
    }
    std::string run(AdapterCall& call, const std::function<void()>& actions) {
        user.during([&] { run(call); }, actions);
        return call.commandItem();
    }

    // The printer is declared before the user because the user is built from the printer's module,
    // and members are initialised in this order.
    const support::FormPrinter printer;
    support::User user{printer.library().module()};
    runtime::ShortBlock redirect{};
};

TEST_F(PrinterScreens, LevelsSavedAndRestoredLeaveTheirValuesAndWindows) {
    common::PaddedText<80> file{"screens.pan"};
    AdapterCall begin;
    EXPECT_EQ(run(begin.command("beg").give(Parameter::PanelFile, file.characters().data())), "beg");

    Screen main("MAIN", "old");
    // The field starts with "old", which the three backspaces remove, so that "abc" alone is read
    // back, padded with blanks.
    EXPECT_EQ(run(main.call, [&] { user.type("\b\b\babc\r"); }), "co ");
    EXPECT_EQ(main.key, 13);
    EXPECT_EQ(main.values.substr(0, 6), "abc   ");
    const HWND first = WindowTitled("Main screen");
    ASSERT_TRUE(first);

    AdapterCall save;
    EXPECT_EQ(run(save.command("sav")), "sav");
    Screen detail("DTL", "");
    EXPECT_EQ(run(detail.call, [&] { user.type("xy\r"); }), "co ");
    EXPECT_EQ(detail.key, 13);
    EXPECT_EQ(detail.values.substr(0, 5), "xy   ");
    const HWND second = WindowTitled("Detail");
    ASSERT_TRUE(second);
    // After "sav" the next screen must get a window of its own and not reuse the first one, or the
    // "res" below would have nothing to close.
    EXPECT_NE(second, first);
    support::SaveScreenshot(second, "adapter-levels.bmp");

    AdapterCall restore;
    EXPECT_EQ(run(restore.command("res")), "res");
    EXPECT_FALSE(::IsWindow(second));
    EXPECT_TRUE(::IsWindow(first));
    // Read from the program's storage after the upper level is gone: closing the second window
    // must not write blanks or the detail's "xy" into the first screen's area.
    EXPECT_EQ(main.values.substr(0, 6), "abc   ") << "the lower level's values stay";

    AdapterCall end;
    EXPECT_EQ(run(end.command("end")), "end");
    EXPECT_FALSE(::IsWindow(first));
}

}  // namespace
