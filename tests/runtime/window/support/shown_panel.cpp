/*
 * Drives a panel in a real window through the runtime's library: it compiles the source, opens a
 * window, converses it and reads the values back. The object is itself the converse block, so
 * whatever a test sets in its members goes along with the next call. Each opened panel gets a
 * value area, kept by name, and the value methods follow the panel named in the control part.
 */
#include "tests/runtime/window/support/shown_panel.h"

#include <utility>

#include "runtime/window/base/system_windows.h"
#include "tests/runtime/support/panel_source.h"

namespace support {
namespace {

using namespace runtime;

/// Areas never move, since the runtime keeps their addresses.
constexpr std::size_t kValueAreaSize = 16 * 1024;

#pragma pack(push, 1)
struct PanelGeometryBlock {
    std::int16_t returnCode = 0;
    std::uint16_t lengths[4]{sizeof lengths, sizeof geometry, sizeof name, 0};
    PanelGeometry geometry{};
    Name name;
};
#pragma pack(pop)

}  // namespace

ShownPanel::ShownPanel(const std::string& source, std::string_view runtimeOptions,
                       const std::string& libraryFile)
    : library("pld", libraryFile) {
    // This option is read at the first call, before any other can be set.
    ::SetEnvironmentVariableA("PLDDBG", "0");
    library.setOptions(runtimeOptions);
    CompilePanels(library, source);
    open(std::string(FirstPanelName(source).trimmed()));
}

ShownPanel::~ShownPanel() {
    library.call(FunctionCode::EndSession);
}

void ShownPanel::open(const std::string& name) {
    record = {};
    control.panelName = Name(name);
    // Opens the window without displaying the panel. The options are cleared afterwards, or every
    // later call would ask for a window again.
    options = {OpenOption::OpenWindow, DisplayOption::OnlyOpen};
    Require(call() == 0, "open the window of " + name);
    options = {};
    frame_ = window();

    PanelGeometryBlock header{.name = Name(name)};
    Require(library.call(FunctionCode::GetPanelDef, &header) == 0, "read the header of " + name);
    // The area is stored in the map before its address is handed over. Map entries stay where they
    // are when others are added, so opening a second panel does not disturb the first one's area.
    ValueArea& area = areas_[name] = {std::string(kValueAreaSize, ' '), header.geometry.programLength};
    library.call(FunctionCode::SetValueArea, area.bytes.data());
}

KeyCode ShownPanel::converse(const std::function<void()>& actions) {
    user.during([&] { Require(call() == 0, "converse the panel"); }, actions);
    return record.key;
}

void ShownPanel::display() {
    // The program's own wait mode is put back after the call, so a display between two
    // conversations does not change how the next one waits.
    const WaitMode wait = std::exchange(control.wait, WaitMode::NoInput);
    Require(call() == 0, "display the panel");
    control.wait = wait;
}

void ShownPanel::setValues(std::string_view text) {
    common::CopyPadded(areas_.at(panel()).bytes, text);
}

std::string ShownPanel::values() const {
    const ValueArea& area = areas_.at(panel());
    return area.bytes.substr(0, area.usedLength);
}

WindowBlock ShownPanel::windowRecord(const std::string& name) const {
    WindowBlock block{.definition{.name = Name(name.empty() ? panel() : name)}};
    library.call(FunctionCode::GetWindowDef, &block);
    return block;
}

HWND ShownPanel::controlOf(FieldId field) const {
    // A field's control has one of two ids, depending on whether it is coloured, so the second is
    // tried when the first finds nothing.
    const HWND plain = ::GetDlgItem(frame_, display::kFieldControlIds + field);
    return plain != nullptr ? plain : ::GetDlgItem(frame_, display::kColoredControlIds + field);
}

POINT ShownPanel::cell(int row, int column) const {
    // Aims at the middle of the cell: with cells of 8 by 16, row 1 and column 2 give x = 2 * 8 + 4
    // = 20 and y = 1 * 16 + 8 = 24 in the window.
    return ScreenPoint(frame_, column * kDefaultCellWidth + kDefaultCellWidth / 2,
                       row * kDefaultCellHeight + kDefaultCellHeight / 2);
}

int ShownPanel::call() {
    return library.call(FunctionCode::ConversePanel, static_cast<ConverseBlock*>(this));
}

}  // namespace support
