// The pickers that offer a list of entries in "$propfnt": the fonts, the colours, the menus and the
// toolbars of the user's panel file.
#include <optional>
#include <string>
#include <vector>

#include "common/padded_text.h"
#include "editor/calls/runtime_calls.h"
#include "editor/commands/panel_file.h"
#include "editor/entry/editor_state.h"
#include "editor/properties/property_list.h"
#include "editor/properties/row_store.h"
#include "editor/propertypickers/picker_frame.h"
#include "editor/propertypickers/picker_values.h"
#include "editor/propertypickers/property_pickers.h"
#include "editor/tree/panel_contents.h"
#include "editor/windows/editor_windows.h"
#include "runtime/core/records/resources.h"
#include "runtime/core/store/panel_files.h"

namespace editor {
namespace {

inline const Name kEntryListPanel{"$propfnt"};
constexpr runtime::FieldId kFirstField = 1;
constexpr std::size_t kMostEntries = 200;
constexpr int kMostIds = 255;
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

#pragma pack(push, 1)
struct FontDefinition {
    std::int16_t returnCode = 0;
    std::uint16_t lengths[4]{sizeof lengths, sizeof metrics, sizeof style, sizeof face};
    runtime::FontMetrics metrics{};
    runtime::FontStyle style{};
    std::array<char, 32> face{};
};
struct ColorDefinition {
    std::int16_t returnCode = 0;
    std::uint16_t lengths[4]{sizeof lengths, sizeof number, sizeof colors, sizeof name};
    std::int16_t number = 0;
    runtime::ColorPair colors{};
    std::array<char, 30> name{};
};
#pragma pack(pop)

std::string Padded(const std::string& text, std::size_t width) {
    std::string padded = text;
    padded.resize(std::max(width, text.size()), ' ');
    return padded;
}

EntryList ListFonts(int current) {
    EntryList list;
    for (int id = 0; id <= kMostIds; ++id) {
        FontDefinition font;
        font.metrics.id = static_cast<runtime::FontId>(id);
        if (Call(FunctionCode::GetFontDef, font) != Result::Ok) continue;
        if (id == current) list.current = list.shown.size() + 1;
        const std::string face(common::Trimmed(std::string_view(font.face.data(), font.face.size())));
        list.add(Padded(std::to_string(id), 5) + face + " " + std::to_string(font.metrics.cellWidth) + "x" +
                     std::to_string(font.metrics.cellHeight),
                 std::to_string(id));
    }
    return list;
}

EntryList ListColors(int current) {
    EntryList list;
    for (int number = 0; number <= kMostIds; ++number) {
        ColorDefinition color;
        color.number = static_cast<std::int16_t>(number);
        if (Call(FunctionCode::GetColorDef, color) != Result::Ok) continue;
        if (number == current) list.current = list.shown.size() + 1;
        list.add(Padded(std::to_string(number), 5) +
                     std::string(common::Trimmed(std::string_view(color.name.data(), color.name.size()))),
                 std::to_string(number));
    }
    return list;
}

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

/// Offers the list; a row other than the present one becomes the row's value.
void Offer(EventBlock& events, std::size_t row, ShownRow place, const EntryList& list) {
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
    if (key != runtime::key::kEnter && key != runtime::event::kSelectionChanged) return;
    const auto chosen = static_cast<std::size_t>(frame.endedOccurrence());
    if (chosen == 0 || chosen > list.shown.size() || chosen == list.current) return;
    SetChangedValue(events, row, list.values[chosen - 1]);
}

int CurrentNumber(std::size_t row) {
    const auto& cell = ShownProperties().values->rows[row].value;
    return NumberIn(common::Trimmed(std::string_view(cell.data(), cell.size())));
}

std::string CurrentName(std::size_t row) {
    const auto& cell = ShownProperties().values->rows[row].value;
    return std::string(common::Trimmed(std::string_view(cell.data(), cell.size())));
}

}  // namespace

void PickFontProperty(EventBlock& events, std::size_t row, ShownRow place) {
    SelectWorkWindow();
    const EntryList list = ListFonts(CurrentNumber(row));
    IssueWithName(FunctionCode::SelectWindow, names::kPropertyWindow);
    Offer(events, row, place, list);
}

void PickColorProperty(EventBlock& events, std::size_t row, ShownRow place) {
    SelectWorkWindow();
    const EntryList list = ListColors(CurrentNumber(row));
    IssueWithName(FunctionCode::SelectWindow, names::kPropertyWindow);
    Offer(events, row, place, list);
}

void PickPanelMenu(EventBlock& events, std::size_t row, ShownRow place) {
    Offer(events, row, place, ListMembers(CurrentName(row), false));
}

void PickPanelToolbar(EventBlock& events, std::size_t row, ShownRow place) {
    Offer(events, row, place, ListMembers(CurrentName(row), true));
}

}  // namespace editor
