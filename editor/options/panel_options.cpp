#include "editor/options/panel_options.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <optional>
#include <vector>

#include "editor/calls/runtime_calls.h"
#include "editor/commands/work_panel.h"
#include "editor/dialogs/message_box.h"
#include "editor/entry/editor_state.h"
#include "editor/objects/cell_scale.h"
#include "editor/options/key_names.h"
#include "editor/options/option_dialog.h"
#include "editor/options/option_subjects.h"
#include "editor/options/panel_option_tables.h"
#include "editor/properties/current_object.h"
#include "editor/windows/editor_windows.h"
#include "runtime/core/base/number_text.h"
#include "runtime/core/seams/display/system.h"

namespace editor {
namespace {

namespace key = runtime::key;
using runtime::KeyCode;
using runtime::PanelFlag;
using runtime::PanelOption;
using runtime::PanelText;

/// A dialog on the edited panel, over the work panel as it now stands.
struct PanelDialog {
    explicit PanelDialog(const OptionDialogTable& dialogTable)
        : table(dialogTable),
          subject(Editor().panel, *Editor().currentSettings),
          dialog(dialogTable.panel, dialogTable.valueLength, dialogTable.stateLength) {
        RedisplayWorkPanel();
        FetchPanelDefinition();
        kept = KeepPanel();
        dialog.show(table.answers, subject);
    }

    char& answer(std::size_t at) { return dialog.values()[at]; }
    bool changed(std::size_t row) const {
        return AnswerChanged(table.answers[row], const_cast<OptionDialog&>(dialog).values(), dialog.shown());
    }

