#include "screenadapter/panel_fitting.h"

#include <algorithm>
#include <ranges>
#include <utility>
#include <vector>

#include "runtime/core/base/number_text.h"
#include "runtime/core/records/current.h"
#include "runtime/core/records/static_item.h"
#include "runtime/core/repeat/occurrences.h"
#include "runtime/core/store/panels/panel_store.h"
#include "screenadapter/adapter_options.h"
#include "screenadapter/debug_log.h"
#include "screenadapter/property_changes.h"
#include "screenadapter/runtime_requests.h"

namespace screenadapter {
namespace {

using runtime::Panel;
using runtime::PropertyObject;
using runtime::Window;

/// A screen that starts in the first row and is higher than this takes the window's menu's place.
constexpr int kMenuCoveringHeight = 5;
constexpr int kFullScreenRows = 20;
constexpr int kVirtualScreenRows = 26;
constexpr std::int16_t kVirtualWindowWidth = 79;
constexpr std::int16_t kVirtualWindowHeight = 21;
constexpr std::size_t kHeadingLength = 200;
constexpr std::size_t kLongestTitle = 80;
constexpr int kHeadingLimitRow = 2;

struct Span {
    int start;
    int length;
    int countedLength;
};

/// Whether `other` lies under a panel at `start` of `length`, in one direction.
bool Covers(int start, int length, Span other) {
    return other.start == start ||
           (start <= other.start && other.start + other.countedLength <= start + length) ||
           (other.countedLength == 0 && other.start < start && start < other.start + other.length);
}

bool IsCovered(Panel panel, Panel other) {
    const runtime::PanelGeometry& mine = panel.geometry();
    const runtime::PanelGeometry& theirs = other.geometry();
    const bool positionsOnly = IsOn(Switch::CoverByPositionOnly);
    const Span rows{theirs.row, theirs.height, positionsOnly ? 0 : theirs.height};
    // Judged by positions, a panel reaches one column past its width.
    const Span columns{theirs.column, theirs.width + (positionsOnly ? 1 : 0),
                       positionsOnly ? 0 : theirs.width};
    return Covers(mine.row, mine.height, rows) && Covers(mine.column, mine.width, columns);
}

void SetWindowNumbers(std::size_t offset, std::int16_t first, std::int16_t second) {
    SetNumbers(PropertyObject::WindowRecord, offset, {first, second});
}

/// Places a text in the heading, as far as the heading reaches.
void Place(std::string& heading, int column, std::string_view text) {
    if (column < 0 || static_cast<std::size_t>(column) >= heading.size()) return;
    const std::string_view trimmed = common::Trimmed(text);
    heading.replace(static_cast<std::size_t>(column), std::min(trimmed.size(), heading.size() - column),
                    trimmed.substr(0, heading.size() - column));
}

/// 0 for a field that has none: one outside the program's fields, or without the program's letters.
std::uint8_t TypeLetterOf(runtime::Field field, common::ConstBytes types) {
    const int number = field.layout().programNumber;
    return number >= 1 && common::Holds(types, number - 1, 1) ? types[number - 1] : 0;
}

/// A window's sizes as they are being fitted to the screen that it is to hold, of `rows` and `columns`
/// from the window's first cell.
struct WindowFit {
    runtime::WindowState sizes;
    int rows;
    int columns;
    bool changed = false;
};

/// Without a virtual size of the program's: a full screen that the window's virtual size would leave out
/// becomes the window's size; a screen between a full one and the virtual height sets that height alone.
void FitToVirtualSize(WindowFit& fit) {
    runtime::WindowState& sizes = fit.sizes;
    const bool narrower = fit.columns < sizes.virtualWidth && sizes.width < sizes.virtualWidth;
    const bool lower = fit.rows < sizes.virtualHeight && sizes.height < sizes.virtualHeight;
    if (narrower || lower) {
        if (fit.rows < kFullScreenRows) return;
        sizes.width = sizes.virtualWidth = static_cast<std::int16_t>(fit.columns);
        sizes.height = sizes.virtualHeight = static_cast<std::int16_t>(fit.rows);
        fit.changed = true;
    } else if (kFullScreenRows < fit.rows && fit.rows < sizes.virtualHeight) {
        sizes.virtualHeight = static_cast<std::int16_t>(fit.rows);
    }
}

/// The program's virtual screen, of `virtualSize` columns and rows, lies behind the panel's position.
void TakeVirtualSize(WindowFit& fit, const runtime::PanelGeometry& geometry, WordPair virtualSize) {
    LogLine("virtual");
    fit.rows = virtualSize.second + geometry.row;
    fit.columns = virtualSize.first + geometry.column;
    fit.sizes.virtualWidth = geometry.width;
    fit.sizes.virtualHeight = geometry.height;
    fit.changed = true;
}

/// A window too small for the screen grows to it; with its switch, a tall screen gets a window of a
/// standard size whose virtual size holds the screen.
void GrowToScreen(WindowFit& fit) {
    runtime::WindowState& sizes = fit.sizes;
    if (sizes.height >= fit.rows && sizes.width >= fit.columns) return;
    fit.changed = true;
    if (fit.rows >= kVirtualScreenRows && IsOn(Switch::AutoVirtualWindow)) {
        LogLine("auto-virtual");
        if (sizes.height <= kFullScreenRows) {
            sizes.width = kVirtualWindowWidth;
            sizes.height = kVirtualWindowHeight;
        }
        sizes.virtualHeight = static_cast<std::int16_t>(std::max<int>(sizes.virtualHeight, fit.rows));
        sizes.virtualWidth = static_cast<std::int16_t>(std::max<int>(sizes.virtualWidth, fit.columns));
        return;
    }
    if (sizes.height < fit.rows) {
        LogLine("changing height" + runtime::FormatNumber(fit.rows, 2));
        sizes.height = static_cast<std::int16_t>(fit.rows);
        sizes.virtualHeight = std::max(sizes.virtualHeight, sizes.height);
    }
    if (sizes.width < fit.columns) {
        sizes.width = static_cast<std::int16_t>(fit.columns);
        sizes.virtualWidth = std::max(sizes.virtualWidth, sizes.width);
    }
}

}  // namespace

void ClearCoveredPanels(Panel panel) {
    const Window window = runtime::CurrentWindow();
    if (!panel || !window) return;
    std::vector<runtime::Name> covered;
    bool othersRemain = false;
    // The other panels are judged from their records, not made current, so `panel` stays current and
    // unchanged throughout the scan: there is no state of it to set aside and put back.
    for (const Panel other : runtime::PanelsOf(window)) {
        if (other == panel) continue;
        // A definition that was moved out for room is brought back, or the panel would seem to have no size.
        if (!other.hasDefinition()) std::ignore = RequestWithName(FunctionCode::RestorePanel, other.name());
        if (IsCovered(panel, other)) {
            covered.push_back(other.name());
        } else {
            othersRemain = true;
        }
    }
    const runtime::Name name = panel.name();
    for (const runtime::Name& each : std::views::reverse(covered)) {
        LogLine("cleared2 " + std::string(each.trimmed()));
        std::ignore = RequestWithName(FunctionCode::RemovePanel, each);
    }
    if (panel.geometry().row == 0 && panel.geometry().height > kMenuCoveringHeight)
        std::ignore = Request(FunctionCode::RemoveMenu);
    std::ignore = RequestWindowStep(WindowStep::ProcessMessages);
    if (othersRemain) {
        std::ignore =
            RequestWithName(covered.empty() ? FunctionCode::DisplayPanel : FunctionCode::LoadPanel, name);
    }
}

void FitWindowToScreen(Panel panel, const WordPair* virtualSize) {
    const Window window = runtime::CurrentWindow();
    if (!panel || !window) return;
    const runtime::PanelGeometry& geometry = panel.geometry();
    WindowFit fit{.sizes = window.state(),
                  .rows = geometry.row + geometry.height,
                  .columns = geometry.column + geometry.width};
    if (virtualSize == nullptr || virtualSize->first <= 0 || virtualSize->second <= 0) {
        FitToVirtualSize(fit);
    } else {
        TakeVirtualSize(fit, geometry, *virtualSize);
    }
    GrowToScreen(fit);

    // A virtual height that alone became the screen's is kept, and the window is not sized for it.
    const runtime::WindowState& sizes = fit.sizes;
    if (fit.changed || sizes.virtualHeight != window.state().virtualHeight) {
        SetWindowNumbers(offsetof(runtime::WindowState, width), sizes.width, sizes.height);
        SetWindowNumbers(offsetof(runtime::WindowState, virtualWidth), sizes.virtualWidth,
                         sizes.virtualHeight);
    }
    if (fit.changed) std::ignore = RequestWindowStep(WindowStep::SizeWindow);
}

void TakeHeadingAsTitle(Panel panel, common::ConstBytes types) {
    const Window window = runtime::CurrentWindow();
    if (!panel || !window || panel.geometry().row != 0) return;
    const int limit = window.definition().style == runtime::WindowStyle::Dialog ? 0 : kHeadingLimitRow;
    std::string heading(kHeadingLength, ' ');
    std::optional<int> headingRow;
    for (const runtime::StaticItem item : runtime::StaticsOf(panel)) {
        const int row = item.layout().row;
        if (!headingRow && row >= limit) break;
        if (headingRow && row != *headingRow) break;
        if (item.attributes().type == runtime::StaticType::Line) continue;
        headingRow = row;
        Place(heading, item.layout().column, item.text());
    }
    for (const runtime::Field field : runtime::FieldsOf(panel)) {
        const int row = field.head().row;
        if (headingRow ? row != *headingRow : row >= limit) break;
        const bool outputOnly = TypeLetterOf(field, types) == 0 &&
                                field.attributes().protection == runtime::Protection::DisplayOnly;
        if (!outputOnly) continue;
        headingRow = row;
        Place(heading, field.head().column, common::AsText(runtime::FieldValueAddress(field)));
    }
    if (!headingRow) return;
    const std::size_t first = std::min(heading.find_first_not_of(' '), heading.size());
    std::string title = heading.substr(first, kLongestTitle);
    title.resize(std::max(title.size(), window.title().size()), ' ');
    SetFirstText(PropertyObject::WindowRecord, title);
}

}  // namespace screenadapter
