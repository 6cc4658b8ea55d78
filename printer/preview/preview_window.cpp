/*
 * Opens, fits, scrolls and closes two runtime windows, one that the user sees and a hidden one for
 * searching, by filling record blocks and passing them to `CallRuntime`. A page goes through
 * `prepare` with its first panel, `place` for a further one and `converse` to show it and take
 * input. `converse` carries the cursor from one conversation to the next in window cells, and
 * `reveal` moves that cursor and the scroll position to a cell that was found. Several calls name
 * no window and work on the current one, so the right window has to be activated before them.
 */
#include "printer/preview/preview_window.h"

#include <algorithm>
#include <string_view>

#include "common/bytes.h"
#include "common/padded_text.h"
#include "printer/entry/binding.h"
#include "printer/entry/runtime_records.h"
#include "printer/preview/preview_menu.h"
#include "printer/preview/preview_toolbar.h"
#include "runtime/core/converse/conversation_state.h"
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

/// The hidden window in which a search draws the pages.
constexpr char kHiddenWindowName[] = "$$VMTHID";
constexpr std::int16_t kWidth = 78;
constexpr std::int16_t kHeight = 24;
// The size scrolled over until `prepare` takes one from a panel. In the default cells of 8 by 16
// pixels it comes to 1056 by 1040 pixels, so it agrees with `kPageWidth` and `kPageHeight` below.
constexpr std::int16_t kVirtualWidth = 132;
constexpr std::int16_t kVirtualHeight = 65;
/// A parent id that no window has: the preview's window has no owner.
constexpr runtime::WindowId kNoOwner = -2;

// Builds the block for `OpenWindow` from the state, the definition and the title, in that order.
// The virtual size is larger than the 78 by 24 cells shown, so there is something to scroll from
// the start.
common::ByteBuffer OpeningBlock(const PreviewTexts& texts) {
    const runtime::WindowState state{.parentId = kNoOwner,
                                     .width = kWidth,
                                     .height = kHeight,
                                     .virtualWidth = kVirtualWidth,
                                     .virtualHeight = kVirtualHeight,
                                     .hasCaption = true,
                                     .hasMenu = runtime::kHasMenu,
                                     .toolbarHeight = kToolbarHeight};
    runtime::WindowDefinition definition{.name = runtime::Name(kPreviewWindowName),
                                         .style = runtime::WindowStyle::MainWindow};
    if (texts.maximised) definition.show = runtime::ShowMode::Maximised;
    definition.options.set(runtime::WindowOption::Use3DEffects);
    return runtime::MakeDefinitionBlock(common::BytesOf(state), common::BytesOf(definition),
                                        {texts[PreviewText::WindowTitle]});
}

}  // namespace

void SetConverseOption(runtime::ParameterBlock converse, std::size_t offset, char letter) {
    const common::Bytes options = runtime::AreaOf(converse, ConverseArea::Options);
    // The offset is an index, so the area must be longer than it: an area of three bytes takes
    // offsets 0 to 2. A shorter area is left as it is.
    if (options.size() > offset) options[offset] = static_cast<std::uint8_t>(letter);
}

bool ActivateRuntimeWindow(const char* name) {
    runtime::NameBlock block{.name = runtime::Name(name)};
    return CallRuntime(FunctionCode::ActivateWindow, &block) == 0;
}

// The block names no window, so a caller that means a certain one must activate it first and close
// only if that succeeded, as the destructors here do.
void CloseCurrentRuntimeWindow() {
    runtime::ShortBlock block{};
    CallRuntime(FunctionCode::CloseWindow, &block);
}

// Only the result of `OpenWindow` decides `opened_`, which the other methods test before they call
// the runtime. It is assigned before anything reads it, as the member has no initialiser.
PreviewWindow::PreviewWindow(const PreviewTexts& texts) {
    common::ByteBuffer window = OpeningBlock(texts);
    opened_ = CallRuntime(FunctionCode::OpenWindow, window.data()) == 0;
    if (!opened_) return;
    // Without its menu or its toolbar the window still shows the pages, and closing it still ends the
    // preview.
    SetPreviewMenu(texts);
    // The toolbar is defined in whichever window is current, so the parent is selected for it and
    // displayed. The child is selected again afterwards, which leaves the preview's own window
    // current for the calls that follow.
    runtime::ShortBlock block{};
    if (CallRuntime(FunctionCode::SelectParentWindow, &block) != 0) return;
    SetPreviewToolbar(texts);
    CallRuntime(FunctionCode::DisplayWindow, &block);
    CallRuntime(FunctionCode::SelectChildWindow, &block);
    CallRuntime(FunctionCode::DisplayWindow, &block);
}