    const OptionDialogTable& table;
    PanelSubject subject;
    OptionDialog dialog;
    /// The panel as the dialog found it: what a change is measured against, and what a change that the
    /// panel has no room for leaves.
    KeptPanel kept{};
};

/// The answers that fit are stored; a text that the panel's block has no room for, or a number beyond what
/// its attribute holds, is not, and the user is told.
void StoreChangedAnswers(PanelDialog& panel) {
    panel.dialog.store(panel.table.answers, panel.subject, "Panel options", "The texts do not fit the panel");
}

/// The texts of the header, as long as their words say: a get call leaves the length of them all at the
/// room for them, a set call at what they take, which tells nothing of them.
std::string_view TextsOf(const PanelBlock& header) {
    std::size_t total = 0;
    for (const std::uint16_t each : header.textLengths) total += each;
    return {header.texts.data(), std::min(total, header.texts.size())};
}

/// Whether the block and the panel's own values say what they said when the dialog found them.
bool IsAsKept(const KeptPanel& kept) {
    const PanelBlock& header = Editor().panel;
    return std::ranges::equal(common::BytesOf(header.textLengths),
                              common::BytesOf(kept.header.textLengths)) &&
           std::ranges::equal(common::BytesOf(header.geometry), common::BytesOf(kept.header.geometry)) &&
           std::ranges::equal(common::BytesOf(header.properties), common::BytesOf(kept.header.properties)) &&
           TextsOf(header) == TextsOf(kept.header) &&
           std::ranges::equal(common::BytesOf(*Editor().currentSettings), common::BytesOf(kept.settings));
}

}  // namespace

KeptPanel KeepPanel() {
    return {Editor().panel, *Editor().currentSettings};
}

bool StorePanelHeader(const KeptPanel& kept) {
    if (IsAsKept(kept)) return false;
    EditorState& editor = Editor();
    SelectWorkWindow();
    if (Call(FunctionCode::SetPanelDef, editor.panel) == Result::Ok) {
        editor.modified = true;
        return true;
    }
    // The runtime keeps the header that it has: the block is fetched again and the panel's own values are
    // put back, so that the editor holds what the runtime does.
    *editor.currentSettings = kept.settings;
    FetchPanelDefinition();
    EditorMessageBox("The change does not fit the panel", "Options", {.icon = BoxIcon::Exclamation});
    return false;
}

namespace {

bool StorePanelHeader(const PanelDialog& panel) {
    return StorePanelHeader(panel.kept);
}

/// F2 and F3 on a colour or font answer leave the value as it is, and show 'y' when there is one.
/// Converses until Enter or Esc; F2 and F3 act on the answers of these rows, when given.
KeyCode ConverseUntilEnd(PanelDialog& panel, std::optional<std::size_t> f2Row = std::nullopt,
                         std::optional<std::size_t> f3Row = std::nullopt) {
    return panel.dialog.converseUntilEnd(panel.table.answers, panel.subject, f2Row, f3Row);
}

/// Whether the dialog ended with answers to store: not with Esc, and not left as it was shown.
bool IsAccepted(const PanelDialog& panel, KeyCode pressed) {
    return pressed != key::kEscape && panel.dialog.changed();
}

/// The plain dialogs: their answers are stored as they are, and the panel with them.
bool RunPlainDialog(const OptionDialogTable& table, bool loops) {
    PanelDialog panel(table);
    const KeyCode pressed = loops ? ConverseUntilEnd(panel) : panel.dialog.converse();
    panel.dialog.close();
    if (!IsAccepted(panel, pressed)) return false;
    StoreChangedAnswers(panel);
    return StorePanelHeader(panel);
}

/// The work window's record, whose cell size is the one that the panel's objects now have.
WindowBlock WorkWindow() {
    return FetchWindow(Editor().workWindow);
}

/// The appearance answers stored: the window takes the 3-D look and the colour; a new font or "More
/// options" bring the cells of a stock font and the objects to them, and otherwise a change of the
/// "Miscellaneous" bits shows.
bool ApplyAppearance(const PanelDialog& dialog, const runtime::FontId fontBefore, std::uint8_t optionsBefore,
                     bool miscellaneousChanged) {
    EditorState& editor = Editor();
    PanelBlock& panel = editor.panel;
    WindowBlock window = WorkWindow();
    window.definition.options.set(runtime::WindowOption::Use3DEffects,
                                  panel.properties.options.has(PanelOption::Use3DEffects));
    const bool fontChanged = panel.geometry.fontId != fontBefore;
    const bool optionsChanged = std::bit_cast<std::uint8_t>(panel.properties.options) != optionsBefore;
    if (!fontChanged && !optionsChanged) {
        if (!StorePanelHeader(dialog)) return false;
        if (window.definition.color != editor.currentSettings->color) {
            window.definition.color = editor.currentSettings->color;
            Issue(FunctionCode::SetWindowDef, window);
        } else if (miscellaneousChanged) {
            Issue(FunctionCode::DisplayWindow);
        }
        return true;
    }
    constexpr runtime::FontId kFirstStockFont = -3;
    panel.properties.cellUnits = static_cast<runtime::CellUnits>(
        panel.geometry.fontId <= kFirstStockFont ? -panel.geometry.fontId : 0);
    // The texts are stored before the objects are brought to the new cells, which then grow the header no
    // more: a panel without room for them keeps its cells too.
    if (!StorePanelHeader(dialog)) return false;
    window.definition.cellUnits = panel.properties.cellUnits;
    window.definition.color = editor.currentSettings->color;
    Issue(FunctionCode::SetWindowDef, window);
    RescalePanelObjects();
    return true;
}

}  // namespace

bool EditAppearanceOptions() {
    constexpr std::size_t kTitleRow = 0, kColorRow = 3, kFontRow = 4, kMiscellaneousRows[] = {5, 6};
    PanelDialog panel(AppearanceTable());
    const KeyCode pressed = ConverseUntilEnd(panel, kColorRow, kFontRow);
    panel.dialog.close();
    if (!IsAccepted(panel, pressed)) return false;
    PanelBlock& block = Editor().panel;
    const runtime::FontId fontBefore = block.geometry.fontId;
    const auto optionsBefore = std::bit_cast<std::uint8_t>(block.properties.options);
    const bool titleChanged = panel.changed(kTitleRow);
    const bool miscellaneousChanged =
        std::ranges::any_of(kMiscellaneousRows, [&](std::size_t row) { return panel.changed(row); });
    StoreChangedAnswers(panel);
    if (titleChanged) block.geometry.titleRows = block.text(PanelText::Title).empty() ? 0 : -1;
    return ApplyAppearance(panel, fontBefore, optionsBefore, miscellaneousChanged);
}

bool EditPanelInputOptions() {
    constexpr std::size_t kCurrentColorRow = 0;
    PanelDialog panel(PanelInputTable());
    const KeyCode pressed = ConverseUntilEnd(panel, kCurrentColorRow);
    panel.dialog.close();
    if (!IsAccepted(panel, pressed)) return false;
    StoreChangedAnswers(panel);
    return StorePanelHeader(panel);
}

bool EditNumericOptions() {
    return RunPlainDialog(NumericTable(), false);
}

bool EditCursorControlOptions() {
    return RunPlainDialog(CursorControlTable(), false);
}

bool EditPanelDataOptions() {
    return RunPlainDialog(PanelDataTable(), false);
}

bool EditPanelSupportOptions() {
    constexpr runtime::FieldId kHelpKeyField = 1;
    constexpr std::size_t kMessageColorRow = 4;
    PanelDialog panel(PanelSupportTable());
    KeyCode pressed = 0;
    for (;;) {
        pressed = panel.dialog.converse();
        if (pressed == key::kEnter || pressed == key::kEscape) break;
        if (pressed == key::kF3)
            panel.dialog.showGivenAnswer(panel.table.answers[kMessageColorRow], panel.subject);
        const std::optional<runtime::FieldPlace> field = panel.dialog.keyField();
        if (pressed == key::kF2 && field && field->id == kHelpKeyField) {
            CaptureKeyCode(panel.table.panel, kHelpKeyField, panel.dialog.values(),
                           panel.table.answers[0].at);
            panel.dialog.startIn(kHelpKeyField);
        }
    }
    panel.dialog.close();
    if (!IsAccepted(panel, pressed)) return false;
    StoreChangedAnswers(panel);
    return StorePanelHeader(panel);
}

namespace {

std::vector<KeyCode> ControlKeysOf(const PanelBlock& panel) {
    const std::string_view text = panel.text(PanelText::ControlKeys);
    std::vector<KeyCode> keys(text.size() / sizeof(KeyCode));
    std::memcpy(keys.data(), text.data(), keys.size() * sizeof(KeyCode));
    return keys;
}

void ShowControlKeys(std::span<char> values, std::span<const KeyCode> keys) {
    for (std::size_t row = 0; row < kControlKeyRows && row < keys.size(); ++row) {
        const std::span<char> place = values.subspan(row * kControlKeyRowLength, kControlKeyRowLength);
        const KeyCode code = keys[row];
        common::CopyPadded(place.first(3), runtime::FormatNumber(code < 0 ? -code : code, 3));
        place[3] = code < 0 ? kNegatedMark : ' ';
    }
}

/// The codes of the rows in their order: a row left as shown keeps its stored code, and the keys beyond
/// those that the dialog shows stay behind them.
std::vector<KeyCode> TypedControlKeys(std::span<const char> values, std::span<const char> shown,
                                      std::span<const KeyCode> stored) {
    std::vector<KeyCode> keys;
    for (std::size_t row = 0; row < kControlKeyRows; ++row) {
        const std::size_t at = row * kControlKeyRowLength;
        const std::string_view typed(values.data() + at, kControlKeyRowLength);
        if (static_cast<unsigned char>(typed.front()) <= ' ') continue;
        const bool untouched = typed == std::string_view(shown.data() + at, kControlKeyRowLength);
        if (untouched && row < stored.size()) {
            keys.push_back(stored[row]);
            continue;
        }
        // Digits left as shown keep the stored code, also one of more digits than the dialog shows; only
        // its mark may have changed.
        const bool digitsAsShown =
            typed.substr(0, kControlKeyDigits) == std::string_view(shown.data() + at, kControlKeyDigits);
        const KeyCode code = digitsAsShown && row < stored.size()
                                 ? static_cast<KeyCode>(stored[row] < 0 ? -stored[row] : stored[row])
                                 : runtime::ParseNumber(typed.substr(0, kControlKeyDigits));
        if (code != 0) keys.push_back(typed[3] == kNegatedMark ? static_cast<KeyCode>(-code) : code);
    }
    for (std::size_t row = kControlKeyRows; row < stored.size(); ++row) keys.push_back(stored[row]);
    return keys;
}

/// F3 marks the row's key as taking no input, or takes the mark away again.
void ToggleControlKeyMark(std::span<char> values, std::size_t row) {
    if (row >= kControlKeyRows) return;
    const std::span<char> place = values.subspan(row * kControlKeyRowLength, kControlKeyRowLength);
    const bool empty = static_cast<unsigned char>(place.front()) <= ' ';
    place[3] = empty || place[3] == kNegatedMark ? ' ' : kNegatedMark;
}

/// The control keys: F2 and F3 act on the row of the table that they were pressed in, and on none when they
/// were pressed on a button.
KeyCode ConverseControlKeys(PanelDialog& panel) {
    constexpr runtime::FieldId kKeyCodeField = 1;
    for (;;) {
        const KeyCode pressed = panel.dialog.converse();
        if (pressed == key::kEnter || pressed == key::kEscape) return pressed;
        // The row of the table, counted from 1 however far it is scrolled.
        const std::optional<runtime::FieldPlace> field = panel.dialog.keyField();
        if (!field || field->occurrence < 1) continue;
        const std::int16_t tableRow = field->occurrence;
        const auto row = static_cast<std::size_t>(tableRow - 1);
        if (pressed == key::kF2) {
            CaptureKeyCode(panel.table.panel, static_cast<runtime::FieldId>(-kKeyCodeField),
                           panel.dialog.values(), row * kControlKeyRowLength, tableRow);
        }
        if (pressed == key::kF3) ToggleControlKeyMark(panel.dialog.values(), row);
        const bool marked = pressed == key::kF2 || pressed == key::kF3;
        panel.dialog.startIn(field->id, marked ? tableRow : std::int16_t{0});
    }
}

}  // namespace

bool EditControlKeys() {
    PanelDialog panel(ControlKeysTable());
    const std::vector<KeyCode> stored = ControlKeysOf(Editor().panel);
    ShowControlKeys(panel.dialog.values(), stored);
    panel.dialog.keepShown();
    const KeyCode pressed = ConverseControlKeys(panel);
    panel.dialog.close();
    if (!IsAccepted(panel, pressed)) return false;
    const std::vector<KeyCode> keys = TypedControlKeys(panel.dialog.values(), panel.dialog.shown(), stored);
    const std::string_view text(reinterpret_cast<const char*>(keys.data()), keys.size() * sizeof(KeyCode));
    if (!Editor().panel.setText(PanelText::ControlKeys, text)) {
        EditorMessageBox("The keys do not fit the panel", "Control keys", {.icon = BoxIcon::Exclamation});
        return false;
    }
    return StorePanelHeader(panel);
}

bool EditCursorKeys() {
    constexpr std::size_t kDigits = 3;
    PanelDialog panel(CursorKeysTable());
    KeyCode pressed = 0;
    for (;;) {
        pressed = panel.dialog.converse();
        if (pressed == key::kEnter || pressed == key::kEscape) break;
        const runtime::FieldId field = panel.dialog.keyField().value_or(runtime::FieldPlace{}).id;
        if (pressed == key::kF2 && field >= 1 &&
            static_cast<std::size_t>(field) <= panel.table.answers.size()) {
            CaptureKeyCode(panel.table.panel, field, panel.dialog.values(),
                           static_cast<std::size_t>(field - 1) * kDigits);
            panel.dialog.startIn(field);
        }
    }
    panel.dialog.close();
    if (!IsAccepted(panel, pressed)) return false;
    StoreChangedAnswers(panel);
    return StorePanelHeader(panel);
}

bool EditTextOptions() {
    constexpr std::size_t kIgnoreCellSizeRow = 10;
    PanelDialog panel(TextOptionsTable());
    const KeyCode pressed = ConverseUntilEnd(panel);
    panel.dialog.close();
    if (!IsAccepted(panel, pressed)) return false;
    const bool cellsChange = panel.changed(kIgnoreCellSizeRow) &&
                             runtime::display::GetDisplayKind() == runtime::display::DisplayKind::Windowed;
    StoreChangedAnswers(panel);
    if (!cellsChange) return StorePanelHeader(panel);
    PanelBlock& block = Editor().panel;
    const PanelSettings& settings = *Editor().currentSettings;
    const bool ignoresCells = block.properties.flags.has(PanelFlag::IgnoreCellSize);
    block.geometry.cellWidth = ignoresCells ? kDefaultCell.width : settings.cellWidth;
    block.geometry.cellHeight = ignoresCells ? kDefaultCell.height : settings.cellHeight;
    RescalePanelObjects();
    return true;
}

bool EditToolbarOptions() {
    constexpr std::size_t kColorRow = 0, kFontRow = 1;
    PanelDialog panel(ToolbarOptionsTable());
    const KeyCode pressed = ConverseUntilEnd(panel, kColorRow, kFontRow);
    panel.dialog.close();
    if (!IsAccepted(panel, pressed)) return false;
    EditorState& editor = Editor();
    const runtime::FontId fontBefore = editor.panel.geometry.fontId;
    StoreChangedAnswers(panel);
    WindowBlock window = WorkWindow();
    const bool colorDiffers = window.definition.color != editor.currentSettings->color;
    window.definition.color = editor.currentSettings->color;
    if (editor.panel.geometry.fontId != fontBefore) {
        // The objects are brought to the cells that the new font gives.
        Issue(FunctionCode::SetWindowDef, window);
        RescalePanelObjects();
        return true;
    }
    if (!StorePanelHeader(panel)) return false;
    if (colorDiffers) Issue(FunctionCode::SetWindowDef, window);
    return true;
}

}  // namespace editor
