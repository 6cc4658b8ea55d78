// A panel in a real window of the runtime that is linked in, the program that converses it, and its user.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <future>

#include "tests/runtime/support/linked_runtime.h"
#include "tests/runtime/support/panel_source.h"
#include "tests/support/converse_block.h"
#include "tests/support/user.h"

namespace support {

inline constexpr char kSimplePanel[] =
    "panel MAIN size=40x8 window=main title=Main keys=Enter\n entry 1,1 length=4\nend";

/// A program with its panel up, and a user. The user comes before the first window.
class LinkedSession {
public:
    explicit LinkedSession(std::string_view options = "", const std::string& source = kSimplePanel) {
        library.setOptions(options);
        CompilePanels(library, source);
        block.control.panelName = FirstPanelName(source);
        block.options.open = runtime::OpenOption::OpenWindow;
        block.control.wait = runtime::WaitMode::NoInput;
        Require(library.call(runtime::FunctionCode::ConversePanel, &block) == 0, "display the panel");
        block.options = {};
        block.control.wait = {};
        window = ::GetActiveWindow();
    }
    ~LinkedSession() { library.call(runtime::FunctionCode::EndSession); }

    /// Converses while `actions` run on the user's thread.
    runtime::KeyCode converse(const std::function<void()>& actions) {
        user.during([&] { EXPECT_EQ(library.call(runtime::FunctionCode::ConversePanel, &block), 0); },
                    actions);
        return block.record.key;
    }

    /// Asks as Windows does, from yet another thread, since the answer may take a message box.
    std::future<LRESULT> askToEndSession() {
        return std::async(std::launch::async,
                          [this] { return ::SendMessageA(window, WM_QUERYENDSESSION, 0, 0); });
    }

    User user{::GetModuleHandleA(nullptr)};
    const RuntimeClient library = LinkedRuntime();
    ConverseBlock block;
    HWND window = nullptr;
};

}  // namespace support
