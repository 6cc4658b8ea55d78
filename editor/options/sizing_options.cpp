// The sizing dialog, and the rescaling of the panel's objects when their cell size changes.
#include <array>
#include <bit>
#include <string>

#include "editor/calls/runtime_calls.h"
#include "editor/commands/work_panel.h"
#include "editor/entry/editor_state.h"
#include "editor/objects/cell_scale.h"
#include "editor/options/option_dialog.h"
#include "editor/options/option_subjects.h"
#include "editor/options/panel_option_tables.h"
#include "editor/options/panel_options.h"
#include "editor/properties/current_object.h"
#include "editor/windows/editor_windows.h"
#include "runtime/core/base/number_text.h"
#include "runtime/core/records/current.h"
#include "runtime/core/seams/display/system.h"

namespace editor {
namespace {

namespace key = runtime::key;
using runtime::KeyCode;
using runtime::PanelOption;

constexpr std::array<std::string_view, 5> kDivisionNames = {"None     ", "1/2 cell ", "1/4 cell ",
                                                            "1/8 cell ", "1/16 cell"};

constexpr char kPixelCells = 'p';
constexpr char kFontCells = 'f';
constexpr char kNoTotal = 'B';
constexpr char kTotalInCells = 'c';
constexpr char kTotalInInches = 'i';

/// The field ids of the choices, whose selection changes which answers may be typed.
enum SizingField : runtime::FieldId {
    kPixelCellsField = 1,
    kFontCellsField = 2,
    kTotalInCellsField = 23,
    kTotalInInchesField = 24,
    kNoTotalField = 25,
};

/// The state bytes of the answers, by their fields.
enum SizingState : std::size_t {
    kCellWidthState = 2,
    kCellHeightState = 3,
    kFontCellsState = 1,
    kWidthDivisionState = 4,
    kHeightDivisionState = 5,
    kTotalWidthState = 9,
    kTotalHeightState = 10,
};

std::uint8_t DivisionOf(std::string_view name) {
    for (std::size_t index = 0; index < kDivisionNames.size(); ++index) {
        if (common::Trimmed(kDivisionNames[index]) == common::Trimmed(name))
            return static_cast<std::uint8_t>(index);
    }
    return 0;
}

std::string_view DivisionName(std::uint8_t division) {
    return kDivisionNames[division < kDivisionNames.size() ? division : 0];
}

void Put(std::span<char> values, std::size_t at, std::string_view text) {
    common::CopyPadded(values.subspan(at, text.size()), text);
}

/// Font cells take their size from the font and the divisions, pixel cells from the typed size.
void ShowCellKind(OptionDialog& dialog, bool fontCells) {
    std::span<char> states = dialog.states();
    states[kCellWidthState] = states[kCellHeightState] = fontCells ? kGreyedState : kPlainState;
    states[kWidthDivisionState] = states[kHeightDivisionState] = fontCells ? kPlainState : kGreyedState;
}

/// Font cells newly chosen show the whole cell of the default font.
void ChooseFontCells(OptionDialog& dialog) {
    ShowCellKind(dialog, true);
    Put(dialog.values(), kSizingCellWidth, runtime::FormatNumber(kDefaultCell.width, 2));
    Put(dialog.values(), kSizingCellHeight, runtime::FormatNumber(kDefaultCell.height, 2));
}

void ShowTotals(OptionDialog& dialog, bool given) {
    std::span<char> states = dialog.states();
    states[kTotalWidthState] = states[kTotalHeightState] = given ? kPlainState : kGreyedState;
    if (!given) {
        Put(dialog.values(), kSizingTotalWidth, "0000");
        Put(dialog.values(), kSizingTotalHeight, "0000");
    }
}

void ShowSizing(OptionDialog& dialog, const PanelBlock& panel) {
    const std::span<char> values = dialog.values();
    const bool fontCells = panel.properties.cellUnits != runtime::CellUnits::Pixels;
    values[kSizingCellKind] = fontCells ? kFontCells : kPixelCells;
    Put(values, kSizingWidthDivision, DivisionName(panel.properties.cellWidthDivision));
    Put(values, kSizingHeightDivision, DivisionName(panel.properties.cellHeightDivision));
    const bool hasTotal = panel.geometry.totalWidth != 0;
    const bool inInches = panel.properties.options.has(PanelOption::SizeInHundredthsOfInch);
    values[kSizingTotalKind] = !hasTotal ? kNoTotal : inInches ? kTotalInInches : kTotalInCells;
    ShowCellKind(dialog, fontCells);
    ShowTotals(dialog, hasTotal);
    constexpr runtime::FontId kLastOwnFont = -2;
    if (panel.geometry.fontId >= kLastOwnFont) dialog.states()[kFontCellsState] = kGreyedState;
    dialog.keepShown();
}

/// The cell size of pixel cells, put aside while font cells show the font's: choosing pixel cells again
/// shows it as it was typed or stored.
class PixelCellDigits {
public:
    explicit PixelCellDigits(const OptionDialog& dialog)
        : fontCells_(dialog.shown()[kSizingCellKind] == kFontCells), digits_(digitsOf(dialog.shown())) {}

