// A panel in its window, and the data of a program that converses it:
//
//     ConversedPanel form("panel P size=40x5 keys=Enter\n entry 1,1 length=4\n end");
//     EXPECT_EQ(form.converse({"abc", key::kEnter}), key::kEnter);
//     EXPECT_EQ(form.values.text(), "abc ");
#pragma once

#include <string>

#include "runtime/core/records/field.h"
#include "tests/runtime/support/linked_runtime.h"
#include "tests/runtime/support/scripted_input.h"

namespace support {

/// One of the program's areas, between bytes that nothing may change.
class ProgramArea {
public:
    ProgramArea(runtime::FunctionCode registration, char fill) : registration_(registration), fill_(fill) {}

    /// Fills the area with `text`, and beyond that blank, and registers it for the current panel. It is as
    /// long as the panel needs, or as the text if that is longer.
    void set(std::string_view text = "");

    std::string text() const;
    bool areGuardsIntact() const;

private:
    runtime::FunctionCode registration_;
    char fill_;
    std::string bytes_;
};

class ConversedPanel {
public:
    /// Compiles the source, which is written as in docs/panel-language.md, and opens the window of its first
    /// panel. The value area is registered and blank; the others are registered when they are `set`.
    explicit ConversedPanel(const std::string& source, std::string_view runtimeOptions = "");

    /// Closes all windows and files, so that a test can go on with another source.
    ~ConversedPanel();

    /// Calls `converse-panel` and answers the key that ended it. The test fails unless the call succeeds,
    /// uses the whole script, and writes nothing outside the areas.
    runtime::KeyCode converse(const Script& script);

    /// Only shows the panel.
    void display();

    /// Any call with the converse block as it stands. Answers the result.
    int call(runtime::FunctionCode code);

    runtime::Field field(runtime::FieldId id) const;

    runtime::ConverseRecord record{};
    runtime::PanelControlRecord control{};
    runtime::ConversePosition position{};
    runtime::ConverseOptions options{};

    ProgramArea values{runtime::FunctionCode::SetValueArea, ' '};
    ProgramArea colors{runtime::FunctionCode::SetColorArea, '\0'};
    ProgramArea states{runtime::FunctionCode::SetStateArea, '\0'};
    ProgramArea selections{runtime::FunctionCode::SetSelectArea, '\0'};

private:
    runtime::Panel panel_;
};

}  // namespace support