PreviewWindow::~PreviewWindow() {
    if (opened_ && ActivateRuntimeWindow(kPreviewWindowName)) CloseCurrentRuntimeWindow();
}

void PreviewWindow::activate() const {
    if (opened_) ActivateRuntimeWindow(kPreviewWindowName);
}

namespace {

// Used where a panel or a window gives a cell size of zero or less. They also keep the divisors in
// `Rescaled` and in the page size above zero.
constexpr int kDefaultCellWidth = 8;
constexpr int kDefaultCellHeight = 16;
/// A panel without a size of its own is shown as a page of this many pixels.
constexpr int kPageWidth = 1056;
constexpr int kPageHeight = 1040;

// The name is read from the start of the control area. An area too short to hold one gives a
// default `Name`, and nothing is read beyond its end.
runtime::Name PanelNameOf(std::vector<std::uint8_t>& block) {
    const common::Bytes control =
        runtime::AreaOf(runtime::ParameterBlock(block.data()), ConverseArea::Control);
    return control.size() >= sizeof(runtime::Name) ? common::Load<runtime::Name>(control) : runtime::Name();
}

/// The panel's header as the window holds it, after loading the panel.
std::optional<PanelSectionBlock> LoadedPanelHeader(const runtime::Name& panel) {
    // The panel is loaded before its definition is asked for, and a failure of either call gives
    // nothing, so callers never work with a half filled header.
    runtime::NameBlock load{.name = panel};
    if (CallRuntime(FunctionCode::LoadPanel, &load) != 0) return std::nullopt;
    auto header = std::make_optional<PanelSectionBlock>();
    header->header = PanelSectionBlock::kHeader;
    header->properties.name = panel;
    if (CallRuntime(FunctionCode::GetPanelDef, &*header) != 0) return std::nullopt;
    return header;
}

int CellOrDefault(int cell, int fallback) {
    return cell > 0 ? cell : fallback;
}

/// The window keeps its size in pixels when its cells change.
std::int16_t Rescaled(int cells, int oldCell, int newCell) {
    // 78 columns of 8 pixels are 624 pixels, which make 52 columns of 12. The division drops any
    // remainder, and the lower bound of 1 keeps a cell when the new one is larger than the whole
    // window.
    return static_cast<std::int16_t>(std::max(cells * oldCell / newCell, 1));
}

/// The window's record takes the panel's size, its cells and the unit in which its size is given.
void FitWindowToPanel(PreviewWindowBlock& window, const PanelSectionBlock& panel) {
    const runtime::PanelGeometry& geometry = panel.geometry;
    const int cellWidth = CellOrDefault(geometry.cellWidth, kDefaultCellWidth);
    const int cellHeight = CellOrDefault(geometry.cellHeight, kDefaultCellHeight);
    runtime::WindowState& state = window.state;
    // Both sizes are worked out before the new cells are stored further down, because they start
    // from the cells that the window has had so far.
    state.width = Rescaled(state.width, CellOrDefault(state.cellWidth, kDefaultCellWidth), cellWidth);
    state.height = Rescaled(state.height, CellOrDefault(state.cellHeight, kDefaultCellHeight), cellHeight);
    // Width and height fall back separately. Without a width of its own, a panel with cells 12
    // pixels wide gets 1056 / 12 = 88 columns.
    state.virtualWidth =
        geometry.width > 0 ? geometry.width : static_cast<std::int16_t>(kPageWidth / cellWidth);
    state.virtualHeight =
        geometry.height > 0 ? geometry.height : static_cast<std::int16_t>(kPageHeight / cellHeight);
    // The panel's values are stored as they come, without the defaults. A zero therefore stays a
    // zero in the record, and `CellOrDefault` deals with it when the window is next fitted.
    state.cellWidth = geometry.cellWidth;
    state.cellHeight = geometry.cellHeight;
    // The window stays scrolled as it was, as far as the page reaches; it is sized anew so that its
    // scroll bars follow the page.
    const auto within = [](std::int16_t first, int shown, int total) {
        // With 24 rows shown of 65, a first row of 50 is drawn back to 41, the last that still
        // fills the window. When the page is smaller than the window the difference is negative,
        // and 0 is used.
        return static_cast<std::int16_t>(std::max(std::min<int>(first, total - shown), 0));
    };
    state.firstShownColumn = within(state.firstShownColumn, state.width, state.virtualWidth);
    state.firstShownRow = within(state.firstShownRow, state.height, state.virtualHeight);
    window.definition.scrolling = runtime::WindowScrolling::ResizeAtNextSet;
    window.definition.options.set(runtime::WindowOption::VirtualSizeInHundredthsOfInch,
                                  panel.properties.options.has(runtime::PanelOption::SizeInHundredthsOfInch));
}

}  // namespace

