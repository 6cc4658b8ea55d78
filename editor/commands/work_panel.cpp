/*
 * Puts the panel being edited into the work window and switches its header between two sets of
 * values: the designed ones, and working ones that enlarge the panel and give it the keys of the
 * design cursor. LoadEditedPanel fills the shared Editor().panel from the user's file or from a
 * starting definition. KeepPanelHeaderValues then copies the designed values into the current
 * settings, and ApplyWorkPanelHeader overwrites them in the panel; in the other order they would
 * be lost. ApplyDesignedPanelHeader puts them back from the settings. FitWorkWindow sizes the
 * window from the panel's cells and totals, so it needs a panel that is already loaded.
 */
#include "editor/commands/work_panel.h"

#include <algorithm>
#include <array>
#include <bit>

#include "editor/calls/runtime_calls.h"
#include "editor/commands/panel_file.h"
#include "editor/dialogs/message_box.h"
#include "editor/entry/editor_state.h"
#include "editor/objects/cell_scale.h"
#include "editor/windows/editor_windows.h"
#include "editor/windows/main_window.h"
#include "editor/windows/rulers.h"
#include "runtime/core/records/definition_block.h"

namespace editor {
namespace {

namespace key = runtime::key;
using runtime::PanelFlag;
using runtime::TextOption;

/// The working size of every edited panel, in pixels, so that all of it can be reached.
constexpr int kWorkPanelWidth = 1280;
constexpr int kWorkPanelHeight = 960;
// The same surface in cells, for a window opened before any panel is loaded: 1280 by 960 pixels
// are 160 by 60 cells of 8 by 16.
constexpr std::int16_t kWorkVirtualWidth = 160;
constexpr std::int16_t kWorkVirtualHeight = 60;

/// The cursor keys of a new panel, in the order of the functions that they serve.
constexpr std::array<KeyCode, 18> kNewPanelCursorKeys{key::kLeft,
                                                      key::kRight,
                                                      key::kUp,
                                                      key::kDown,
                                                      key::kTab,
                                                      key::kBackTab,
                                                      0,
                                                      0,
                                                      key::kDelete,
                                                      key::kBackspace,
                                                      0,
                                                      key::kInsert,
                                                      key::kHome,
                                                      key::kEnd,
                                                      key::kPageUp,
                                                      key::kPageDown,
                                                      key::kControlLeft,
                                                      key::kControlRight};
constexpr std::array<KeyCode, 2> kNewPanelControlKeys{key::kEnter, key::kEscape};

/// The working cursor keys: those that move the design cursor, and no others.
std::vector<std::int16_t> WorkCursorKeys(std::size_t count) {
    // At least 18 entries, because the fixed positions below reach index 17. A longer list keeps
    // its length, and each position not set here stays 0.
    std::vector<std::int16_t> keys(std::max<std::size_t>(count, 18), 0);
    keys[0] = key::kLeft;
    keys[1] = key::kRight;
    keys[2] = key::kUp;
    keys[3] = key::kDown;
    keys[14] = key::kPageUp;
    keys[15] = key::kPageDown;
    keys[16] = key::kHome;
    keys[17] = key::kEnd;
    return keys;
}

/// The panel's own cursor keys: as many as its list had, and more where the settings give more.
std::vector<std::int16_t> DesignedCursorKeys(const PanelSettings& settings, std::size_t count) {
    std::vector<std::int16_t> keys(std::begin(settings.cursorKeys), std::end(settings.cursorKeys));
    // The length runs to the last key that is set, and zeros before it stay, since a key's
    // position decides its function. With a count of 10 and a key at index 12, 13 entries are
    // kept, with 10 and 11 as they are.
    std::size_t used = count;
    for (std::size_t index = count; index < keys.size(); ++index) {
        if (keys[index] != 0) used = index + 1;
    }
    // A count beyond the settings array skips the loop, so the minimum cuts it to what the array
    // holds.
    keys.resize(std::min(used, keys.size()));
    return keys;
}

// The list is stored as text with two bytes to a key, so 36 bytes are 18 keys. Zero entries count
// too.
std::size_t CursorKeyCount(const PanelBlock& panel) {
    return panel.text(runtime::PanelText::CursorKeys).size() / sizeof(std::int16_t);
}

template <std::size_t Count>
std::string KeysAsText(const std::array<KeyCode, Count>& keys) {
    return runtime::WordsAsText(std::vector<std::int16_t>(keys.begin(), keys.end()));
}

std::int16_t CellWidthOf(const PanelBlock& panel) {
    return CellOrDefault({panel.geometry.cellWidth, panel.geometry.cellHeight}).width;
}

std::int16_t CellHeightOf(const PanelBlock& panel) {
    return CellOrDefault({panel.geometry.cellWidth, panel.geometry.cellHeight}).height;
}

}  // namespace

// Copies the designed header values into the current settings. Call it while the panel still holds
// them: after ApplyWorkPanelHeader it would store the working size, color and keys as if they were
// the design.
void KeepPanelHeaderValues(const PanelBlock& panel) {
    PanelSettings& settings = *Editor().currentSettings;
    settings.row = panel.geometry.row;
    settings.column = panel.geometry.column;
    settings.width = panel.geometry.width;
    settings.height = panel.geometry.height;
    settings.helpKey = panel.geometry.helpKey;
    settings.messageLength = panel.geometry.messageLength;
    settings.cellWidth = panel.geometry.cellWidth;
    settings.cellHeight = panel.geometry.cellHeight;
    settings.color = panel.properties.color;
    settings.textOptions = panel.properties.textOptions;
    // Of the panel's flags only this one is kept, as it is the only one that the working header
    // clears.
    settings.flags = {};
    if (panel.properties.flags.has(PanelFlag::DoubleClickIsNotEnter))
        settings.flags = {PanelFlag::DoubleClickIsNotEnter};
    settings.cursorShape = panel.properties.cursorShape;
    // Cleared first, so that a list shorter than the array leaves zeros behind it and not keys of
    // the panel edited before. A longer list is clipped to the array.
    std::ranges::fill(settings.cursorKeys, 0);
    const std::string_view keys = panel.text(runtime::PanelText::CursorKeys);
    common::CopyClipped(common::BytesOf(settings.cursorKeys), common::AsBytes(keys));
}

namespace {

/// The panel block as the runtime holds it after a set: texts and all.
void StorePanel(PanelBlock& panel) {
    SelectWorkWindow();
    Issue(FunctionCode::SetPanelDef, panel);
}

/// A new panel: its starting definition, with the editor's working values over it.
void BuildWorkPanel() {
    Issue(FunctionCode::UseNewPool);
    std::vector<std::string> texts(runtime::kPanelTextCount);
    texts[static_cast<std::size_t>(runtime::PanelText::CursorKeys)] = KeysAsText(kNewPanelCursorKeys);
    texts[static_cast<std::size_t>(runtime::PanelText::ControlKeys)] = KeysAsText(kNewPanelControlKeys);

    PanelBlock& panel = Editor().panel;
    // Clearing the block also leaves the total size at 0, which makes FitWorkWindow fall back to
    // the working size.
    panel = {};
    panel.properties.name = Editor().editedPanel;
    panel.geometry = {.width = 78,
                      .height = 21,
                      .row = 12,
                      .column = 4,
                      .overrideKey = key::kEscape,
                      .cellWidth = kDefaultCell.width,
                      .cellHeight = kDefaultCell.height};
    panel.properties.options = {runtime::PanelOption::Use3DEffects};
    // The texts lie end to end without separators, and only their lengths tell them apart. Unused
    // ones have length 0 and take no room, so the control keys begin right after the 36 bytes of
    // the 18 cursor keys.
    std::size_t start = 0;
    for (std::size_t index = 0; index < texts.size(); ++index) {
        panel.textLengths[index] = static_cast<std::uint16_t>(texts[index].size());
        std::ranges::copy(texts[index], panel.texts.begin() + static_cast<std::ptrdiff_t>(start));
        start += texts[index].size();
    }
    StorePanel(panel);
}

}  // namespace

// Opens the work window in the given owner at the default cell size. FitWorkWindow later replaces
// the cell, size and options with those of the panel.
void OpenWorkWindow(runtime::WindowId owner) {
    const WindowLayout& layout = EditorLayout();
    const WorkWindowCorner corner = WorkWindowCornerInOwner();
    WindowBlock window;
    window.state = {.parentId = owner,
                    .width = static_cast<std::int16_t>(layout.workWidth / kDefaultCell.width),
                    .height = static_cast<std::int16_t>(layout.workHeight / kDefaultCell.height),
                    .row = corner.row,
                    .column = corner.column,
                    .virtualWidth = kWorkVirtualWidth,
                    .virtualHeight = kWorkVirtualHeight,
                    .cellWidth = kDefaultCell.width,
                    .cellHeight = kDefaultCell.height};
    window.definition.name = names::kWorkWindow;
    window.definition.color = 0;
    window.definition.style = runtime::WindowStyle::NoBorder;
    window.definition.options = {runtime::WindowOption::Use3DEffects, runtime::WindowOption::LinkedScrolling};
    window.setTitle("No name ");
    Issue(FunctionCode::OpenWindow, window);
    // The id is read back by name, because the block passed to the open call was filled in without
    // one.
    Editor().workWindowId = FetchWindow(names::kWorkWindow).state.id;
}

// Reads the definition of the edited panel into the shared block. The block is emptied first, so
// that nothing of the previous panel remains and the name alone says which one is wanted.
void FetchPanelDefinition() {
    PanelBlock& panel = Editor().panel;
    const Name name = Editor().editedPanel;
    panel = {};
    panel.properties.name = name;
    Issue(FunctionCode::GetPanelDef, panel);
}

PanelLoading LoadEditedPanel() {
    EditorState& editor = Editor();
    SelectWorkWindow();
    const bool isToolbar = editor.workWindow == names::kToolbarWindow;
    const Name unnamed = isToolbar ? names::kWorkToolbar : names::kUnnamedPanel;
    // Failed here means that there is nothing to load: a panel with the unnamed name skips the
    // file and goes straight to a new definition, without a message.
    Result result = Result::Failed;
    if (editor.editedPanel != unnamed) {
        // Stands when the user's file cannot be opened, so that this case is reported and the name
        // dropped.
        result = Result::Refused;
        if (OpenPanelFileForWrite() == FileOpening::Open) {
            Issue(FunctionCode::UseNewPool);
            result = CallWithName(FunctionCode::LoadPanel, editor.editedPanel);
            if (result == Result::Ok || result == Result::SwappedOut) FetchPanelDefinition();
            // A menu or a damaged member is answered as a panel the file lacks; a new panel under that
            // name would be saved over it.
            else if (result == Result::Failed && UserFileHas(editor.editedPanel))
                result = Result::Refused;
        }
        // Must come before the message box below, since the editor's dialogs are found in its own
        // file.
        ReopenEditorPanelFile();
    }
    if (result != Result::Ok && result != Result::SwappedOut) {
        // Only a panel that the file does not have starts afresh under its name. Any other failure leaves
        // the new panel unnamed, so that saving it cannot overwrite the stored one.
        if (result != Result::Failed) {
            EditorMessageBox("Panel cannot be loaded", editor.editedPanel.trimmed(),
                             {.icon = BoxIcon::Exclamation});
            // Reset before BuildWorkPanel, which copies this name into the new panel.
            editor.editedPanel = unnamed;
        }
        BuildWorkPanel();
    }
    const bool loaded = result == Result::Ok || result == Result::SwappedOut;

    PanelBlock& panel = editor.panel;
    // The cell is settled before the values are kept, so the settings, the working size and the
    // stored panel all use the same one.
    panel.geometry.cellWidth = CellWidthOf(panel);
    panel.geometry.cellHeight = CellHeightOf(panel);
    KeepPanelHeaderValues(panel);
    ApplyWorkPanelHeader(panel);
    StorePanel(panel);
    return loaded ? PanelLoading::Loaded : PanelLoading::Built;
}

// Puts the kept values back over the working ones in the given block, without storing it in the
// runtime.
void ApplyDesignedPanelHeader(PanelBlock& panel) {
    const PanelSettings& settings = *Editor().currentSettings;
    panel.geometry.row = settings.row;
    panel.geometry.column = settings.column;
    panel.geometry.width = settings.width;
    panel.geometry.height = settings.height;
    panel.geometry.helpKey = settings.helpKey;
    panel.geometry.messageLength = settings.messageLength;
    panel.geometry.cellWidth = settings.cellWidth;
    panel.geometry.cellHeight = settings.cellHeight;
    panel.properties.color = settings.color;
    panel.properties.textOptions = settings.textOptions;
    // The flag is only ever set here; that it is off otherwise comes from ApplyWorkPanelHeader
    // having cleared it.
    if (settings.flags.has(PanelFlag::DoubleClickIsNotEnter))
        panel.properties.flags.set(PanelFlag::DoubleClickIsNotEnter);
    panel.properties.cursorShape = settings.cursorShape;
    panel.setText(runtime::PanelText::CursorKeys,
                  runtime::WordsAsText(DesignedCursorKeys(settings, CursorKeyCount(panel))));
}

// Gives the panel its working header. The size is the pixel surface divided by the cell, rounded
// down: cells of 10 by 20 make 128 columns and 48 rows.
void ApplyWorkPanelHeader(PanelBlock& panel) {
    panel.geometry.row = 0;
    panel.geometry.column = 0;
    panel.geometry.width = static_cast<std::int16_t>(kWorkPanelWidth / CellWidthOf(panel));
    // A toolbar is edited at its own height, in a window of that height.
    const EditorState& editor = Editor();
    // Told by which settings are current, not by the window. The height read next is the designed
    // one, provided KeepPanelHeaderValues has run for this panel.
    const bool isToolbar = editor.currentSettings == &editor.toolbarSettings;
    panel.geometry.height = isToolbar ? editor.toolbarSettings.height
                                      : static_cast<std::int16_t>(kWorkPanelHeight / CellHeightOf(panel));
    panel.properties.color = runtime::kWindowColor;
    panel.geometry.helpKey = 0;
    panel.geometry.messageLength = 0;
    panel.properties.textOptions.set(TextOption::FieldMarkers);
    panel.properties.textOptions.clear(TextOption::NoIcons);
    panel.properties.flags.clear(PanelFlag::DoubleClickIsNotEnter);
    panel.properties.cursorShape = runtime::CursorShape::Default;
    panel.setText(runtime::PanelText::CursorKeys,
                  runtime::WordsAsText(WorkCursorKeys(CursorKeyCount(panel))));
}

// Fits the work window to the loaded panel and shows it.
void FitWorkWindow() {
    const EditorState& editor = Editor();
    if (editor.workWindow != names::kWorkWindow) {
        // The toolbar's window keeps the toolbar's size.
        SelectWorkWindow();
        Issue(FunctionCode::DisplayWindow);
        return;
    }
    const PanelBlock& panel = editor.panel;
    const WindowLayout& layout = EditorLayout();
    // Starts from the window as it is, so that values not set below, such as its position, are
    // kept.
    WindowBlock window = FetchWindow(editor.workWindow);
    const std::int16_t cellWidth = CellWidthOf(panel);
    const std::int16_t cellHeight = CellHeightOf(panel);
    // Taken from the settings, because the panel's own color has been replaced by the working one.
    window.definition.color = editor.currentSettings->color;
    // The window takes the panel's options as they stand.
    window.definition.options = std::bit_cast<common::Flags<runtime::WindowOption>>(panel.properties.options);
    // Set after the assignment above, which replaces the whole set of options.
    window.definition.options.set(runtime::WindowOption::LinkedScrolling);
    window.state.cellWidth = cellWidth;
    window.state.cellHeight = cellHeight;
    window.state.width = static_cast<std::int16_t>(layout.workWidth / cellWidth);
    window.state.height = static_cast<std::int16_t>(layout.workHeight / cellHeight);
    // The total width decides for both directions: when it is 0, the total height is ignored as
    // well.
    const bool hasTotal = panel.geometry.totalWidth != 0;
    window.state.virtualWidth =
        hasTotal ? panel.geometry.totalWidth : static_cast<std::int16_t>(kWorkPanelWidth / cellWidth);
    window.state.virtualHeight =
        hasTotal ? panel.geometry.totalHeight : static_cast<std::int16_t>(kWorkPanelHeight / cellHeight);
    window.definition.cellUnits = panel.properties.cellUnits;
    window.definition.cellWidthDivision = panel.properties.cellWidthDivision;
    window.definition.cellHeightDivision = panel.properties.cellHeightDivision;
    Issue(FunctionCode::SetWindowDef, window);
    SelectWorkWindow();
    Issue(FunctionCode::DisplayWindow);
}

}  // namespace editor
