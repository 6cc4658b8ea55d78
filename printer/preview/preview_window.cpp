#include "printer/preview/preview_window.h"

#include <algorithm>
#include <string_view>

#include "common/bytes.h"
#include "printer/entry/binding.h"
#include "printer/entry/runtime_records.h"
#include "printer/preview/preview_menu.h"
#include "runtime/core/converse/converse_block.h"
#include "runtime/core/records/window.h"

namespace printer {
namespace {

using runtime::ConverseArea;

constexpr std::string_view kWindowName = "$$VMTPVW";
static_assert(offsetof(runtime::WindowState, virtualWidth) ==
              sizeof(WindowBlock::carried1) + 4 * sizeof(std::int16_t));

constexpr std::string_view kTitle = "Print Preview";
constexpr std::int16_t kWidth = 78;
constexpr std::int16_t kHeight = 24;
constexpr std::int16_t kVirtualWidth = 132;
constexpr std::int16_t kVirtualHeight = 65;

/// Where the parts of the window block that the printer's own window leaves alone begin in the record.
constexpr std::size_t kStateCarriedFrom = offsetof(runtime::WindowState, virtualWidth);
constexpr std::int16_t kWithCaption = 1;
constexpr char kMainWindowStyle = 'm';

template <std::size_t Size>
void PutText(std::uint8_t (&field)[Size], std::string_view text) {
    std::copy_n(text.begin(), std::min(text.size(), Size), field);
}
template <std::size_t Size>
void PutText(char (&field)[Size], std::string_view text) {
    std::copy_n(text.begin(), std::min(text.size(), Size), field);
}

}  // namespace

PreviewWindow::PreviewWindow() {
    WindowBlock window{};
    window.header = WindowBlock::kHeader;
    window.width = kWidth;
    window.height = kHeight;
    const common::Bytes state(window.carried2, sizeof window.carried2);
    common::Store(state, offsetof(runtime::WindowState, virtualWidth) - kStateCarriedFrom, kVirtualWidth);
    common::Store(state, offsetof(runtime::WindowState, virtualHeight) - kStateCarriedFrom, kVirtualHeight);
    common::Store(state, offsetof(runtime::WindowState, hasCaption) - kStateCarriedFrom, kWithCaption);
    PutText(window.carried3, kWindowName);
    window.carried3[offsetof(runtime::WindowDefinition, style)] = static_cast<std::uint8_t>(kMainWindowStyle);
    PutText(window.title, kTitle);
    opened_ = CallRuntime(runtime::FunctionCode::OpenWindow, &window) == 0;
    // Without its menu the window still shows the pages, and closing it still ends the preview.
    if (opened_) SetPreviewMenu();
}

PreviewWindow::~PreviewWindow() {
    if (!opened_) return;
    runtime::ShortBlock block{};
    CallRuntime(runtime::FunctionCode::CloseWindow, &block);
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
    CallRuntime(runtime::FunctionCode::ClearWindow, &block);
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
    return CallRuntime(runtime::FunctionCode::ConversePanel, block.data()) == 0;
}

}  // namespace printer
