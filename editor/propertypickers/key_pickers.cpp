// The pickers of the panel's cursor keys and control keys: a key pressed in a row becomes its key.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "common/padded_text.h"
#include "editor/calls/runtime_calls.h"
#include "editor/commands/work_panel.h"
#include "editor/entry/editor_state.h"
#include "editor/options/key_names.h"
#include "editor/properties/property_list.h"
#include "editor/propertypickers/key_numbers.h"
#include "editor/propertypickers/picker_frame.h"
#include "editor/propertypickers/picker_values.h"
#include "editor/propertypickers/property_pickers.h"
#include "editor/windows/editor_windows.h"
#include "runtime/core/records/definition_block.h"

namespace editor {
namespace {

namespace key = runtime::key;
namespace event = runtime::event;

inline const Name kCursorKeysPanel{"$propcur"};
inline const Name kControlKeysPanel{"$propctr"};
constexpr runtime::FieldId kKeyField = 2;
constexpr runtime::FieldId kFirstField = 1;
constexpr std::size_t kMostControlKeys = 200;
constexpr std::size_t kCursorKeySlots = 25;
constexpr std::size_t kLongestKeyName = 12;

/// The functions of the cursor-key slots, in the order shown; slots 18 to 22 are not shown.
struct CursorKeySlot {
    std::size_t slot;
    const char* function;
};
// Rows and slots are in different orders: the 15th row is slot 23 and the 17th is slot 16. `slot`
// indexes the keys directly, so it must stay below `kCursorKeySlots`.
constexpr std::array<CursorKeySlot, 20> kShownSlots{{
    {0, "Cursor left"}, {1, "Cursor right"}, {2, "Cursor up"},     {3, "Cursor down"}, {4, "Tab"},
    {5, "Backtab"},     {6, "Tab erase"},    {7, "Backtab erase"}, {8, "Delete"},      {9, "Backspace"},
    {10, "Erase"},      {11, "Insert"},      {12, "Home"},         {13, "End"},        {23, "First field"},
    {24, "Last field"}, {16, "Scroll left"}, {17, "Scroll right"}, {14, "Scroll up"},  {15, "Scroll down"},
}};

/// A row's key as the option dialogs show it ("316 F2"); an empty row for none.
std::string ShownKeyName(runtime::KeyCode code) {
    if (code == 0) return {};
    std::array<char, kLongestKeyName> name{};
    return std::string(name.data(), FormatKeyName(code, name));
}

// The result points into the row's own text, so it has to be used before the row is written again.
std::string_view Shown(std::span<const char> text) {
    return common::Trimmed(std::string_view(text.data(), text.size()));
}

/// Every key returns at once; a key pressed goes to the row under the cursor. Enter, Esc and a switch
/// to another window end the picker, and Esc keeps what was changed.
bool TakesKey(runtime::KeyCode key) {
    return key > 0 && key != key::kEnter && key != key::kEscape;
}

bool EndsKeys(runtime::KeyCode key) {
    return key == key::kEnter || key == key::kEscape || key == event::kWindowSwitched;
}

/// The row, from 0, that the conversation ended in, within `rows`.
std::size_t RowOf(std::int16_t occurrence, std::size_t rows) {
    // Occurrences count from 1: 3 gives row 2, 0 or less gives row 0, and one past the end gives
    // the last row. `rows` must not be 0, or `rows - 1` would wrap.
    return std::min<std::size_t>(static_cast<std::size_t>(std::max<std::int16_t>(occurrence, 1)) - 1,
                                 rows - 1);
}

}  // namespace

void PickCursorKeys(EventBlock& events, std::size_t row, ShownRow place) {
    // Works on a copy, which is dropped when nothing was changed or the text is refused.
    PanelBlock panel = Editor().panel;
    ApplyDesignedPanelHeader(panel);
    // Slots that the stored text does not reach stay 0 and show blank.
    std::array<runtime::KeyCode, kCursorKeySlots> keys{};
    common::CopyClipped(common::BytesOf(keys), common::AsBytes(panel.text(runtime::PanelText::CursorKeys)));

    PickerFrame frame(events, kCursorKeysPanel, place);
    FitPickerList(frame.width(), frame.cellWidth(), PickerColumns::Two);
    // Static rows still hold the names of the last use, so both cells are blanked before they are
    // filled.
    static CursorKeyValues rows;
    for (auto& each : rows) {
        each.function.fill(' ');
        each.key.fill(' ');
    }
    for (std::size_t index = 0; index < kShownSlots.size(); ++index) {
        common::CopyPadded(rows[index].function, kShownSlots[index].function);
        common::CopyPadded(rows[index].key, ShownKeyName(keys[kShownSlots[index].slot]));
    }
    RegisterPickerValues(rows);
    SetPickerRows(static_cast<std::int16_t>(kShownSlots.size()));
    bool changed = false;
    std::int16_t occurrence = 1;
    events.control.wait = runtime::WaitMode::EveryKeyReturns;
    do {
        frame.converse(kKeyField, occurrence);
        const std::size_t at = RowOf(frame.endedOccurrence(), kShownSlots.size());
        occurrence = static_cast<std::int16_t>(at + 1);
        runtime::KeyCode& slot = keys[kShownSlots[at].slot];
        // A pressed key wins over text typed in the row. Enter and Esc fail this test, so a name
        // typed before them is still read below, ahead of the loop's end.
        if (TakesKey(frame.key())) {
            slot = frame.key();
            common::CopyPadded(rows[at].key, ShownKeyName(slot));
            changed = true;
        } else if (frame.modified()) {
            // A key named in the row.
            slot = ParseKeyCode(Shown(rows[at].key));
            changed = true;
        }
    } while (!EndsKeys(frame.key()));
    // The event block is the caller's, so the wait mode goes back before any of the returns below.
    events.control.wait = runtime::WaitMode::ForInput;
    frame.close();
    if (!changed) return;
    // All 25 slots are written, so slots 18 to 22 keep the codes they were loaded with.
    const std::string text = runtime::WordsAsText(std::vector<std::int16_t>(keys.begin(), keys.end()));
    if (!panel.setText(runtime::PanelText::CursorKeys, text)) return RefusePickedText();
    KeepPanelHeaderValues(panel);
    SetChangedValue(events, row, KeyNumbers(text));
    MarkRowStored(row, true);
}

// Holds one entry in `keys` for each row shown, the last one blank while there is room for more,
// and grows both together. Blanks are taken out only at the end, so rows keep their places while
// the list is edited.
void PickControlKeys(EventBlock& events, std::size_t row, ShownRow place) {
    std::vector<runtime::KeyCode> keys;
    const std::string_view stored = Editor().panel.text(runtime::PanelText::ControlKeys);
    // Counts whole 16-bit codes, at most 200: 410 stored bytes give 400 shown and 10 in `hidden`.
    // An odd last byte goes to `hidden` too.
    const std::size_t shownBytes =
        std::min(stored.size() / runtime::kWordSize, kMostControlKeys) * runtime::kWordSize;
    for (std::size_t offset = 0; offset < shownBytes; offset += runtime::kWordSize)
        keys.push_back(common::Load<runtime::KeyCode>(common::AsBytes(stored), offset));
    // The keys past those that the list shows follow them as they were.
    const std::string hidden(stored.substr(shownBytes));

    PickerFrame frame(events, kControlKeysPanel, place);
    FitPickerList(frame.width(), frame.cellWidth());
    static KeyOrValueRows rows;
    for (auto& each : rows) each.fill(' ');
    for (std::size_t index = 0; index < keys.size(); ++index)
        common::CopyPadded(rows[index], ShownKeyName(keys[index]));
    RegisterPickerValues(rows);
    // 3 keys give 4 rows, with the cursor on the blank fourth; 200 keys leave no room for a blank
    // one.
    std::size_t shown = std::min(keys.size() + 1, kMostControlKeys);
    keys.resize(shown, 0);
    bool changed = false;
    std::int16_t occurrence = static_cast<std::int16_t>(shown);
    events.control.wait = runtime::WaitMode::EveryKeyReturns;
    do {
        // Set on each pass, as the one before may have added a row.
        SetPickerRows(static_cast<std::int16_t>(shown));
        frame.converse(kFirstField, occurrence);
        const std::size_t at = RowOf(frame.endedOccurrence(), shown);
        occurrence = static_cast<std::int16_t>(at + 1);
        if (TakesKey(frame.key())) {
            keys[at] = frame.key();
            changed = true;
        } else if (frame.modified()) {
            keys[at] = ParseKeyCode(Shown(rows[at]));
            changed = true;
        }
        // Also rewrites a typed name in the shown form, and blanks the row when the text parsed to
        // 0.
        common::CopyPadded(rows[at], ShownKeyName(keys[at]));
        // A key in the last row makes room for another.
        if (at + 1 == shown && keys[at] != 0 && shown < kMostControlKeys) {
            keys.push_back(0);
            ++shown;
        }
    } while (!EndsKeys(frame.key()));
    events.control.wait = runtime::WaitMode::ForInput;
    frame.close();
    if (!changed) return;
    // Blank rows close up and the order stays: 316, 0, 317 become 316, 317.
    std::erase(keys, runtime::KeyCode{0});
    PanelBlock& panel = Editor().panel;
    const std::string text =
        runtime::WordsAsText(std::vector<std::int16_t>(keys.begin(), keys.end())) + hidden;
    // The text is set on a copy, so a refused one leaves the editor's panel as it was.
    PanelBlock edited = panel;
    if (!edited.setText(runtime::PanelText::ControlKeys, text)) return RefusePickedText();
    panel = edited;
    // The row gets just the first codes, as many as fit; the panel already holds the whole list.
    SetChangedValue(events, row, KeyNumbers(text));
    MarkRowStored(row, true);
}

}  // namespace editor
