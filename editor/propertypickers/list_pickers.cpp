// The pickers that offer a list of entries in "$propfnt": the fonts, the colours, the menus and the
// toolbars of the user's panel file.
#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "common/padded_text.h"
#include "editor/calls/runtime_calls.h"
#include "editor/colours/colour_editor.h"
#include "editor/commands/panel_file.h"
#include "editor/entry/editor_state.h"
#include "editor/fonts/font_editor.h"
#include "editor/properties/property_list.h"
#include "editor/properties/row_store.h"
#include "editor/propertypickers/picker_frame.h"
#include "editor/propertypickers/picker_menu.h"
#include "editor/propertypickers/picker_values.h"
#include "editor/propertypickers/property_pickers.h"
#include "editor/toolbar/toolbar.h"
#include "editor/tree/panel_contents.h"
#include "editor/windows/editor_windows.h"
#include "runtime/core/records/resources.h"
#include "runtime/core/store/panel_files.h"

namespace editor {
namespace {

inline const Name kEntryListPanel{"$propfnt"};
constexpr runtime::FieldId kFirstField = 1;
constexpr std::size_t kMostEntries = 200;
/// The colours up to this number are built in.
constexpr runtime::ColorNumber kLastBuiltInColour = 10;
constexpr std::string_view kNoMenu = "No menu";
constexpr std::string_view kNewMenu = "New menu";
constexpr std::string_view kNoToolbar = "No toolbar";
constexpr std::string_view kNewToolbar = "New toolbar";
constexpr std::string_view kToolbarStem = "$tbar";

/// A list of entries, each with the value that the row takes when it is chosen.
struct EntryList {
    std::vector<std::string> shown;
    std::vector<std::string> values;
    /// The row of the present value, from 1.
    std::size_t current = 1;

    void add(std::string text, std::string value) {
        if (shown.size() == kMostEntries) return;
        shown.push_back(std::move(text));
        values.push_back(std::move(value));
    }
};

/// The members of the user's panel file that are menus (no panel, no toolbar), or toolbars.
std::vector<Name> MembersOfUserFile(bool toolbars) {
    std::vector<Name> members;
    if (OpenPanelFileForWrite() != FileOpening::Open) {
        ReopenEditorPanelFile();
        return members;
    }
    runtime::Name name(std::string_view("\0", 1));
    while (members.size() < kMostEntries) {
        const std::optional<runtime::Name> next = runtime::NextMemberName(name);
        if (!next) break;
        name = *next;
        const bool isToolbar = name.whole().starts_with(kToolbarStem);
        if (toolbars) {
            if (isToolbar) members.push_back(name);
            continue;
        }
        if (isToolbar) continue;
        const std::optional<common::ByteBuffer> data = runtime::LoadMember(name);
        if (data && !DescriptionOf(*data)) members.push_back(name);
    }
    ReopenEditorPanelFile();
    return members;
}

EntryList ListMembers(std::string_view current, bool toolbars) {
    EntryList list;
    list.add(std::string(toolbars ? kNoToolbar : kNoMenu), "");
    list.add(std::string(toolbars ? kNewToolbar : kNewMenu),
             std::string(toolbars ? names::kWorkToolbar.trimmed() : names::kFirstMenu.trimmed()));
    const Name work = toolbars ? names::kWorkToolbar : names::kFirstMenu;
    if (current == work.trimmed()) {
        list.add(std::string(work.trimmed()), std::string(work.trimmed()));
        list.current = list.shown.size();
    }
    for (const Name& member : MembersOfUserFile(toolbars)) {
        if (member == work) continue;
        list.add(std::string(member.trimmed()), std::string(member.trimmed()));
        if (member.trimmed() == current) list.current = list.shown.size();
    }
    if (current.empty()) list.current = 1;
    return list;
}

/// Offers the list; a row other than the present one becomes the row's value, and is answered.
std::optional<std::string> Offer(EventBlock& events, std::size_t row, ShownRow place, const EntryList& list) {
    PickerFrame frame(events, kEntryListPanel, place);
    FitPickerList(frame.width(), frame.cellWidth());
    static EntryListValues rows;
    for (auto& each : rows) each.fill(' ');
    for (std::size_t index = 0; index < list.shown.size(); ++index)
        common::CopyPadded(rows[index], list.shown[index]);
    RegisterPickerValues(rows);
    SetPickerRows(static_cast<std::int16_t>(list.shown.size()));
    events.control.mouseReporting = runtime::MouseReporting::RightButton;
    frame.converse(kFirstField, static_cast<std::int16_t>(list.current));
    events.control.mouseReporting = runtime::MouseReporting::Off;
    frame.close();
    const runtime::KeyCode key = frame.key();
    if (key != runtime::key::kEnter && key != runtime::event::kSelectionChanged) return std::nullopt;
    const auto chosen = static_cast<std::size_t>(frame.endedOccurrence());
    if (chosen == 0 || chosen > list.shown.size() || chosen == list.current) return std::nullopt;
    SetChangedValue(events, row, list.values[chosen - 1]);
    return list.values[chosen - 1];
}

int CurrentNumber(std::size_t row) {
    const auto& cell = ShownProperties().values->rows[row].value;
    return NumberIn(common::Trimmed(std::string_view(cell.data(), cell.size())));
}

std::string CurrentName(std::size_t row) {
    const auto& cell = ShownProperties().values->rows[row].value;
    return std::string(common::Trimmed(std::string_view(cell.data(), cell.size())));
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
        if (item != PickerMenuItem::New && !editable) return true;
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

void PickPanelMenu(EventBlock& events, std::size_t row, ShownRow place) {
    static_cast<void>(Offer(events, row, place, ListMembers(CurrentName(row), false)));
}

void PickPanelToolbar(EventBlock& events, std::size_t row, ShownRow place) {
    // The toolbar is changed at once, so that the panel is saved with the one chosen.
    if (const std::optional<std::string> chosen =
            Offer(events, row, place, ListMembers(CurrentName(row), true)))
        ChangeToolbar(Name(*chosen));
}

}  // namespace editor
