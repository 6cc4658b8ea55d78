#pragma once

#include "tests/runtime/support/linked_runtime.h"
#include "tests/runtime/support/panel_source.h"
#include "tests/support/converse_block.h"

namespace support {

/// A panel in a real window, for a program that has the window layer linked in.
class LinkedWindow {
public:
    /// Opens and displays the first panel of the source.
    explicit LinkedWindow(const std::string& source, std::string_view runtimeOptions = "") {
        library.setOptions(runtimeOptions);
        CompilePanels(library, source);
        block_.control.panelName = FirstPanelName(source);
        block_.options.open = runtime::OpenOption::OpenWindow;
        display();
        block_.options = {};
    }
    LinkedWindow(const LinkedWindow&) = delete;
    LinkedWindow& operator=(const LinkedWindow&) = delete;
    ~LinkedWindow() { library.call(runtime::FunctionCode::EndSession); }

    void display() {
        block_.control.wait = runtime::WaitMode::NoInput;
        Require(library.call(runtime::FunctionCode::ConversePanel, &block_) == 0, "display the panel");
    }

    const RuntimeClient library = LinkedRuntime();

private:
    ConverseBlock block_;
};

}  // namespace support
