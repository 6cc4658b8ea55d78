/*
 * Keeps a field's lengths, height and item length in step with its picture and control type. The
 * fitting functions change only the caller's block and leave storing it to the caller.
 * StoreForPicture does store, because the runtime reads the picture from the stored field, and
 * FitEntryLengths takes the layout it answers. The key functions work on the panel's definition
 * instead.
 */
#include "editor/objecttext/field_format.h"

#include <string>

#include "editor/calls/runtime_calls.h"
#include "editor/commands/work_panel.h"
#include "editor/dialogs/message_box.h"
#include "editor/entry/editor_state.h"
#include "editor/objecttext/text_items.h"
#include "editor/windows/editor_windows.h"
#include "runtime/core/records/current.h"
#include "runtime/core/records/definition_block.h"
#include "runtime/fields/pictures/picture.h"
#include "runtime/fields/values/field_values.h"

namespace editor {

using runtime::ControlType;

bool AddPanelControlKey(runtime::KeyCode key) {
    // Key 0 stands for no key, so a button can give up its key without the panel being fetched or
    // stored.
    if (key == 0) return true;
    FetchPanelDefinition();
    PanelBlock& panel = Editor().panel;
    std::string keys(panel.text(runtime::PanelText::ControlKeys));
    // The keys lie packed, one word each: with words of two bytes, six bytes of text are compared
    // at offsets 0, 2 and 4. A key found here is not added twice.
    for (std::size_t offset = 0; offset + runtime::kWordSize <= keys.size(); offset += runtime::kWordSize) {
        if (common::Load<runtime::KeyCode>(common::AsBytes(keys), offset) == key) return true;
    }
    keys += runtime::WordsAsText({key});
    if (!panel.setText(runtime::PanelText::ControlKeys, keys)) return false;
    SelectWorkWindow();
    Issue(FunctionCode::SetPanelDef, panel);
    return true;
}

void RefuseControlKey() {
    EditorMessageBox("The panel's control keys have no room for the button's key", "Control keys",
                     {.icon = BoxIcon::Exclamation});
}

std::optional<runtime::PictureLayout> StoreForPicture(ObjectBlock& block) {
    SelectWorkWindow();
    static_cast<void>(runtime::CallFunctionQuiet(FunctionCode::SetFieldDef, block.data()));
    const runtime::Field stored(runtime::CurrentPanel(), FieldLayoutOf(block).head.id);
    if (!stored) return std::nullopt;
    return runtime::ParsePicture(runtime::FormatOf(stored));
}

void FitEntryLengths(ObjectBlock& block, const runtime::PictureLayout& picture) {
    runtime::FieldLayout& layout = FieldLayoutOf(block);
    layout.maximumLength = static_cast<std::int16_t>(picture.expanded.size());
    // A picture that expands to 10 characters around 8 of data gives a maximum length of 10 and a
    // program length of 8, or 10 when the panel does not format numbers.
    if (!FieldAttributesOf(block).programData.has(runtime::ProgramData::FixedLength))
        layout.programLength = Editor().panel.properties.formatNumerics == runtime::YesNo::No
                                   ? layout.maximumLength
                                   : static_cast<std::int16_t>(picture.dataLength);
}

void FitFieldToControlType(ObjectBlock& block, ControlType before) {
    runtime::FieldLayout& layout = FieldLayoutOf(block);
    const ControlType control = FieldAttributesOf(block).controlType;
    const std::int16_t cellHeight = Editor().currentSettings->cellHeight;
    const bool isOneLineHigh = control == ControlType::Image || control == ControlType::ComboBox ||
                               control == ControlType::ListBox || control == ControlType::VerticalScrollBar ||
                               control == ControlType::HorizontalScrollBar;
    // 16 pixels, in tenths of a row.
    constexpr int kControlPixels = 16;
    // With cells 12 pixels high this gives 160 / 12 = 13 tenths, cut to a whole number. A height
    // of 0 would divide by zero, so the field then keeps its own.
    if (isOneLineHigh && cellHeight > 0)
        layout.height = static_cast<std::int16_t>(kControlPixels * runtime::kTenths / cellHeight);
    // A list that was one already keeps its items as they stand; another field's values are as long as
    // the field.
    const auto isList = [](ControlType type) {
        return type == ControlType::ComboBox || type == ControlType::ListBox;
    };
    // The block already holds the new control type, so the caller has to pass the one from before
    // the change.
    if (isList(control) && !isList(before))
        layout.itemLength =
            layout.maximumLength > 0 ? layout.maximumLength : static_cast<std::int16_t>(kDefaultItemLength);
}

}  // namespace editor
