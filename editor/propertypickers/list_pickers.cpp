// The pickers that offer a list of entries in "$propfnt": the fonts and the colours.
#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "common/padded_text.h"
#include "editor/calls/runtime_calls.h"
#include "editor/colours/colour_editor.h"
#include "editor/fonts/font_editor.h"
#include "editor/properties/property_list.h"
#include "editor/properties/row_store.h"
#include "editor/propertypickers/picker_frame.h"
#include "editor/propertypickers/picker_menu.h"
#include "editor/propertypickers/picker_values.h"
#include "editor/propertypickers/property_pickers.h"
#include "editor/windows/editor_windows.h"
#include "runtime/core/records/resources.h"

namespace editor {
namespace {

inline const Name kEntryListPanel{"$propfnt"};
constexpr runtime::FieldId kFirstField = 1;
/// The colours up to this number are built in.
constexpr runtime::ColorNumber kLastBuiltInColour = 10;

int CurrentNumber(std::size_t row) {
    const auto& cell = ShownProperties().values->rows[row].value;
    return NumberIn(common::Trimmed(std::string_view(cell.data(), cell.size())));
}

/// The fonts, as the font editor lists and changes them.
struct FontEntries {
    using Value = runtime::FontId;
    static std::size_t List(std::vector<Value>& ids, Value current, std::span<char> rows) {
        return ListFontRows(ids, current, rows);
    }
    /// The built-in fonts are neither changed nor deleted.
    static bool IsEditable(Value id) { return id >= 1; }
    static bool Edit(Value& id) { return EditFont(id); }
    static bool Delete(Value id) { return DeleteFontRow(id); }
    static void Preview(Value id) { PreviewFont(id); }
    static bool ShowsOverWorkWindow(PickerMenuItem item) { return item == PickerMenuItem::Preview; }
};

/// The colours, as the colour editor lists and changes them.
struct ColourEntries {
    using Value = runtime::ColorNumber;
    static std::size_t List(std::vector<Value>& numbers, Value current, std::span<char> rows) {
        return ListPanelColors(numbers, current, rows);
    }
    static bool IsEditable(Value number) { return number > kLastBuiltInColour; }
    static bool Edit(Value& number) { return EditColour(number); }
    static bool Delete(Value number) { return ConfirmDeleteColour(number); }
    static void Preview(Value number) { PreviewColour(number); }
    static bool ShowsOverWorkWindow(PickerMenuItem item) { return item != PickerMenuItem::Delete; }
};

/// The list of fonts or colours in "$propfnt", and what its pop-up menu has done to it.
template <typename Entries>
class EntryPicker {
public:
    using Value = typename Entries::Value;

    EntryPicker(EventBlock& events, ShownRow place, Value current)
        : events_(events), frame_(events, kEntryListPanel, place), current_(current) {
        FitPickerList(frame_.width(), frame_.cellWidth());
        fill();
        firstChoice_ = chosenValue(start_);
    }

    /// Converses the list until a key other than the menu's ends it. Answers the value chosen, if
    /// another than the first.
    std::optional<Value> run() {
        for (;;) {
            events_.control.mouseReporting = runtime::MouseReporting::RightButton;
            frame_.converse(kFirstField, start_);
            events_.control.mouseReporting = runtime::MouseReporting::Off;
            const runtime::KeyCode key = frame_.key();
            if (key != runtime::event::kRightClick && key != runtime::key::kF2) break;
            if (!answerMenu()) break;
        }
        frame_.close();
        const runtime::KeyCode key = frame_.key();
        if (key != runtime::key::kEnter && key != runtime::event::kSelectionChanged) return std::nullopt;
        const std::optional<Value> chosen = chosenValue(frame_.endedOccurrence());
        if (!chosen || chosen == firstChoice_) return std::nullopt;
        return chosen;
    }

private:
    void fill() {
        start_ = static_cast<std::int16_t>(Entries::List(values_, current_, AllRows()));
        RegisterPickerValues(rows_);
        SetPickerRows(static_cast<std::int16_t>(values_.size()));
    }

    static std::span<char> AllRows() { return {rows_.front().data(), sizeof rows_}; }

    std::optional<Value> chosenValue(std::int16_t occurrence) const {
        if (occurrence < 1 || static_cast<std::size_t>(occurrence) > values_.size()) return std::nullopt;
        return values_[static_cast<std::size_t>(occurrence) - 1];
    }

    /// Pops the menu up for the row under the cursor and does what it asks. False when the user left
    /// the menu for another window.
    bool answerMenu() {
        const std::int16_t occurrence = frame_.endedOccurrence();
        const std::optional<Value> entry = chosenValue(occurrence);
        const bool editable = entry && Entries::IsEditable(*entry);
        const PickerMenuItem item = ShowPickerMenu(events_, editable ? 0 : kGreyEditAndDelete);
        if (events_.record.key == runtime::event::kWindowSwitched) return false;
        start_ = occurrence;
        if (item == PickerMenuItem::None) return true;
        // A built-in entry may be previewed, though not edited or deleted.
        const bool previews = item == PickerMenuItem::Preview && entry.has_value();
        if (item != PickerMenuItem::New && !editable && !previews) return true;
        if (Entries::ShowsOverWorkWindow(item)) {
            SelectWorkWindow();
            RedisplayWorkPanel();
        }
        carryOut(item, entry.value_or(0), occurrence);
        IssueWithName(FunctionCode::SelectWindow, kEntryListPanel);
        events_.control.panelName = kEntryListPanel;
        return true;
    }

    void carryOut(PickerMenuItem item, Value entry, std::int16_t occurrence) {
        Value edited = item == PickerMenuItem::New ? 0 : entry;
        switch (item) {
            case PickerMenuItem::New:
            case PickerMenuItem::Edit:
                if (!Entries::Edit(edited)) return;
                // The new or changed entry is the one offered.
                current_ = edited;
                fill();
                return;
            case PickerMenuItem::Delete:
                if (!Entries::Delete(entry)) return;
                fill();
                // The entry that now stands in the deleted one's row is offered.
                start_ = static_cast<std::int16_t>(std::min<std::size_t>(occurrence, values_.size()));
                current_ = values_[static_cast<std::size_t>(start_) - 1];
                return;
            case PickerMenuItem::Preview: Entries::Preview(entry); return;
            case PickerMenuItem::None: return;
        }
    }

    EventBlock& events_;
    PickerFrame frame_;
    Value current_;
    std::vector<Value> values_;
    std::optional<Value> firstChoice_;
    std::int16_t start_ = 1;
    static inline EntryListValues rows_{};
};

template <typename Entries>
void OfferEntries(EventBlock& events, std::size_t row, ShownRow place) {
    using Value = typename Entries::Value;
    EntryPicker<Entries> picker(events, place, static_cast<Value>(CurrentNumber(row)));
    if (const std::optional<Value> chosen = picker.run())
        SetChangedValue(events, row, std::to_string(*chosen));
}

}  // namespace

void PickFontProperty(EventBlock& events, std::size_t row, ShownRow place) {
    OfferEntries<FontEntries>(events, row, place);
}

void PickColorProperty(EventBlock& events, std::size_t row, ShownRow place) {
    OfferEntries<ColourEntries>(events, row, place);
}

}  // namespace editor