// Clearing comes first and names no window, so the preview's window must be current here. If a
// later step fails, the old panels are gone but the window keeps its size and cells.
void PreviewWindow::prepare(std::vector<std::uint8_t>& firstPanel) const {
    if (!opened_) return;
    runtime::ShortBlock cleared{};
    CallRuntime(FunctionCode::ClearWindow, &cleared);
    // The whole definition is fetched by name, changed and written back, so whatever
    // `FitWindowToPanel` does not touch keeps the value the runtime gave.
    PreviewWindowBlock window{.header = PreviewWindowBlock::kHeader};
    window.definition.name = runtime::Name(kPreviewWindowName);
    if (CallRuntime(FunctionCode::GetWindowDef, &window) != 0) return;
    const std::optional<PanelSectionBlock> panel = LoadedPanelHeader(PanelNameOf(firstPanel));
    if (!panel) return;
    FitWindowToPanel(window, *panel);
    // The length is counted anew from the title text up to its first NUL, so that the record
    // written back carries a length that fits its title.
    window.titleLength() = static_cast<std::uint16_t>(
        common::UpToNul(std::string_view(window.title, sizeof window.title)).size());
    CallRuntime(FunctionCode::SetWindowDef, &window);
}

void PreviewWindow::place(std::vector<std::uint8_t>& furtherPanel) const {
    if (!opened_) return;
    std::optional<PanelSectionBlock> panel = LoadedPanelHeader(PanelNameOf(furtherPanel));
    if (!panel) return;
    // Zero sizes leave the panel without an area of its own, which is what keeps the panels under
    // it in place.
    panel->geometry.width = 0;
    panel->geometry.height = 0;
    const common::Bytes position =
        runtime::AreaOf(runtime::ParameterBlock(furtherPanel.data()), ConverseArea::Position);
    if (position.size() >= sizeof(runtime::ConversePosition)) {
        const auto where = common::Load<runtime::ConversePosition>(position);
        // Only a position marked as set replaces the origin. Otherwise, or when the block has no
        // full position area, the panel stays at the row and column of its own definition.
        if (where.mode == runtime::OriginMode::Set) {
            panel->geometry.row = where.row;
            panel->geometry.column = where.column;
        }
    }
    CallRuntime(FunctionCode::SetPanelDef, &*panel);
}

std::optional<PreviewWindow::Input> PreviewWindow::converse(std::vector<std::uint8_t>& block,
                                                            char waitLetter) {
    if (!opened_) return std::nullopt;
    const runtime::ParameterBlock converse(block.data());
    const common::Bytes control = runtime::AreaOf(converse, ConverseArea::Control);
    const common::Bytes record = runtime::AreaOf(converse, ConverseArea::Record);
    // Too short a control or record area is turned down before anything is written, so the block
    // is unchanged in that case.
    if (control.size() < offsetof(runtime::PanelControlRecord, modified) ||
        record.size() < sizeof(runtime::ConverseRecord)) {
        return std::nullopt;
    }
    control[offsetof(runtime::PanelControlRecord, wait)] = static_cast<std::uint8_t>(waitLetter);
    // The pages show no caret.
    control[offsetof(runtime::PanelControlRecord, cursorShape)] =
        static_cast<std::uint8_t>(runtime::CursorShape::None);
    // Taking the window over would give it the panel's title, and scroll it back to its origin.
    SetConverseOption(converse, offsetof(runtime::ConverseOptions, open),
                      static_cast<char>(runtime::OpenOption::None));

    // The cursor is kept in cells of the window; the record counts from the panel's origin.
    const common::Bytes position = runtime::AreaOf(converse, ConverseArea::Position);
    runtime::ConversePosition origin{};
    if (position.size() >= sizeof origin) origin = common::Load<runtime::ConversePosition>(position);
    const bool placed = origin.mode == runtime::OriginMode::Set;
    auto asked = common::Load<runtime::ConverseRecord>(record);
    asked.cursorMode = common::Flags{runtime::CursorMode::StartAtCell};
    // With the cursor at window row 12 and a panel placed at row 5, the record is given row 7. An
    // answer of row 7 becomes 12 again below, so the cursor keeps its place on a page whose panels
    // have different origins.
    asked.cursorRow = static_cast<std::int16_t>(cursorRow_ - (placed ? origin.row : 0));
    asked.cursorColumn = static_cast<std::int16_t>(cursorColumn_ - (placed ? origin.column : 0));
    common::Store(record, 0, asked);
    // The window stays scrolled where the user has put it, or where the text found is seen.
    if (IsBuiltInRuntimeBound()) runtime::Conversation().scrolledAway = true;

    if (CallRuntime(FunctionCode::ConversePanel, block.data()) != 0) return std::nullopt;
    // The call writes its answer into the same record area, so it is loaded afresh. After a failed
    // call the stored cursor stays where it was.
    const auto answer = common::Load<runtime::ConverseRecord>(record);
    cursorRow_ = answer.cursorRow + (placed ? origin.row : 0);
    cursorColumn_ = answer.cursorColumn + (placed ? origin.column : 0);
    return Input{.key = answer.key, .item = answer.eventValue};
}