    void chooseFontCells(OptionDialog& dialog) {
        if (!fontCells_) digits_ = digitsOf(dialog.values());
        fontCells_ = true;
        ChooseFontCells(dialog);
    }

    void choosePixelCells(OptionDialog& dialog) {
        if (fontCells_) Put(dialog.values(), kSizingCellWidth, digits_);
        fontCells_ = false;
        ShowCellKind(dialog, false);
    }

private:
    static constexpr std::size_t kLength = kSizingCellHeight + 2 - kSizingCellWidth;
    static std::string digitsOf(std::span<const char> values) {
        return {values.data() + kSizingCellWidth, kLength};
    }

    bool fontCells_;
    std::string digits_;
};

void OnSizingSelection(OptionDialog& dialog, PixelCellDigits& pixelCells, runtime::FieldId field) {
    switch (field) {
        case kPixelCellsField: pixelCells.choosePixelCells(dialog); break;
        case kFontCellsField: pixelCells.chooseFontCells(dialog); break;
        case kTotalInCellsField:
        case kTotalInInchesField: ShowTotals(dialog, true); break;
        case kNoTotalField: ShowTotals(dialog, false); break;
        default: break;
    }
}

struct CellGeometry {
    std::int16_t width;
    std::int16_t height;
    runtime::CellUnits units;
    std::uint8_t widthDivision;
    std::uint8_t heightDivision;

    friend bool operator==(const CellGeometry&, const CellGeometry&) = default;
};

CellGeometry CellGeometryOf(const PanelBlock& panel, const PanelSettings& settings) {
    return {settings.cellWidth, settings.cellHeight, panel.properties.cellUnits,
            panel.properties.cellWidthDivision, panel.properties.cellHeightDivision};
}

/// The answers as typed, beside those that were shown.
class SizingAnswers {
public:
    SizingAnswers(std::span<const char> values, std::span<const char> shown)
        : values_(values), shown_(shown) {}

    bool changed(std::size_t at, std::size_t width) const {
        return text(values_, at, width) != text(shown_, at, width);
    }
    char letter(std::size_t at) const { return values_[at]; }
    /// The number typed, or `stored` when the user left the answer as it was shown.
    std::int16_t number(std::size_t at, std::size_t width, std::int16_t stored) const {
        return changed(at, width) ? runtime::ParseNumber(text(values_, at, width)) : stored;
    }
    /// The division named, or `stored` when left as shown.
    std::uint8_t division(std::size_t at, std::uint8_t stored) const {
        return changed(at, kDivisionNameLength) ? DivisionOf(text(values_, at, kDivisionNameLength)) : stored;
    }

private:
    static std::string_view text(std::span<const char> area, std::size_t at, std::size_t width) {
        return {area.data() + at, width};
    }

