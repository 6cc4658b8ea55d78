#include "printer/preview/preview_window.h"

#include "common/bytes.h"
#include "printer/entry/binding.h"
#include "printer/preview/preview_menu.h"
#include "printer/preview/preview_toolbar.h"
#include "runtime/core/converse/converse_block.h"
#include "runtime/core/records/current.h"
#include "runtime/core/records/definition_block.h"
#include "runtime/core/records/window.h"
#include "runtime/core/seams/display/drawing.h"
#include "runtime/core/seams/display/panel_windows.h"

namespace printer {
namespace {

using runtime::ConverseArea;
using runtime::FunctionCode;

constexpr char kWindowName[] = "$$VMTPVW";
constexpr std::int16_t kWidth = 78;
constexpr std::int16_t kHeight = 24;
constexpr std::int16_t kVirtualWidth = 132;
constexpr std::int16_t kVirtualHeight = 65;
/// A parent id that no window has: the preview's window has no owner.
constexpr runtime::WindowId kNoOwner = -2;

common::ByteBuffer WindowBlock(const PreviewTexts& texts) {
    const runtime::WindowState state{.parentId = kNoOwner,
                                     .width = kWidth,
                                     .height = kHeight,
                                     .virtualWidth = kVirtualWidth,
                                     .virtualHeight = kVirtualHeight,
                                     .hasCaption = true,
                                     .hasMenu = runtime::kHasMenu,
                                     .toolbarHeight = kToolbarHeight};
    runtime::WindowDefinition definition{.name = runtime::Name(kWindowName),
                                         .style = runtime::WindowStyle::MainWindow};
    if (texts.maximised) definition.show = runtime::ShowMode::Maximised;
    definition.options.set(runtime::WindowOption::Use3DEffects);
    return runtime::MakeDefinitionBlock(common::BytesOf(state), common::BytesOf(definition),
                                        {texts[PreviewText::WindowTitle]});
}

}  // namespace

bool ActivateRuntimeWindow(const char* name) {
    runtime::NameBlock block{.name = runtime::Name(name)};
    return CallRuntime(FunctionCode::ActivateWindow, &block) == 0;
}

void CloseCurrentRuntimeWindow() {
    runtime::ShortBlock block{};
    CallRuntime(FunctionCode::CloseWindow, &block);
}

PreviewWindow::PreviewWindow(const PreviewTexts& texts) {
    common::ByteBuffer window = WindowBlock(texts);
    opened_ = CallRuntime(FunctionCode::OpenWindow, window.data()) == 0;
    if (!opened_) return;
    // Without its menu or its toolbar the window still shows the pages, and closing it still ends the
    // preview.
    SetPreviewMenu(texts);
    runtime::ShortBlock block{};
    if (CallRuntime(FunctionCode::SelectParentWindow, &block) != 0) return;
    SetPreviewToolbar(texts);
    CallRuntime(FunctionCode::DisplayWindow, &block);
    CallRuntime(FunctionCode::SelectChildWindow, &block);
    CallRuntime(FunctionCode::DisplayWindow, &block);
}

PreviewWindow::~PreviewWindow() {
    if (opened_ && ActivateRuntimeWindow(kWindowName)) CloseCurrentRuntimeWindow();
}

void PreviewWindow::activate() const {
    if (opened_) ActivateRuntimeWindow(kWindowName);
}

bool PreviewWindow::show(std::vector<std::uint8_t>& block) const {
    return converse(block, static_cast<char>(runtime::WaitMode::NoInput));
}

std::optional<PreviewWindow::Input> PreviewWindow::wait(std::vector<std::uint8_t>& block) const {
    // The plain wait would only show a panel that has no keys of its own to return.
    if (!converse(block, static_cast<char>(runtime::WaitMode::ForInputUnfocused))) return std::nullopt;
    const common::Bytes record = runtime::AreaOf(runtime::ParameterBlock(block.data()), ConverseArea::Record);
    if (record.size() < sizeof(runtime::ConverseRecord)) return std::nullopt;
    const auto answer = common::Load<runtime::ConverseRecord>(record);
    return Input{.key = answer.key, .item = answer.eventValue};
}

void PreviewWindow::clear() const {
    runtime::ShortBlock block{};
    CallRuntime(FunctionCode::ClearWindow, &block);
}

void PreviewWindow::reveal(int row, int column) const {
    if (!opened_ || !IsBuiltInRuntimeBound()) return;
    const runtime::Window window = runtime::CurrentWindow();
    if (!window || window.definition().name != runtime::Name(kWindowName)) return;
    runtime::WindowState& shown = window.state();
    const int firstRow = shown.firstShownRow;
    const int firstColumn = shown.firstShownColumn;
    // A cell out of view comes to the middle of it.
    const auto bringIntoView = [](std::int16_t& first, int cell, int visible) {
        if (cell >= first && cell < first + visible) return;
        first = static_cast<std::int16_t>(std::max(cell - visible / 2, 0));
    };
    bringIntoView(shown.firstShownRow, row, shown.height);
    bringIntoView(shown.firstShownColumn, column, shown.width);
    if (shown.firstShownRow != firstRow || shown.firstShownColumn != firstColumn)
        runtime::display::ScrollWindowContents(window, firstRow, firstColumn);
    runtime::display::InvalidateWindowArea(std::nullopt);
}

SearchWindow::SearchWindow() {
    const runtime::WindowState state{.width = kVirtualWidth, .height = kVirtualHeight};
    const runtime::WindowDefinition definition{.name = runtime::Name("$$VMTHID"),
                                               .style = runtime::WindowStyle::MainWindow,
                                               .show = runtime::ShowMode::Hidden};
    common::ByteBuffer window =
        runtime::MakeDefinitionBlock(common::BytesOf(state), common::BytesOf(definition), {""});
    opened_ = CallRuntime(FunctionCode::OpenWindow, window.data()) == 0;
}

SearchWindow::~SearchWindow() {
    if (opened_ && ActivateRuntimeWindow("$$VMTHID")) CloseCurrentRuntimeWindow();
}

void SearchWindow::draw(std::vector<std::vector<std::uint8_t>>& page) const {
    if (!opened_) return;
    runtime::ShortBlock block{};
    CallRuntime(FunctionCode::ClearWindow, &block);
    for (std::vector<std::uint8_t>& panel : page) {
        const runtime::ParameterBlock converse(panel.data());
        const common::Bytes control = runtime::AreaOf(converse, ConverseArea::Control);
        constexpr std::size_t kWaitAt = offsetof(runtime::PanelControlRecord, wait);
        if (control.size() <= kWaitAt) continue;
        control[kWaitAt] = static_cast<std::uint8_t>(runtime::WaitMode::NoInput);
        const common::Bytes options = runtime::AreaOf(converse, ConverseArea::Options);
        if (!options.empty()) options[0] = static_cast<std::uint8_t>(runtime::OpenOption::None);
        CallRuntime(FunctionCode::ConversePanel, panel.data());
    }
}

bool PreviewWindow::converse(std::vector<std::uint8_t>& block, char waitMode) const {
    if (!opened_) return false;
    const runtime::ParameterBlock converse(block.data());
    const common::Bytes control = runtime::AreaOf(converse, ConverseArea::Control);
    constexpr std::size_t kWaitAt = offsetof(runtime::PanelControlRecord, wait);
    if (control.size() <= kWaitAt) return false;
    control[kWaitAt] = static_cast<std::uint8_t>(waitMode);
    // Taking the window over would give it the panel's title.
    const common::Bytes options = runtime::AreaOf(converse, ConverseArea::Options);
    if (!options.empty()) options[0] = static_cast<std::uint8_t>(runtime::OpenOption::None);
    return CallRuntime(FunctionCode::ConversePanel, block.data()) == 0;
}

}  // namespace printer