// The stored cursor moves along with the view, so the next `converse` starts at the cell found.
// Nothing changes, not even the cursor, when another window is current.
void PreviewWindow::reveal(int row, int column) {
    if (!opened_ || !IsBuiltInRuntimeBound()) return;
    const runtime::Window window = runtime::CurrentWindow();
    if (!window || window.definition().name != runtime::Name(kPreviewWindowName)) return;
    cursorRow_ = row;
    cursorColumn_ = column;
    runtime::WindowState& shown = window.state();
    const int firstRow = shown.firstShownRow;
    const int firstColumn = shown.firstShownColumn;
    // A cell out of view comes to the middle of it.
    const auto bringIntoView = [](std::int16_t& first, int cell, int visible) {
        // With 24 rows shown from row 0, cell 40 makes row 28 the first. Cell 5 would give a
        // negative row, so 0 is taken, and a cell already in view moves nothing.
        if (cell >= first && cell < first + visible) return;
        first = static_cast<std::int16_t>(std::max(cell - visible / 2, 0));
    };
    bringIntoView(shown.firstShownRow, row, shown.height);
    bringIntoView(shown.firstShownColumn, column, shown.width);
    // The state already holds the new position here, so the old one is passed along. The repaint
    // below is asked for even without scrolling, since the mark may have moved within the view.
    if (shown.firstShownRow != firstRow || shown.firstShownColumn != firstColumn)
        runtime::display::ScrollWindowContents(window, firstRow, firstColumn);
    runtime::display::InvalidateWindowArea(std::nullopt);
}

// The window is as large as the default page, 132 by 65 cells, where the preview's own window
// shows only a part and scrolls.
SearchWindow::SearchWindow() {
    const runtime::WindowState state{.width = kVirtualWidth, .height = kVirtualHeight};
    const runtime::WindowDefinition definition{.name = runtime::Name(kHiddenWindowName),
                                               .style = runtime::WindowStyle::MainWindow,
                                               .show = runtime::ShowMode::Hidden};
    common::ByteBuffer window =
        runtime::MakeDefinitionBlock(common::BytesOf(state), common::BytesOf(definition), {""});
    opened_ = CallRuntime(FunctionCode::OpenWindow, window.data()) == 0;
}

SearchWindow::~SearchWindow() {
    if (opened_ && ActivateRuntimeWindow(kHiddenWindowName)) CloseCurrentRuntimeWindow();
}

// The window is cleared once for the page and not between panels, so they gather on it. A panel
// whose control area does not reach the wait letter is skipped, and a failed call does not stop
// those after it. The wait and open letters are written into the caller's blocks.
void SearchWindow::draw(std::vector<std::vector<std::uint8_t>>& page) const {
    if (!opened_) return;
    runtime::ShortBlock block{};
    CallRuntime(FunctionCode::ClearWindow, &block);
    for (std::vector<std::uint8_t>& panel : page) {
        const runtime::ParameterBlock converse(panel.data());
        const common::Bytes control = runtime::AreaOf(converse, ConverseArea::Control);
        constexpr std::size_t kWaitAt = offsetof(runtime::PanelControlRecord, wait);
        if (control.size() <= kWaitAt) continue;
        // Drawn, and any input waiting handled, without taking the keys from the find dialog.
        control[kWaitAt] = static_cast<std::uint8_t>(runtime::WaitMode::PollUnfocused);
        SetConverseOption(converse, offsetof(runtime::ConverseOptions, open),
                          static_cast<char>(runtime::OpenOption::None));
        CallRuntime(FunctionCode::ConversePanel, panel.data());
    }
}

}  // namespace printer