    std::span<const char> values_;
    std::span<const char> shown_;
};

/// The answers, as the panel and its kept values take them. An answer left as shown keeps what is stored,
/// even where the dialog shows less of it. Font cells are as large as the divisions make them, whatever the
/// cell size shows, as the runtime measures them.
void StoreCells(const SizingAnswers& answers, PanelBlock& panel, PanelSettings& settings) {
    runtime::PanelProperties& properties = panel.properties;
    const bool kindChanged = answers.changed(kSizingCellKind, 1);
    const bool fontCells = answers.letter(kSizingCellKind) == kFontCells;
    if (fontCells) {
        if (kindChanged) properties.cellUnits = static_cast<runtime::CellUnits>(-panel.geometry.fontId);
        properties.cellWidthDivision = answers.division(kSizingWidthDivision, properties.cellWidthDivision);
        properties.cellHeightDivision =
            answers.division(kSizingHeightDivision, properties.cellHeightDivision);
    } else if (kindChanged) {
        properties.cellUnits = runtime::CellUnits::Pixels;
        properties.cellWidthDivision = 0;
        properties.cellHeightDivision = 0;
    }
    const bool divisionsChanged = answers.changed(kSizingWidthDivision, kDivisionNameLength) ||
                                  answers.changed(kSizingHeightDivision, kDivisionNameLength);
    CellSize cell{settings.cellWidth, settings.cellHeight};
    if (fontCells && (kindChanged || divisionsChanged)) {
        cell = {DividedCellWidth(properties.cellWidthDivision),
                DividedCellHeight(properties.cellHeightDivision)};
    } else if (!fontCells) {
        cell = CellOrDefault({answers.number(kSizingCellWidth, 2, settings.cellWidth),
                              answers.number(kSizingCellHeight, 2, settings.cellHeight)});
    }
    settings.cellWidth = cell.width;
    settings.cellHeight = cell.height;
}

void StoreTotals(const SizingAnswers& answers, PanelBlock& panel) {
    runtime::PanelGeometry& geometry = panel.geometry;
    std::int16_t totalWidth = answers.number(kSizingTotalWidth, 4, geometry.totalWidth);
    std::int16_t totalHeight = answers.number(kSizingTotalHeight, 4, geometry.totalHeight);
    const char kind = answers.letter(kSizingTotalKind);
    if (totalWidth == 0 || totalHeight == 0 || kind == kNoTotal) totalWidth = totalHeight = 0;
    geometry.totalWidth = totalWidth;
    geometry.totalHeight = totalHeight;
    if (answers.changed(kSizingTotalKind, 1))
        panel.properties.options.set(PanelOption::SizeInHundredthsOfInch, kind == kTotalInInches);
}

constexpr int kDefaultVirtualWidth = 1280;
constexpr int kDefaultVirtualHeight = 960;

/// Brings the changed cells to the panel.
void ApplyNewCells(PanelBlock& panel, PanelSettings& settings, const CellGeometry& before,
                   WindowBlock& window) {
    window.definition.cellUnits = panel.properties.cellUnits;
    window.definition.cellWidthDivision = panel.properties.cellWidthDivision;
    window.definition.cellHeightDivision = panel.properties.cellHeightDivision;
    Issue(FunctionCode::SetWindowDef, window);
    const CellRatio ratio({before.width, before.height}, {settings.cellWidth, settings.cellHeight});
    settings.width = ratio.across(settings.width);
    settings.height = ratio.down(settings.height);
    panel.geometry.cellWidth = settings.cellWidth;
    panel.geometry.cellHeight = settings.cellHeight;
    RescalePanelObjects();
}

}  // namespace

bool EditSizingOptions() {
    EditorState& editor = Editor();
    RedisplayWorkPanel();
    FetchPanelDefinition();
    PanelBlock& panel = editor.panel;
    PanelSettings& settings = *editor.currentSettings;
    const KeptPanel kept = KeepPanel();
    PanelSubject subject(panel, settings);
    const OptionDialogTable& table = SizingTable();
    OptionDialog dialog(table.panel, table.valueLength, table.stateLength);
    dialog.show(table.answers, subject);
    ShowSizing(dialog, panel);
    PixelCellDigits pixelCells(dialog);
    KeyCode pressed = 0;
    for (;;) {
        pressed = dialog.converse();
        if (pressed == key::kEnter || pressed == key::kEscape) break;
        if (pressed == runtime::event::kSelectionChanged)
            OnSizingSelection(dialog, pixelCells, dialog.record().ended.id);
    }
    dialog.close();
    if (pressed == key::kEscape || !dialog.changed()) return false;

    const CellGeometry before = CellGeometryOf(panel, settings);
    const std::int16_t totalsBefore[] = {panel.geometry.totalWidth, panel.geometry.totalHeight};
    const SizingAnswers answers(dialog.values(), dialog.shown());
    StoreCells(answers, panel, settings);
    StoreTotals(answers, panel);
    WindowBlock window = FetchWindow(editor.workWindow);
    window.definition.options = std::bit_cast<common::Flags<runtime::WindowOption>>(panel.properties.options);
    // The rulers of the form edition scroll along with the work window.
    window.definition.options.set(runtime::WindowOption::LinkedScrolling);
    const bool hasTotal = panel.geometry.totalWidth != 0;
    const CellSize cell = CellOrDefault({window.state.cellWidth, window.state.cellHeight});
    window.state.virtualWidth =
        hasTotal ? panel.geometry.totalWidth : static_cast<std::int16_t>(kDefaultVirtualWidth / cell.width);
    window.state.virtualHeight = hasTotal ? panel.geometry.totalHeight
                                          : static_cast<std::int16_t>(kDefaultVirtualHeight / cell.height);
    const bool ignoresCells = panel.properties.flags.has(runtime::PanelFlag::IgnoreCellSize) &&
                              runtime::display::GetDisplayKind() == runtime::display::DisplayKind::Windowed;
    if (CellGeometryOf(panel, settings) == before || ignoresCells) {
        const bool totalsChanged =
            totalsBefore[0] != panel.geometry.totalWidth || totalsBefore[1] != panel.geometry.totalHeight;
        if (!StorePanelHeader(kept)) return false;
        if (totalsChanged) Issue(FunctionCode::SetWindowDef, window);
        return true;
    }
    ApplyNewCells(panel, settings, before, window);
    return true;
}

}  // namespace editor
