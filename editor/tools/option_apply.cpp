/*
 * Turns the picked label into a code through the option tables, writes that code into the editor's
 * block of the current object and passes the change to the runtime. The tool held in the editor
 * state decides which attribute is meant. Statics, groups and repeat groups are stored here, while
 * a field is at most deleted and left for the caller to store. RepeatStoredAgainByFieldOption
 * foretells what ApplyFieldOption would do to a repeat group, so it has to run first.
 */
#include "editor/tools/option_apply.h"

#include "editor/calls/runtime_calls.h"
#include "editor/entry/editor_state.h"
#include "editor/objects/panel_objects.h"
#include "editor/properties/object_blocks.h"
#include "editor/tools/option_tables.h"

namespace editor {
namespace {

using runtime::ControlType;

OptionTool CurrentTool() {
    return static_cast<OptionTool>(Editor().currentOptionTool);
}

void Store(FunctionCode code, ObjectBlock& block) {
    static_cast<void>(runtime::CallFunctionQuiet(code, block.data()));
}

/// The letter of the field that the tool sets.
std::uint8_t* FieldLetterOf(OptionTool tool, runtime::FieldAttributes& field) {
    // The pointer leads into the block itself, so a write through it changes the field at once. It
    // relies on these attributes being one byte wide.
    switch (tool) {
        case OptionTool::Type: return reinterpret_cast<std::uint8_t*>(&field.dataType);
        case OptionTool::Protection: return reinterpret_cast<std::uint8_t*>(&field.protection);
        case OptionTool::ProgramControl: return reinterpret_cast<std::uint8_t*>(&field.programControl);
        case OptionTool::Required: return reinterpret_cast<std::uint8_t*>(&field.required);
        case OptionTool::SpecialFormat: return reinterpret_cast<std::uint8_t*>(&field.specialFormat);
        case OptionTool::Border: return reinterpret_cast<std::uint8_t*>(&field.border);
        case OptionTool::Usage: return reinterpret_cast<std::uint8_t*>(&field.usage);
    }
    return nullptr;
}

/// The member ids are as long as the member count says.
void FitMemberList(ObjectBlock& group, std::int16_t memberCount) {
    // The length is in bytes, not members: three ids need three times kWordSize. It has to agree
    // with the count before the group is stored.
    group.record().setExtraWord(runtime::kMemberListText, common::AsLength(memberCount) * runtime::kWordSize);
}

}  // namespace

AfterFieldOption ApplyFieldOption(std::string_view option) {
    ObjectBlock& block = CurrentObjectBlocks().field;
    runtime::FieldAttributes& field = FieldAttributesOf(block);
    const OptionTool tool = CurrentTool();
    const OptionTable table = FieldOptions(tool, field);
    std::uint8_t* letter = FieldLetterOf(tool, field);
    // An empty table must stop here: PickOptionCode answers 0 for it, and writing that would clear
    // an attribute the tool does not offer for this kind of field.
    if (table.empty() || letter == nullptr) return AfterFieldOption::Nothing;
    const std::uint8_t before = *letter;
    *letter = static_cast<std::uint8_t>(PickOptionCode(table, option));
    const bool changed = *letter != before;

    AfterFieldOption after = AfterFieldOption::Nothing;
    switch (tool) {
        case OptionTool::Protection:
            // The data type follows the protection even when the letter stayed the same; the
            // deletion alone waits for a change. Display only, greyed out and secure leave the
            // data type as it was.
            if (field.controlType != ControlType::ComboBox) break;
            // A protected combo box is one whose list drops down without an entry.
            if (field.protection == runtime::Protection::Protected)
                field.dataType = runtime::DataType::DropDownWithoutEntry;
            if (field.protection == runtime::Protection::None) field.dataType = runtime::DataType::DropDown;
            if (changed) Store(FunctionCode::DeleteField, block);
            break;
        case OptionTool::Border:
            if (!changed) break;
            if (field.controlType == ControlType::Drawn && FieldLayoutOf(block).repeatId != 0) {
                ObjectBlock& repeat = CurrentObjectBlocks().repeat;
                // The group is fetched before it is deleted, since the caller stores it again from
                // this block. When the fetch fails, the group stays and the answer remains
                // Nothing, but the field is still deleted below.
                repeat.prepareToFetch();
                repeat.numbersAs<runtime::RepeatLayout>().id = FieldLayoutOf(block).repeatId;
                if (runtime::CallFunctionQuiet(FunctionCode::GetRepeatGroupDef, repeat.data()) ==
                    Result::Ok) {
                    Store(FunctionCode::DeleteRepeatGroup, repeat);
                    after = AfterFieldOption::RepeatGroup;
                }
            }
            Store(FunctionCode::DeleteField, block);
            break;
        case OptionTool::Usage:
            if (changed && field.controlType == ControlType::Edit) Store(FunctionCode::DeleteField, block);
            break;
        default: break;
    }
    return after;
}

std::int16_t RepeatStoredAgainByFieldOption(std::string_view option) {
    ObjectBlock& block = CurrentObjectBlocks().field;
    const runtime::FieldAttributes& field = FieldAttributesOf(block);
    // Nothing is written here. The tests repeat those of the Border case in ApplyFieldOption and
    // must stay in step with them; once the option has been applied, the picked code equals the
    // stored border and the answer would be 0.
    if (CurrentTool() != OptionTool::Border || field.controlType != ControlType::Drawn) return 0;
    const OptionTable table = FieldOptions(OptionTool::Border, field);
    const auto picked = static_cast<std::uint8_t>(PickOptionCode(table, option));
    if (table.empty() || picked == static_cast<std::uint8_t>(field.border)) return 0;
    return FieldLayoutOf(block).repeatId;
}

void ApplyStaticOption(std::string_view option) {
    if (CurrentTool() != OptionTool::Type) return;
    ObjectBlock& block = CurrentObjectBlocks().statics;
    auto& attributes = block.lettersAs<runtime::StaticAttributes>();
    auto& layout = block.numbersAs<runtime::StaticLayout>();
    constexpr std::uint8_t kHorizontal = 0xc4, kVertical = 0xb3;
    constexpr std::uint32_t kNormalOr3DLine = '3';
    constexpr std::int16_t kLineLength = 10;
    const bool wasLine = attributes.type == runtime::StaticType::Line;
    const std::uint32_t code = PickOptionCode(StaticOptions(OptionTool::Type), option);
    using runtime::StaticType;

    if (code == 0 || code == 'a' || code == 'm') {
        const auto type = static_cast<StaticType>(code);
        // Height is added just on the change into aligned text, so picking that type again does
        // not let it grow. With a cell height of 16 the frame adds 80 / 16 = 5, and a height of 10
        // becomes 15.
        if (type == StaticType::AlignedText && attributes.type != StaticType::AlignedText &&
            layout.height != 0) {
            const std::int16_t cellHeight = Editor().currentSettings->cellHeight;
            // Room for the frame of an aligned text: 8 pixels, in tenths of a row.
            constexpr int kFrameTenths = 80;
            if (cellHeight > 0)
                layout.height = static_cast<std::int16_t>(layout.height + kFrameTenths / cellHeight);
        }
        attributes.type = type;
        // A line's text is its single drawing byte, which is no use as a caption, so it is
        // replaced. When that fails, nothing is stored.
        if (wasLine && !block.setText(0, "Text")) return;
        Store(FunctionCode::SetStaticDef, block);
        return;
    }
    attributes.type = StaticType::Line;
    // A line keeps its shape as one byte of text. The pointer is taken after the resize, so that
    // it refers to the text as it then stands.
    if (!block.resizeText(0, 1)) return;
    auto* first = reinterpret_cast<std::uint8_t*>(block.record().part(runtime::Part::Variable).data());
    // This code is a switch rather than a shape. On a text it makes a plain horizontal line; on a
    // line it keeps the shape and turns the 3d flag over, so picking it three times on a text
    // gives plain, 3d and plain again.
    if (code == kNormalOr3DLine) {
        if (!wasLine) {
            *first = kHorizontal;
            attributes.flags.clear(runtime::StaticFlag::Line3D);
        } else {
            attributes.flags.set(runtime::StaticFlag::Line3D,
                                 !attributes.flags.has(runtime::StaticFlag::Line3D));
        }
    } else {
        *first = static_cast<std::uint8_t>(code);
    }
    // A horizontal line keeps its width and a vertical one its height; the other direction is set
    // to 10. Corners, tees and the cross get 10 both ways.
    if (*first != kHorizontal) layout.width = kLineLength;
    if (*first != kVertical) layout.height = kLineLength;
    Store(FunctionCode::SetStaticDef, block);
}

void ApplyGroupOption(std::string_view option) {
    ObjectBlock& block = CurrentObjectBlocks().group;
    auto& attributes = block.lettersAs<runtime::GroupAttributes>();
    auto& layout = block.numbersAs<runtime::GroupLayout>();
    const OptionTool tool = CurrentTool();
    const std::uint32_t code = PickOptionCode(GroupOptions(tool), option);
    using runtime::GroupSelectType;
    switch (tool) {
        case OptionTool::Type: {
            const GroupSelectType before = attributes.selectType;
            const auto after = static_cast<GroupSelectType>(code);
            if (after == before) return;
            attributes.selectType = after;
            // The conditional picks the member to be zeroed: color for these three types,
            // focusColor for the others. The one not picked keeps its value.
            const bool colours = after == GroupSelectType::ColorIfCurrent ||
                                 after == GroupSelectType::ColorContiguous ||
                                 after == GroupSelectType::ColorHold;
            (colours ? attributes.color : attributes.focusColor) = 0;
            if (before == GroupSelectType::NoMember || after == GroupSelectType::NoMember) {
                Store(FunctionCode::DeleteGroup, block);
                // The runtime ties the fields within its rectangle to a group that lists none.
                layout.memberCount = 0;
            }
            FitMemberList(block, layout.memberCount);
            Store(FunctionCode::SetGroupDef, block);
            // A group that listed no members takes those in its rectangle again.
            if (before == GroupSelectType::NoMember) RefreshGroupMembers(layout.id);
            return;
        }
        case OptionTool::Border: {
            const auto after = static_cast<runtime::BorderType>(code);
            if (after == attributes.border) return;
            attributes.border = after;
            Store(FunctionCode::SetGroupDef, block);
            return;
        }
        case OptionTool::Usage: {
            const auto after = static_cast<runtime::YesNo>(code);
            if (after == attributes.tabWithin) return;
            attributes.tabWithin = after;
            // Unlike a border change, which overwrites the definition, this deletes the group
            // first. The new letter is already in the block from which it is defined again.
            Store(FunctionCode::DeleteGroup, block);
            Store(FunctionCode::SetGroupDef, block);
            return;
        }
        default: return;
    }
}

void ApplyRepeatOption(std::string_view option) {
    ObjectBlock& block = CurrentObjectBlocks().repeat;
    auto& attributes = block.lettersAs<runtime::RepeatAttributes>();
    auto& layout = block.numbersAs<runtime::RepeatLayout>();
    const OptionTool tool = CurrentTool();
    const std::uint32_t code = PickOptionCode(RepeatGroupOptions(tool), option);
    switch (tool) {
        case OptionTool::Type: {
            constexpr std::uint32_t kSideways = 1, kDownColumns = 2;
            std::int16_t movement = 0;
            if (code == kDownColumns) movement = runtime::kMoveDownColumns;
            // A positive movement already set is kept, so picking the sideways option on a group
            // with movement 5 yields 5, counts as no change and stores nothing.
            if (code == kSideways)
                movement = layout.cursorMovement > 0 ? layout.cursorMovement : runtime::kScrollSideways;
            if (movement == layout.cursorMovement) return;
            layout.cursorMovement = movement;
            break;
        }
        case OptionTool::Border: {
            const auto after = static_cast<runtime::BorderType>(code);
            if (after == attributes.border) return;
            attributes.border = after;
            break;
        }
        case OptionTool::Usage: {
            const auto after = static_cast<runtime::RepeatTabbingType>(code);
            if (after == attributes.tabbing) return;
            attributes.tabbing = after;
            break;
        }
        default: return;
    }
    // Reached only after a real change, since the cases return early when the new value equals the
    // old.
    Store(FunctionCode::SetRepeatGroupDef, block);
}

}  // namespace editor
