/*
 * Shows a small dialog with one line of text and a page number. The constructor opens the window
 * and gives it a panel, `show` replaces the line and displays it, and the destructor closes the
 * window. No conversation is run, so it takes no input of its own.
 */
#include "printer/preview/progress_window.h"

#include "common/bytes.h"
#include "printer/entry/binding.h"
#include "printer/preview/preview_window.h"
#include "runtime/core/records/definition_block.h"
#include "runtime/core/records/panel_header.h"
#include "runtime/core/records/static_item.h"
#include "runtime/core/records/window.h"

namespace printer {
namespace {

using common::BytesOf;
using runtime::FunctionCode;

constexpr char kName[] = "$$VMTPRG";
constexpr std::int16_t kWidth = 30;
constexpr std::int16_t kHeight = 3;
constexpr std::int16_t kLineId = 1;

}  // namespace

ProgressWindow::ProgressWindow(const std::string& title) {
    const runtime::WindowState state{.width = kWidth, .height = kHeight, .hasCaption = true};
    const runtime::WindowDefinition definition{.name = runtime::Name(kName),
                                               .style = runtime::WindowStyle::Dialog};
    common::ByteBuffer window = runtime::MakeDefinitionBlock(BytesOf(state), BytesOf(definition), {title});
    opened_ = CallRuntime(FunctionCode::OpenWindow, window.data()) == 0;
    if (!opened_) return;
    // The panel fills the window and bears the same name. It is defined once here, so `show` only
    // has to supply the line in it.
    const runtime::PanelGeometry geometry{.width = kWidth, .height = kHeight};
    const runtime::PanelProperties properties{.name = runtime::Name(kName)};
    common::ByteBuffer panel = runtime::MakeDefinitionBlock(BytesOf(geometry), BytesOf(properties));
    CallRuntime(FunctionCode::SetPanelDef, panel.data());
}

ProgressWindow::~ProgressWindow() {
    // Another window may be current by now, and the close acts on the current one, so it is left
    // out when activation fails.
    if (opened_ && ActivateRuntimeWindow(kName)) CloseCurrentRuntimeWindow();
}

void ProgressWindow::show(const std::string& text, int page) const {
    if (!opened_ || !ActivateRuntimeWindow(kName)) return;
    const std::string line = text + " " + std::to_string(page);
    // The same id is used on every call, so the panel keeps a single line. Its width is given in
    // parts of a cell: 30 - 4 = 26 cells, times `kTenths`.
    const runtime::StaticLayout layout{.id = kLineId,
                                       .row = 1,
                                       .column = 2,
                                       .width = static_cast<std::int16_t>((kWidth - 4) * runtime::kTenths)};
    const runtime::StaticAttributes attributes{};
    common::ByteBuffer item = runtime::MakeDefinitionBlock(BytesOf(layout), BytesOf(attributes), {line});
    CallRuntime(FunctionCode::SetStaticDef, item.data());
    runtime::ShortBlock block{};
    CallRuntime(FunctionCode::DisplayWindow, &block);
}

}  // namespace printer
