#include "editor/properties/current_object.h"

#include "editor/calls/runtime_calls.h"
#include "editor/commands/work_panel.h"
#include "editor/entry/editor_state.h"
#include "editor/objects/panel_objects.h"
#include "editor/objecttext/object_text.h"
#include "editor/properties/object_blocks.h"
#include "editor/properties/property_list.h"
#include "editor/properties/row_fitting.h"
#include "editor/windows/editor_windows.h"

namespace editor {
namespace {

ObjectChoice current;
/// Whether the current object's block took all of its texts.
bool currentIsWhole = true;

Result Fetch(FunctionCode code, ObjectBlock& block) {
    return runtime::CallFunctionQuiet(code, block.data());
}

/// Whether the block took all the texts that its header counts: the runtime copies no more than the room
/// for them, but gives their lengths as they are stored.
bool HoldsCountedTexts(const ObjectBlock& block) {
    const runtime::Record record = block.record();
    std::size_t counted = 0;
    for (std::size_t index = 0; index < record.extraWordCount(); ++index) counted += record.extraWord(index);
    return counted <= block.textsLength();
}

/// The runtime leaves a repeat group's texts as long as the room for them: they end after the file's name,
/// after the value table, or after the member ids. False when they run past the room.
bool FitRepeatTexts(ObjectBlock& block) {
    const runtime::Record record = block.record();
    const std::size_t memberLength = record.extraWord(runtime::kMemberListText);
    const std::size_t members = memberLength / runtime::kWordSize;
    const common::Bytes behind = common::Slice(record.part(runtime::Part::Variable), memberLength);
    std::size_t length = memberLength;
    if (behind.size() >= sizeof(runtime::RepeatFileReference)) {
        const auto reference = common::Load<runtime::RepeatFileReference>(behind);
        if (reference.mark == runtime::RepeatFileReference::kMark) {
            length += sizeof reference + common::AsLength(reference.nameLength);
        } else if (members > 0 && behind.size() >= 2 * members * runtime::kWordSize) {
            std::size_t values = 0;
            for (std::size_t member = 0; member < members; ++member) {
                const auto count =
                    common::AsLength(common::Load<std::int16_t>(behind, member * runtime::kWordSize));
                const auto each = common::AsLength(
                    common::Load<std::int16_t>(behind, (members + member) * runtime::kWordSize));
                values += count * each;
            }
            if (values > 0) length += 2 * members * runtime::kWordSize + values;
        }
    }
    record.setPartLength(runtime::Part::Variable, std::min(length, block.textRoom()));
    return length <= block.textRoom() && HoldsCountedTexts(block);
}

/// Fetches the object into its block, and notes whether the block holds all of it.
bool FetchWhole(FunctionCode code, ObjectBlock& block) {
    if (Fetch(code, block) != Result::Ok) return false;
    currentIsWhole =
        code == FunctionCode::GetRepeatGroupDef ? FitRepeatTexts(block) : HoldsCountedTexts(block);
    return true;
}

}  // namespace

const ObjectChoice& CurrentObject() {
    return current;
}

bool CurrentObjectIsWhole() {
    return currentIsWhole;
}

bool LoadCurrentObject() {
    ObjectBlocks& blocks = CurrentObjectBlocks();
    currentIsWhole = true;
    switch (current.code) {
        case kPanelObject: FetchPanelDefinition(); return true;
        case kStaticObject: {
            blocks.statics.prepareToFetch();
            auto& layout = blocks.statics.numbersAs<runtime::StaticLayout>();
            layout.row = current.staticRow;
            layout.column = current.staticColumn;
            return FetchWhole(FunctionCode::GetStaticDef, blocks.statics);
        }
        case kGroupObject:
            blocks.group.prepareToFetch();
            blocks.group.numbersAs<runtime::GroupLayout>().id = current.groupId;
            return FetchWhole(FunctionCode::GetGroupDef, blocks.group);
        case kRepeatGroupObject:
            blocks.repeat.prepareToFetch();
            blocks.repeat.numbersAs<runtime::RepeatLayout>().id = current.groupId;
            return FetchWhole(FunctionCode::GetRepeatGroupDef, blocks.repeat);
        default:
            if (current.code <= 0) return false;
            blocks.field.prepareToFetch();
            FieldLayoutOf(blocks.field).head.id = current.code;
            if (!FetchWhole(FunctionCode::GetFieldDef, blocks.field)) return false;
            SettleListItemLength(blocks.field);
            return true;
    }
}

void AfterObjectChanged() {
    if (current.code == kPanelObject) FetchPanelDefinition();
    RefreshPropertyList();
    FillObjectText();
    Editor().events.control.panelName = Editor().editedPanel;
}

void MakeObjectCurrent(const ObjectChoice& object) {
    if (object == current && Editor().currentObject == current.code) return;
    current = object;
    Editor().currentObject = object.code;
    SelectWorkWindow();
    if (!LoadCurrentObject()) {
        // Gone since it was chosen: the panel is listed in its place.
        current = {.code = kPanelObject};
        Editor().currentObject = kPanelObject;
    }
    AfterObjectChanged();
}

void FollowDesignCursor() {
    const EditorState& editor = Editor();
    SelectWorkWindow();
    MakeObjectCurrent(HitTestObject(editor.cursorRow, editor.cursorColumn));
}

void ForgetCurrentObject() {
    current = {};
}

}  // namespace editor
