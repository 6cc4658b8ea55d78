#include "editor/properties/row_fitting.h"

#include <algorithm>
#include <string>

#include "editor/calls/runtime_calls.h"
#include "editor/commands/work_panel.h"
#include "editor/dialogs/message_box.h"
#include "editor/entry/editor_state.h"
#include "editor/objects/cell_scale.h"
#include "editor/objecttext/field_format.h"
#include "editor/objecttext/text_items.h"
#include "editor/windows/editor_windows.h"
#include "runtime/core/records/current.h"
#include "runtime/core/records/definition_block.h"
#include "runtime/core/seams/display/drawing.h"
#include "runtime/fields/pictures/de_editing.h"
#include "runtime/fields/pictures/picture.h"
#include "runtime/fields/values/field_values.h"

namespace editor {
namespace {

using runtime::ControlType;
using runtime::FieldText;

constexpr auto kFormat = static_cast<std::size_t>(FieldText::Format);
constexpr auto kValue = static_cast<std::size_t>(FieldText::Value);
constexpr auto kCaption = static_cast<std::size_t>(FieldText::Caption);

/// The reference panel's cell width, never 0.
std::int16_t CellWidth() {
    return std::max<std::int16_t>(Editor().currentSettings->cellWidth, 1);
}

/// A box or a button beside the caption takes this many pixels.
void WidenFor(runtime::FieldLayout& layout, int boxPixels, std::string_view caption) {
    const int box = boxPixels * runtime::kTenths / CellWidth();
    const int caption10 = runtime::display::MeasureTextTenths(caption, layout.fontId);
    if (layout.width - box < caption10) layout.width = static_cast<std::int16_t>(box + caption10);
}

/// A list takes letters only: any other picture becomes as many X as it shows.
bool FitListToPicture(ObjectBlock& block, const runtime::PictureLayout& parsed, ListPictureNotice notice) {
    runtime::FieldLayout& layout = FieldLayoutOf(block);
    const runtime::FieldAttributes& field = FieldAttributesOf(block);
    auto length = static_cast<std::int16_t>(parsed.dataLength);
    if (!IsListPicture(parsed.expanded)) {
        if (notice == ListPictureNotice::Told)
            EditorMessageBox("Non-alphanumeric format will be ignored", "Combobox or listbox",
                             {.icon = BoxIcon::Exclamation});
        length = static_cast<std::int16_t>(parsed.expanded.size());
        if (!block.setText(kFormat, std::string(common::AsLength(length), 'X'))) return false;
    }
    // A list that names where its items come from keeps the name whole.
    const std::string_view value = block.text(kValue);
    if (!NamesListSource(value)) {
        const std::string items(ResizedItems(value, ListItemLength(layout), common::AsLength(length)));
        if (!block.setText(kValue, items)) return false;
    }
    layout.itemLength = length != 0 ? length : static_cast<std::int16_t>(kDefaultItemLength);
    if (!field.programData.has(runtime::ProgramData::FixedLength)) layout.programLength = layout.itemLength;
    return true;
}

}  // namespace

std::size_t ListItemLength(const runtime::FieldLayout& layout) {
    return layout.itemLength > 0 ? common::AsLength(layout.itemLength) : kDefaultItemLength;
}

void SettleListItemLength(ObjectBlock& block) {
    runtime::FieldLayout& layout = FieldLayoutOf(block);
    const runtime::FieldAttributes& field = FieldAttributesOf(block);
    const bool isList =
        field.controlType == ControlType::ListBox || field.controlType == ControlType::ComboBox;
    if (isList && layout.itemLength <= 0)
        layout.itemLength = static_cast<std::int16_t>(ListItemLength(layout));
}

std::string ResizedItems(std::string_view value, std::size_t oldLength, std::size_t newLength) {
    if (oldLength == 0) return std::string(value);
    const std::size_t count = (value.size() + oldLength - 1) / oldLength;
    std::string items;
    items.reserve(count * newLength);
    for (std::size_t item = 0; item < count; ++item) {
        std::string each(value.substr(item * oldLength, std::min(oldLength, newLength)));
        each.resize(newLength, ' ');
        items += each;
    }
    return items;
}

int EntryValueKind(const runtime::FieldAttributes& field) {
    if (field.controlType != ControlType::Drawn && field.controlType != ControlType::Edit) return 0;
    using runtime::Usage;
    const bool lines = field.usage == Usage::MultiLine || field.usage == Usage::MultiLineScrolling ||
                       field.usage == Usage::HorizontalScrolling;
    return lines ? 2 : 1;
}

bool IsTypedAsShown(const runtime::FieldAttributes& field, std::size_t valueLength) {
    constexpr std::size_t kLongestTypedValue = 512;
    return EntryValueKind(field) == 1 && valueLength <= kLongestTypedValue;
}

bool FitFieldToFormat(ObjectBlock& block, ListPictureNotice notice) {
    runtime::FieldLayout& layout = FieldLayoutOf(block);
    runtime::FieldAttributes& field = FieldAttributesOf(block);
    if (block.text(kFormat).empty()) return true;
    const std::optional<runtime::PictureLayout> stored = StoreForPicture(block);
    if (!stored) return true;
    const runtime::PictureLayout& parsed = *stored;
    const auto display = static_cast<std::int16_t>(parsed.expanded.size());
    switch (field.controlType) {
        case ControlType::ComboBox:
        case ControlType::ListBox: return FitListToPicture(block, parsed, notice);
        case ControlType::PushButton: return true;
        default: break;
    }
    FitEntryLengths(block, parsed);
    const auto imageType = static_cast<std::uint8_t>(field.dataType);
    if (field.controlType == ControlType::Image && imageType < 3) {
        const bool multiple = field.flags.has(runtime::FieldFlag::MultipleImageButton) &&
                              field.dataType == runtime::DataType::BitmapPushButton;
        layout.itemLength = multiple ? static_cast<std::int16_t>(display / 4) : display;
    }
    return true;
}

void FitButtonCaption(ObjectBlock& block) {
    runtime::FieldAttributes& field = FieldAttributesOf(block);
    if (field.controlType != ControlType::RadioButton && field.controlType != ControlType::CheckBox) return;
    const std::string_view caption = block.text(kCaption);
    field.mnemonic = FindMnemonic(caption).value_or('\0');
    constexpr int kBoxPixels = 32;
    WidenFor(FieldLayoutOf(block), kBoxPixels, caption);
}

bool FitPushButtonCaption(ObjectBlock& block) {
    runtime::FieldLayout& layout = FieldLayoutOf(block);
    runtime::FieldAttributes& field = FieldAttributesOf(block);
    const std::string value(block.text(kValue));
    if (field.controlType == ControlType::PushButton) {
        const bool leadingBlank = value.starts_with(' ');
        layout.maximumLength = static_cast<std::int16_t>(value.size() + (leadingBlank ? 1 : 0));
        field.mnemonic = FindMnemonic(value).value_or('\0');
        constexpr int kButtonPixels = 16;
        WidenFor(layout, kButtonPixels, leadingBlank ? std::string_view(value).substr(1) : value);
        return true;
    }
    if (!IsTypedAsShown(field, value.size())) return true;
    SelectWorkWindow();
    const runtime::Field stored(runtime::CurrentPanel(), layout.head.id);
    if (!stored) return true;
    const runtime::DeEdited converted =
        runtime::DeEditInput(runtime::FormatOf(stored), value, runtime::ValueForm::Runtime);
    return block.setText(kValue, converted.value);
}

void ApplyCellGeometry(PanelBlock& panel) {
    const WindowBlock window = FetchWindow(Editor().workWindow);
    runtime::PanelGeometry& geometry = panel.geometry;
    if (panel.properties.cellUnits == runtime::CellUnits::Pixels) {
        panel.properties.cellWidthDivision = 0;
        panel.properties.cellHeightDivision = 0;
    }
    const CellSize to = CellSizeOf(geometry, panel.properties);
    geometry.cellWidth = to.width;
    geometry.cellHeight = to.height;
    const CellRatio ratio({window.state.cellWidth, window.state.cellHeight}, to);
    geometry.width = ratio.across(geometry.width);
    geometry.height = ratio.down(geometry.height);
    if (!panel.properties.options.has(runtime::PanelOption::SizeInHundredthsOfInch)) {
        geometry.totalWidth = ratio.across(geometry.totalWidth);
        geometry.totalHeight = ratio.down(geometry.totalHeight);
    }
    KeepPanelHeaderValues(panel);
    RescaleObjects(ratio);
}

}  // namespace editor
