/*
 * Runs a compiled panel through scripted conversations and watches the memory that the program
 * shares with the runtime. The constructor compiles the source, opens the window without
 * conversing and registers the value area; each later call sends a block and takes over the
 * answer. Every call also checks the guards around the four program areas.
 */
#include "tests/runtime/support/conversed_panel.h"

#include <gtest/gtest.h>

#include <utility>

#include "runtime/core/records/current.h"
#include "tests/runtime/support/panel_source.h"
#include "tests/support/converse_block.h"

namespace support {
namespace {

using namespace runtime;

const std::string kGuard(64, '\xA5');

}  // namespace

// Pads the text to the size the panel needs, which is its data length for values and its field
// count for the other areas. The runtime is given a pointer between the guards, so the bytes must
// stay where they are until the next registration.
void ProgramArea::set(std::string_view text) {
    const PanelGeometry geometry = CurrentPanel().geometry();
    const bool holdsValues = registration_ == FunctionCode::SetValueArea;
    std::string contents(text);
    contents.resize(std::max<int>(text.size(), holdsValues ? geometry.programLength : geometry.programCount),
                    fill_);
    bytes_ = kGuard + contents + kGuard;
    LinkedRuntime().call(registration_, bytes_.data() + kGuard.size());
}

std::string ProgramArea::text() const {
    return bytes_.empty() ? "" : bytes_.substr(kGuard.size(), bytes_.size() - 2 * kGuard.size());
}

// An area that was never set has no guards and counts as intact.
bool ProgramArea::areGuardsIntact() const {
    return bytes_.empty() || (bytes_.starts_with(kGuard) && bytes_.ends_with(kGuard));
}

ConversedPanel::ConversedPanel(const std::string& source, std::string_view runtimeOptions) {
    // Options come first so that they already apply when the panel is compiled and opened.
    if (!runtimeOptions.empty()) LinkedRuntime().setOptions(runtimeOptions);
    CompilePanels(LinkedRuntime(), source);

    control.panelName = FirstPanelName(source);
    options = {OpenOption::OpenWindow, DisplayOption::OnlyOpen};
    Require(call(FunctionCode::ConversePanel) == 0, "open the panel's window");
    options = {};
    panel_ = CurrentPanel();
    // Needs the current panel for the size of the area, so it can only follow the opening.
    values.set();
}

ConversedPanel::~ConversedPanel() {
    LinkedRuntime().call(FunctionCode::EndSession);
}

KeyCode ConversedPanel::converse(const Script& script) {
    SetScript(script);
    EXPECT_EQ(call(FunctionCode::ConversePanel), 0);
    // Script steps left over mean that the runtime returned before taking all of them.
    EXPECT_TRUE(IsScriptAtEnd()) << "The conversation ended early, with key " << record.key;
    return record.key;
}

void ConversedPanel::display() {
    // Changes the wait mode for this one conversation and then puts the caller's own back.
    const WaitMode wait = std::exchange(control.wait, WaitMode::NoInput);
    converse({});
    control.wait = wait;
}

int ConversedPanel::call(FunctionCode code) {
    // The runtime works on a copy. Record and control are taken back from it, while position and
    // options stay as the test set them.
    ConverseBlock block{.record = record, .control = control, .position = position, .options = options};
    const int result = LinkedRuntime().call(code, &block);
    record = block.record;
    control = block.control;
    for (const ProgramArea* area : {&values, &colors, &states, &selections}) {
        EXPECT_TRUE(area->areGuardsIntact()) << "The runtime wrote outside an area.";
    }
    return result;
}

Field ConversedPanel::field(FieldId id) const {
    return {panel_, id};
}

}  // namespace support
