#include "editor/hooks/property_hooks.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "editor/commands/work_panel.h"
#include "editor/entry/editor_state.h"
#include "editor/properties/current_object.h"
#include "editor/properties/object_blocks.h"
#include "editor/properties/property_list.h"
#include "editor/properties/property_window.h"
#include "runtime/core/base/number_text.h"
#include "runtime/core/properties/property_access.h"
#include "runtime/core/records/current.h"
#include "runtime/core/records/record_copy.h"
#include "runtime/core/store/panels/panel_store.h"

namespace editor {
namespace {

using runtime::PropertyFormat;
using runtime::PropertyObject;
using runtime::PropertyPart;
using runtime::hooks::PropertyVerdict;

constexpr std::size_t kCellWidth = sizeof(PropertyListArea::RowValues::value);

/// While the designed panel itself is in the work window, which is current.
bool IsDesignedPanelCurrent() {
    const EditorState& editor = Editor();
    const runtime::Panel panel = runtime::CurrentPanel();
    return editor.running && editor.editedPanel == editor.designedPanel && panel &&
           panel.name() == editor.designedPanel && runtime::CurrentWindow().id() == editor.workWindowId;
}

/// Whether the property list shows the object that the program names.
bool IsShown(PropertyObject object, const runtime::PropertyItem& item, std::int16_t shownCode) {
    const ObjectChoice& current = CurrentObject();
    switch (object) {
        case PropertyObject::PanelRecord: return shownCode == kPanelObject;
        case PropertyObject::FieldRecord: {
            const runtime::Field field = runtime::FieldOf(item);
            return shownCode > 0 && field && field.id() == shownCode;
        }
        case PropertyObject::StaticRecord:
            return shownCode == kStaticObject && current.staticRow == item.row &&
                   current.staticColumn == item.column;
        case PropertyObject::GroupRecord: return shownCode == kGroupObject && current.groupId == item.id;
        case PropertyObject::RepeatGroupRecord:
            return shownCode == kRepeatGroupObject && current.groupId == item.id;
        default: return false;
    }
}

/// The first row of the list whose value lives where the descriptor points.
std::optional<std::size_t> RowFor(const PropertyRowsShown& shown,
                                  const runtime::PropertyDescriptor& descriptor, std::size_t offset) {
    const std::size_t rows = std::min(shown.tableRows, shown.table.size());
    for (std::size_t row = 0; row < rows; ++row) {
        const PropertyDescriptor& each = shown.table[row];
        const bool matches = (descriptor.name.part == PropertyPart::Numbers && each.isNumber() &&
                              static_cast<std::size_t>(each.place) == offset) ||
                             (descriptor.name.part == PropertyPart::Letters && each.width > 0 &&
                              static_cast<std::size_t>(each.place) == offset) ||
                             (descriptor.name.part == PropertyPart::Text && each.isText() &&
                              static_cast<std::size_t>(each.textIndex()) == descriptor.name.textIndex());
        if (matches) return row;
    }
    return std::nullopt;
}

bool IsPrintable(std::string_view text) {
    return std::ranges::all_of(text, [](char each) { return static_cast<unsigned char>(each) >= ' '; });
}

/// A letters row's text, when storing its cell gives back exactly these bytes: the text with its trailing
/// blanks cut and zero bytes after it, and no text that the row reads as the zero value.
std::optional<std::string> TextCell(const PropertyDescriptor& row, common::ConstBytes bytes) {
    const std::string_view text = common::AsText(bytes);
    const std::string_view shown = common::UpToNul(text);
    const bool zerosAfter = text.find_first_not_of('\0', shown.size()) == std::string_view::npos;
    const bool readAsZero =
        (row.presentation == Presentation::LettersOrDefault && shown.starts_with("Default")) ||
        (row.presentation == Presentation::LettersOrYes && shown.starts_with("Yes"));
    if (!zerosAfter || readAsZero || shown.size() > kCellWidth || !IsPrintable(shown) ||
        common::Trimmed(shown) != shown)
        return std::nullopt;
    return std::string(shown);
}

/// The value of a letters row as its cell shows it, or nothing when the row would store other bytes.
std::optional<std::string> LettersCell(const PropertyDescriptor& row, common::ConstBytes bytes) {
    const bool isZero = std::ranges::all_of(bytes, [](std::uint8_t each) { return each == 0; });
    const std::uint8_t first = bytes.front();
    switch (row.presentation) {
        case Presentation::LettersOrDefault: return isZero ? std::string("Default") : TextCell(row, bytes);
        case Presentation::LettersOrYes: return isZero ? std::string("Yes") : TextCell(row, bytes);
        case Presentation::Letters:
            if (isZero) return std::string(row.width == 1 ? "No" : "");
            return TextCell(row, bytes);
        case Presentation::Character:
            if (first == 0) return std::string();
            return first > ' ' ? std::string(1, static_cast<char>(first)) : runtime::FormatHexLiteral(first);
        case Presentation::ByteNumber:
        case Presentation::Color: return std::to_string(first);
        case Presentation::BitFlags: return runtime::FormatHexLiteral(first);
        default: return std::nullopt;
    }
}

/// The program's value as the row's cell would hold it, or nothing when the row cannot take it as it is.
std::optional<std::string> CellFor(const PropertyDescriptor& row,
                                   const runtime::PropertyDescriptor& descriptor, std::string_view value) {
    const std::size_t offset = runtime::ParseNumber(descriptor.offset.whole());
    const std::size_t length = runtime::ParseNumber(descriptor.length.whole());
    if (row.isNumber()) {
        std::array<std::uint8_t, sizeof(std::int16_t)> number{};
        runtime::PropertyTextToValue(value, number, PropertyFormat::Numbers);
        return std::to_string(common::Load<std::int16_t>(number));
    }
    if (row.isText()) {
        // A text is taken whole: from its start, ending where the value does.
        if (offset != 0 || descriptor.textEnd != runtime::PropertyDescriptor::kCutText ||
            !runtime::IsRaw(descriptor.format) || length > value.size())
            return std::nullopt;
        const std::string_view text = value.substr(0, length);
        const bool plain = row.presentation == Presentation::Letters ||
                           (row.presentation == Presentation::StaticText &&
                            CurrentObjectBlocks().statics.lettersAs<runtime::StaticAttributes>().type !=
                                runtime::StaticType::Line);
        if (!plain || text.size() > kCellWidth || !IsPrintable(text) || common::Trimmed(text) != text)
            return std::nullopt;
        return std::string(text);
    }
    const bool raw = runtime::IsRaw(descriptor.format);
    if (length == 0 || length != static_cast<std::size_t>(row.width) || (raw && value.size() < length))
        return std::nullopt;
    common::ByteBuffer bytes(length);
    runtime::PropertyTextToValue(raw ? value.substr(0, length) : value, bytes, descriptor.format);
    return LettersCell(row, bytes);
}

constexpr auto kCursorKeysText = static_cast<std::size_t>(runtime::PanelText::CursorKeys);

/// The cursor-key text with the value in it, grown or cut as the runtime would make it.
std::string WithValue(std::string_view text, const runtime::PropertyDescriptor& descriptor,
                      std::size_t offset, std::size_t length, std::string_view value) {
    common::ByteBuffer bytes(text.begin(), text.end());
    const bool cuts = descriptor.textEnd == runtime::PropertyDescriptor::kCutText;
    bytes.resize(cuts ? offset + length : std::max(offset + length, bytes.size()));
    runtime::PropertyTextToValue(value, common::Bytes(bytes).subspan(offset, length), descriptor.format);
    return {bytes.begin(), bytes.end()};
}

/// Puts the value into the part of the panel block that the descriptor names: the geometry, the
/// properties or the cursor-key text.
void PutHeaderValue(PanelBlock& panel, const runtime::PropertyDescriptor& descriptor, std::size_t offset,
                    std::size_t length, std::string_view value) {
    switch (descriptor.name.part) {
        case PropertyPart::Numbers:
            runtime::PropertyTextToValue(value, common::BytesOf(panel.geometry).subspan(offset, length),
                                         PropertyFormat::Numbers);
            return;
        case PropertyPart::Letters:
            runtime::PropertyTextToValue(value, common::BytesOf(panel.properties).subspan(offset, length),
                                         descriptor.format);
            return;
        default: {
            const std::string keys =
                WithValue(panel.text(runtime::PanelText::CursorKeys), descriptor, offset, length, value);
            static_cast<void>(panel.setText(runtime::PanelText::CursorKeys, keys));
        }
    }
}

/// A value of the panel's numbers, letters or cursor keys is set into its own header values, which the
/// work window does not show and which the save writes, whatever the list shows. False for what the
/// runtime sets itself: the name, by which the editor knows the panel, the other texts, and bytes beyond
/// the header's parts.
bool SetDesignedHeader(const runtime::PropertyDescriptor& descriptor, std::string_view value) {
    const PropertyPart part = descriptor.name.part;
    const bool isNumber = part == PropertyPart::Numbers;
    const bool isKeys = part == PropertyPart::Text && descriptor.name.textIndex() == kCursorKeysText;
    if (!isNumber && !isKeys && part != PropertyPart::Letters) return false;
    const PropertyFormat format = isNumber ? PropertyFormat::Numbers : descriptor.format;
    const std::size_t offset = runtime::ParseNumber(descriptor.offset.whole());
    std::size_t length = isNumber ? sizeof(std::int16_t) : runtime::ParseNumber(descriptor.length.whole());
    if (runtime::IsRaw(format)) length = std::min(length, value.size());
    if (length == 0) return false;
    if (!isKeys) {
        const std::size_t room = isNumber ? sizeof(runtime::PanelGeometry) : sizeof(runtime::PanelProperties);
        const std::size_t first = isNumber ? 0 : sizeof(runtime::Name);
        if (offset < first || offset + length > room) return false;
    }

    {
        const runtime::CurrentObjectsKeeper keeper;
        ChangeDesignedPanelHeader(
            [&](PanelBlock& panel) { PutHeaderValue(panel, descriptor, offset, length, value); });
    }
    // New cells bring the panel back into the work window anew: that one is the program's current panel.
    if (!runtime::CurrentPanel())
        runtime::SelectPanel(runtime::FindPanel(runtime::CurrentWindow(), Editor().designedPanel));
    return true;
}

std::optional<runtime::RecordCopy> designedHeader;

}  // namespace

PropertyVerdict ProgramSetsProperty(runtime::ParameterBlock block) {
    if (!IsDesignedPanelCurrent()) return PropertyVerdict::Set;
    const auto item =
        common::Load<runtime::PropertyItem>(runtime::AreaOf(block, runtime::PropertyArea::Item));
    const auto descriptor =
        common::Load<runtime::PropertyDescriptor>(runtime::AreaOf(block, runtime::PropertyArea::Descriptor));
    if (descriptor.name.object == PropertyObject::PanelRecord &&
        SetDesignedHeader(descriptor, common::AsText(runtime::AreaOf(block, runtime::PropertyArea::Value))))
        return PropertyVerdict::AppliedByEditor;
    const PropertyRowsShown& shown = ShownProperties();
    if (shown.values == nullptr) return PropertyVerdict::Set;
    if (!IsShown(descriptor.name.object, item, shown.objectCode)) return PropertyVerdict::Set;

    const std::optional<std::size_t> row =
        RowFor(shown, descriptor, runtime::ParseNumber(descriptor.offset.whole()));
    const bool editable = row && !shown.table[*row].flags.has(PropertyFlag::ReadOnly);
    const std::optional<std::string> cell =
        editable ? CellFor(shown.table[*row], descriptor,
                           common::AsText(runtime::AreaOf(block, runtime::PropertyArea::Value)))
                 : std::nullopt;
    // The runtime sets what no row can take as it is, and the list is made again from the object.
    if (!cell) return PropertyVerdict::SetAndTell;
    const runtime::CurrentObjectsKeeper keeper;
    common::CopyPadded(shown.values->rows[*row].value, *cell);
    ApplyPropertyRow(*row);
    return PropertyVerdict::AppliedByEditor;
}

void AfterProgramSetProperty() {
    const runtime::CurrentObjectsKeeper keeper;
    EditorState& editor = Editor();
    editor.modified = true;
    if (editor.currentObject == kPanelObject || editor.currentObject == kNoObject) FetchPanelDefinition();
    if (!LoadCurrentObject()) ForgetCurrentObject();
    AfterObjectChanged();
}

runtime::Record DesignedHeaderFor(runtime::Record stored) {
    if (!IsDesignedPanelCurrent() ||
        stored.part(runtime::Part::Numbers).size() < sizeof(runtime::PanelGeometry) ||
        stored.part(runtime::Part::Letters).size() < sizeof(runtime::PanelProperties))
        return stored;
    PanelBlock panel;
    panel.geometry = common::Load<runtime::PanelGeometry>(stored.part(runtime::Part::Numbers));
    panel.properties = common::Load<runtime::PanelProperties>(stored.part(runtime::Part::Letters));
    const bool hasKeys = runtime::TextCountOf(stored.shape()) > kCursorKeysText;
    const common::Bytes workingKeys = hasKeys ? stored.text(kCursorKeysText) : common::Bytes();
    static_cast<void>(panel.setText(runtime::PanelText::CursorKeys, common::AsText(workingKeys)));
    ApplyDesignedPanelHeader(panel);
    const std::string_view keys = panel.text(runtime::PanelText::CursorKeys);

    // The cursor-key text takes the length of the panel's own list.
    runtime::RecordShape shape = stored.shape();
    if (hasKeys) shape.variable += std::max(keys.size(), workingKeys.size()) - workingKeys.size();
    designedHeader.emplace(stored, shape);
    const runtime::Record copy = designedHeader->record();
    common::CopyClipped(copy.part(runtime::Part::Numbers), common::BytesOf(panel.geometry));
    common::CopyClipped(copy.part(runtime::Part::Letters), common::BytesOf(panel.properties));
    if (hasKeys) {
        copy.resizeText(kCursorKeysText, keys.size());
        common::CopyClipped(copy.text(kCursorKeysText), common::AsBytes(keys));
    }
    return copy;
}

void ReleaseDesignedHeader() {
    designedHeader.reset();
}

}  // namespace editor
