#include "editor/properties/property_list.h"

#include <cstdio>
#include <memory>
#include <string>

#include "editor/calls/runtime_calls.h"
#include "editor/commands/work_panel.h"
#include "editor/entry/caller_lists.h"
#include "editor/entry/editor_state.h"
#include "editor/properties/property_tables.h"
#include "editor/windows/editor_windows.h"

namespace editor {
namespace {

constexpr char kProtected = 'p';
constexpr std::size_t kLastNumberColumn = 28;

struct PropertyList {
    /// Registered with the properties panel on the first build; they never move.
    std::unique_ptr<PropertyListArea> values;
    std::unique_ptr<PropertyStateArea> states;
    std::size_t rowCount = 0;
};

PropertyList& List() {
    static PropertyList list;
    return list;
}

/// The parts of an object's definition block, as the runtime's get calls leave them.
struct ObjectParts {
    common::ConstBytes numbers;
    common::ConstBytes letters;
    /// In the order of the items; an item that the block lacks is empty.
    std::vector<std::string_view> texts;
};

ObjectParts PartsOf(const PanelBlock& panel) {
    ObjectParts parts{common::BytesOf(panel.geometry), common::BytesOf(panel.properties), {}};
    for (std::size_t index = 0; index < runtime::kPanelTextCount; ++index)
        parts.texts.push_back(panel.text(static_cast<runtime::PanelText>(index)));
    return parts;
}

std::string HexLiteral(std::uint8_t byte) {
    std::array<char, 8> text{};
    std::snprintf(text.data(), text.size(), "x\"%02x\"", byte);
    return text.data();
}

std::string NumberList(std::string_view item) {
    std::string shown;
    for (std::size_t offset = 0; offset + 2 <= item.size() && shown.size() < kLastNumberColumn; offset += 2)
        shown += std::to_string(common::Load<std::int16_t>(common::AsBytes(item), offset)) + ' ';
    return shown;
}

std::string TextValue(const PropertyDescriptor& row, const ObjectParts& parts) {
    const auto index = static_cast<std::size_t>(row.textIndex());
    const std::string_view item = index < parts.texts.size() ? parts.texts[index] : std::string_view();
    switch (row.presentation) {
        case Presentation::NumberList: return NumberList(item);
        case Presentation::FileName: return "";
        default: return item.empty() || item.front() == '\0' ? "" : std::string(item);
    }
}

std::string LetterValue(const PropertyDescriptor& row, const ObjectParts& parts) {
    const common::ConstBytes bytes = common::Slice(parts.letters, static_cast<std::size_t>(row.place),
                                                   static_cast<std::size_t>(row.width));
    if (bytes.empty()) return "";
    const std::uint8_t first = bytes.front();
    switch (row.presentation) {
        case Presentation::Letters:
        case Presentation::LettersOrDefault:
        case Presentation::LettersOrYes:
            if (first != 0) return std::string(common::AsText(bytes));
            if (row.presentation == Presentation::LettersOrDefault) return "Default";
            if (row.presentation == Presentation::LettersOrYes) return "Yes";
            return row.width == 1 ? "No" : "";
        case Presentation::Character:
            return first >= ' ' ? std::string(1, static_cast<char>(first)) : HexLiteral(first);
        case Presentation::ByteNumber:
        case Presentation::Color: return std::to_string(first);
        case Presentation::BitFlags: return HexLiteral(first);
        default: return "";
    }
}

std::string ValueOf(const PropertyDescriptor& row, const ObjectParts& parts) {
    if (row.isHeading()) return row.label;
    if (row.isNumber()) {
        return std::to_string(common::Load<std::int16_t>(parts.numbers, static_cast<std::size_t>(row.place)));
    }
    return row.isText() ? TextValue(row, parts) : LetterValue(row, parts);
}

void RegisterAreas() {
    PropertyList& list = List();
    if (list.values) return;
    list.values = std::make_unique<PropertyListArea>();
    list.states = std::make_unique<PropertyStateArea>();
    // These answer in no word of the areas, whose first bytes are the list's own.
    static_cast<void>(runtime::CallFunctionQuiet(FunctionCode::SetValueArea, list.values.get()));
    static_cast<void>(runtime::CallFunctionQuiet(FunctionCode::SetStateArea, list.states.get()));
}

/// The list shows as many rows as it has.
void SetListLength(std::size_t rows) {
    RepeatGroupBlock group(1);
    if (Call(FunctionCode::GetRepeatGroupDef, group) != Result::Ok) return;
    group.layout.rows = static_cast<std::int16_t>(rows);
    Issue(FunctionCode::SetRepeatGroupDef, group);
}

void Fill(std::span<const PropertyDescriptor> table, const ObjectParts& parts, bool unnamed) {
    PropertyList& list = List();
    std::ranges::fill(common::AsChars(common::BytesOf(*list.values)), ' ');
    *list.states = {};
    std::size_t row = 0;
    for (const PropertyDescriptor& descriptor : table) {
        if (row == PropertyListArea::kRows) break;
        PropertyListArea::RowValues& shown = list.values->rows[row];
        const bool isUnnamedName = unnamed && std::string_view(descriptor.label) == "Name";
        common::CopyPadded(shown.label, descriptor.isHeading() ? "Object type"
                                        : isUnnamedName        ? "No name"
                                                               : descriptor.label);
        common::CopyPadded(shown.value, isUnnamedName ? "" : ValueOf(descriptor, parts));
        if (descriptor.flags.has(PropertyFlag::ReadOnly)) list.states->rows[row].value = kProtected;
        ++row;
    }
    list.rowCount = row;
    SetListLength(row);
}

}  // namespace

void ListPanelProperties(const PanelBlock& panel) {
    RegisterAreas();
    // The list shows what the user designed, not the working values of the work window.
    PanelBlock designed = panel;
    ApplyDesignedPanelHeader(designed);
    Fill(PanelProperties(), PartsOf(designed), designed.properties.name == names::kUnnamedPanel);
}

void RefreshPropertyList() {
    if (QueueObjectChangeEvent()) return;
    IssueWithName(FunctionCode::SelectWindow, names::kPropertyWindow);
    ListPanelProperties(Editor().panel);
    Issue(FunctionCode::DisplayWindow);
    SelectWorkWindow();
}

void FreePropertyList() {
    List() = {};
}

}  // namespace editor
