#include "editor/objecttext/object_text.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>

#include "editor/calls/runtime_calls.h"
#include "editor/commands/work_panel.h"
#include "editor/dialogs/message_box.h"
#include "editor/entry/editor_state.h"
#include "editor/objects/object_blocks.h"
#include "editor/objecttext/field_format.h"
#include "editor/objecttext/text_items.h"
#include "editor/properties/current_object.h"
#include "editor/properties/object_blocks.h"
#include "editor/properties/property_list.h"
#include "editor/properties/row_fitting.h"
#include "editor/tools/option_apply.h"
#include "editor/tools/option_tables.h"
#include "editor/undo/undo.h"
#include "editor/windows/editor_windows.h"
#include "runtime/core/records/current.h"
#include "runtime/core/records/definition_block.h"
#include "runtime/core/seams/display/drawing.h"
#include "runtime/core/store/panels/panel_store.h"
#include "runtime/core/store/windows/window_list.h"
#include "runtime/fields/pictures/de_editing.h"
#include "runtime/fields/pictures/formatting.h"
#include "runtime/fields/pictures/picture.h"
#include "runtime/fields/values/field_values.h"

namespace editor {
namespace {

using runtime::ControlType;
using runtime::FieldText;

MainWindowValues line;
/// The line as it was filled, against which the user's changes are told.
MainWindowValues shown;
/// The object's whole text when the line shows only its beginning; empty when the line shows all of it.
/// What the user types there replaces the beginning only, and the rest stays behind it.
std::string heldText;

/// The values that a repeat group's members start with, member after member, as the line shows them, and
/// how many of them each member has.
struct RepeatValues {
    std::vector<std::string> values;
    std::vector<std::size_t> counts;
};

/// The repeat group's values as the line was filled with them. What the line holds is told out to the
/// members by these counts, which the line itself does not show.
RepeatValues shownValues;

/// An item that the line showed, a list's, an image's or a repeat group's value, holds a comma, which the
/// line would take for the end of the item.
bool shownCommaInItem = false;

bool HoldsComma(std::string_view text) {
    return text.find(',') != std::string_view::npos;
}

bool AnyHoldsComma(const std::vector<std::string>& items) {
    return std::ranges::any_of(items, [](const std::string& item) { return HoldsComma(item); });
}

/// The main window's option list, which offers the labels of the current tool's table.
constexpr runtime::FieldId kOptionList = 30;
/// The button beside it that names the current tool, and steps to the next one.
constexpr runtime::FieldId kToolButton = 31;
constexpr std::size_t kOptionSlot = sizeof(MainWindowValues::option);
/// Room for the labels of the longest table, and the option list's other texts.
constexpr std::size_t kOptionListRoom = 1000;

/// The parts of the line that leave the object as it is when they hold these.
constexpr std::string_view kUnchangedName = "Unnamed";
constexpr std::string_view kUnchangedText = "No text";

constexpr std::size_t kLongestFileName = 80;

template <std::size_t N>
std::string_view Trim(const std::array<char, N>& part) {
    return common::Trimmed(std::string_view(part.data(), part.size()));
}

std::string Digits3(int number) {
    std::array<char, 8> text{};
    std::snprintf(text.data(), text.size(), "%03d", std::clamp(number, 0, 999));
    return text.data();
}

/// The number that a format of three digits holds: up to three digits, blank counting as 0. Nothing for any
/// other text, which the format cannot show again.
std::optional<int> ThreeDigitNumber(std::string_view text) {
    constexpr std::size_t kMostDigits = 3;
    text = common::Trimmed(text);
    if (text.size() > kMostDigits) return std::nullopt;
    int number = 0;
    for (const char each : text) {
        if (each < '0' || each > '9') return std::nullopt;
        number = number * 10 + (each - '0');
    }
    return number;
}

void RefuseNumber() {
    EditorMessageBox("The format must be a number of at most three digits", "Object text",
                     {.icon = BoxIcon::Exclamation});
}

/// What a block defines, as the runtime takes it: all but its return code, as far as its texts reach.
std::string DefinitionOf(const ObjectBlock& block) {
    const runtime::Record record = block.record();
    const std::size_t end = record.offsetOf(runtime::Part::Variable) + block.textsLength();
    return std::string(
        common::AsText(common::Slice(record.bytes(), runtime::kWordSize, end - runtime::kWordSize)));
}

/// The field of the edited panel, found in the work window whichever window is current: the line is also
/// filled while another one waits, whose own fields have ids too.
runtime::Field FieldInPanel(runtime::FieldId id) {
    const EditorState& editor = Editor();
    return runtime::Field(
        runtime::FindPanel(runtime::FindWindowRecord(editor.workWindow), editor.editedPanel), id);
}

bool IsFormattedEntry(const runtime::FieldAttributes& field) {
    const bool isEntry = field.controlType == ControlType::Drawn || field.controlType == ControlType::Edit;
    return isEntry && (field.dataType != runtime::DataType::Any ||
                       field.specialFormat == runtime::SpecialFormat::Special);
}

bool IsButtonOrImage(const runtime::FieldAttributes& field) {
    return field.controlType == ControlType::PushButton || field.controlType == ControlType::Image;
}

// What the line shows of each kind of object.

std::string FieldText(const ObjectBlock& block) {
    const runtime::FieldAttributes& field = FieldAttributesOf(block);
    const std::string_view value = block.text(static_cast<std::size_t>(FieldText::Value));
    switch (field.controlType) {
        case ControlType::RadioButton:
        case ControlType::CheckBox:
            return std::string(block.text(static_cast<std::size_t>(FieldText::Caption)));
        case ControlType::ListBox:
        case ControlType::ComboBox:
            // Each item has its slot, which holds nothing else.
            shownCommaInItem = HoldsComma(value);
            return ListItemsText(value, common::AsLength(FieldLayoutOf(block).itemLength));
        case ControlType::Image:
            // Commas may follow the second name: the rest is taken as it is typed.
            shownCommaInItem = HoldsComma(value.substr(0, kFirstImageName + kSecondImageName));
            return ImageNamesText(value);
        default: break;
    }
    if (!value.empty() && IsFormattedEntry(field)) {
        const runtime::Field stored = FieldInPanel(FieldLayoutOf(block).head.id);
        if (stored)
            return runtime::FormatForDisplay(runtime::FormatOf(stored), value, runtime::ValueForm::Runtime);
    }
    return std::string(value);
}

std::string FieldFormatText(const ObjectBlock& block) {
    if (IsButtonOrImage(FieldAttributesOf(block))) return Digits3(FieldLayoutOf(block).helpKey);
    return std::string(block.text(static_cast<std::size_t>(FieldText::Format)));
}

/// The values that a repeat group's members start with, member after member.
std::string RepeatValuesText(const ObjectBlock& block) {
    const std::size_t memberLength = block.record().extraWord(runtime::kMemberListText);
    const std::string_view behind = block.text(1);
    const common::ConstBytes bytes = common::AsBytes(behind);
    const std::size_t members = memberLength / runtime::kWordSize;
    if (bytes.size() >= sizeof(runtime::RepeatFileReference)) {
        const auto reference = common::Load<runtime::RepeatFileReference>(bytes);
        if (reference.mark == runtime::RepeatFileReference::kMark) {
            const std::size_t length = std::min(common::AsLength(reference.nameLength), kLongestFileName);
            return "FILE=" + std::string(behind.substr(sizeof reference, length));
        }
    }
    const std::size_t tableHead = 2 * members * runtime::kWordSize;
    if (members == 0 || bytes.size() < tableHead) return "";
    RepeatValues listed;
    std::size_t offset = tableHead;
    for (std::size_t member = 0; member < members; ++member) {
        const auto count = common::AsLength(common::Load<std::int16_t>(bytes, member * runtime::kWordSize));
        const auto length =
            common::AsLength(common::Load<std::int16_t>(bytes, (members + member) * runtime::kWordSize));
        std::size_t taken = 0;
        for (; taken < count && offset + length <= behind.size(); ++taken, offset += length)
            listed.values.emplace_back(common::Trimmed(behind.substr(offset, length)));
        listed.counts.push_back(taken);
    }
    shownValues = std::move(listed);
    shownCommaInItem = AnyHoldsComma(shownValues.values);
    return JoinedByCommas(shownValues.values);
}

OptionTool CurrentTool() {
    return static_cast<OptionTool>(Editor().currentOptionTool);
}

/// The table of the current tool for the current object, and the code that the object has now.
struct CurrentOption {
    OptionTable table;
    std::uint32_t code = 0;
};

CurrentOption CurrentOptionOf(std::int16_t code) {
    const ObjectBlocks& blocks = CurrentObjectBlocks();
    const OptionTool tool = CurrentTool();
    if (code > 0) {
        const runtime::FieldAttributes& field = FieldAttributesOf(blocks.field);
        const OptionTable table = FieldOptions(tool, field);
        std::uint32_t value = 0;
        switch (tool) {
            case OptionTool::Type: value = static_cast<std::uint8_t>(field.dataType); break;
            case OptionTool::Protection: value = static_cast<std::uint8_t>(field.protection); break;
            case OptionTool::ProgramControl: value = static_cast<std::uint8_t>(field.programControl); break;
            case OptionTool::Required: value = static_cast<std::uint8_t>(field.required); break;
            case OptionTool::SpecialFormat: value = static_cast<std::uint8_t>(field.specialFormat); break;
            case OptionTool::Border: value = static_cast<std::uint8_t>(field.border); break;
            case OptionTool::Usage: value = static_cast<std::uint8_t>(field.usage); break;
        }
        return {table, value};
    }
    switch (code) {
        case kStaticObject: {
            const auto& attributes = blocks.statics.lettersAs<runtime::StaticAttributes>();
            const std::string_view text = blocks.statics.text(0);
            const bool isLine = attributes.type == runtime::StaticType::Line;
            return {StaticOptions(tool), isLine && !text.empty()
                                             ? static_cast<std::uint8_t>(text.front())
                                             : static_cast<std::uint8_t>(attributes.type)};
        }
        case kGroupObject: {
            const auto& attributes = blocks.group.lettersAs<runtime::GroupAttributes>();
            std::uint32_t value = 0;
            if (tool == OptionTool::Type) value = static_cast<std::uint8_t>(attributes.selectType);
            if (tool == OptionTool::Border) value = static_cast<std::uint8_t>(attributes.border);
            if (tool == OptionTool::Usage) value = static_cast<std::uint8_t>(attributes.tabWithin);
            return {GroupOptions(tool), value};
        }
        case kRepeatGroupObject: {
            const auto& attributes = blocks.repeat.lettersAs<runtime::RepeatAttributes>();
            const auto& layout = blocks.repeat.numbersAs<runtime::RepeatLayout>();
            std::uint32_t value = 0;
            if (tool == OptionTool::Type)
                value = layout.cursorMovement == runtime::kMoveDownColumns ? 2
                        : layout.cursorMovement != 0                       ? 1
                                                                           : 0;
            if (tool == OptionTool::Border) value = static_cast<std::uint8_t>(attributes.border);
            if (tool == OptionTool::Usage) value = static_cast<std::uint8_t>(attributes.tabbing);
            return {RepeatGroupOptions(tool), value};
        }
        default: return {};
    }
}

/// The option list offers the labels of the current tool's table, and the static beside it names the tool.
/// The list's value is the chosen label, and then the labels that it offers.
void OfferOptions(OptionTable table) {
    if (table.empty()) table = NoOptions();
    static ObjectBlock list(runtime::kFieldTextCount, sizeof(runtime::FieldLayout),
                            sizeof(runtime::FieldAttributes), kOptionListRoom);
    list.prepareToFetch();
    FieldLayoutOf(list).head.id = kOptionList;
    if (runtime::CallFunctionQuiet(FunctionCode::GetFieldDef, list.data()) != Result::Ok) return;
    std::string labels(line.option.data(), line.option.size());
    for (const OptionEntry& entry : table) {
        std::string slot(entry.label);
        slot.resize(kOptionSlot, ' ');
        labels += slot;
    }
    FieldLayoutOf(list).itemLength = static_cast<std::int16_t>(kOptionSlot);
    if (list.setText(static_cast<std::size_t>(FieldText::Value), labels))
        static_cast<void>(runtime::CallFunctionQuiet(FunctionCode::SetFieldDef, list.data()));

    list.prepareToFetch();
    FieldLayoutOf(list).head.id = kToolButton;
    if (runtime::CallFunctionQuiet(FunctionCode::GetFieldDef, list.data()) != Result::Ok) return;
    if (list.setText(static_cast<std::size_t>(FieldText::Value), OptionToolName(CurrentTool())))
        static_cast<void>(runtime::CallFunctionQuiet(FunctionCode::SetFieldDef, list.data()));
}

/// The main window shows the line as it now is.
void ShowLine(OptionTable table) {
    IssueWithName(FunctionCode::SelectWindow, names::kMainWindow);
    OfferOptions(table);
    Issue(FunctionCode::DisplayWindow);
    SelectWorkWindow();
}

// Applying the line.

void Store(FunctionCode code, ObjectBlock& block) {
    static_cast<void>(runtime::CallFunctionQuiet(code, block.data()));
}

void RefuseText() {
    EditorMessageBox("The text does not fit the object", "Object text", {.icon = BoxIcon::Exclamation});
}

void RefuseImageNames() {
    EditorMessageBox("An image's first name takes at most 8 characters, and its second 12", "Object text",
                     {.icon = BoxIcon::Exclamation});
}

void RefuseGroup() {
    TellGroupHeldInPart("Object text");
}

/// An object that its block holds only in part, whose texts a store would cut.
void RefusePartlyHeld(std::int16_t code) {
    if (code == kGroupObject) return RefuseGroup();
    EditorMessageBox(code == kRepeatGroupObject
                         ? "The repeat group has more members or first values than the editor can change"
                         : "The object has longer texts than the editor can change",
                     "Object text", {.icon = BoxIcon::Exclamation});
}

void RefuseCommaInItem() {
    EditorMessageBox("The line would split an item that holds a comma: the text is left as it was",
                     "Object text", {.icon = BoxIcon::Exclamation});
}

void RefusePicture() {
    EditorMessageBox("The picture does not fit the field", "Object text", {.icon = BoxIcon::Exclamation});
}

/// A box or a button beside the caption takes this many pixels, in tenths of a column.
void WidenForCaption(runtime::FieldLayout& layout, int boxPixels, std::string_view caption) {
    const std::int16_t cellWidth = Editor().currentSettings->cellWidth;
    if (cellWidth <= 0) return;
    const int box = boxPixels * runtime::kTenths / cellWidth;
    const int caption10 = runtime::display::MeasureTextTenths(caption, layout.fontId);
    if (layout.width - box < caption10) layout.width = static_cast<std::int16_t>(box + caption10);
}

/// The text of the line, as the field's control takes it. False when it does not fit.
bool SetFieldText(ObjectBlock& block, std::string_view text) {
    runtime::FieldLayout& layout = FieldLayoutOf(block);
    runtime::FieldAttributes& field = FieldAttributesOf(block);
    constexpr auto kValue = static_cast<std::size_t>(FieldText::Value);
    constexpr int kBoxPixels = 32, kButtonPixels = 16;
    switch (field.controlType) {
        case ControlType::RadioButton:
        case ControlType::CheckBox:
            if (!block.setText(static_cast<std::size_t>(FieldText::Caption), text)) return false;
            field.mnemonic = FindMnemonic(text).value_or('\0');
            WidenForCaption(layout, kBoxPixels, text);
            return true;
        case ControlType::ComboBox:
        case ControlType::ListBox: {
            const std::optional<std::string> items =
                ListItemsValue(text, common::AsLength(layout.itemLength));
            return items && block.setText(kValue, *items);
        }
        case ControlType::Image: return block.setText(kValue, ImageNamesValue(text));
        case ControlType::PushButton: {
            if (!block.setText(kValue, text)) return false;
            const bool leadingBlank = text.starts_with(' ');
            layout.maximumLength = static_cast<std::int16_t>(text.size() + (leadingBlank ? 1 : 0));
            field.mnemonic = FindMnemonic(text).value_or('\0');
            WidenForCaption(layout, kButtonPixels, leadingBlank ? text.substr(1) : text);
            return true;
        }
        default: break;
    }
    if (!IsFormattedEntry(field)) return block.setText(kValue, text);
    const runtime::Field stored = FieldInPanel(layout.head.id);
    if (!stored) return block.setText(kValue, text);
    const runtime::DeEdited value =
        runtime::DeEditInput(runtime::FormatOf(stored), text, runtime::ValueForm::Runtime);
    return block.setText(kValue, value.value);
}

/// The format part: a button's key, or any other field's picture with the lengths that follow from it.
void CheckFieldFormat(ObjectBlock& block, std::string_view format) {
    runtime::FieldLayout& layout = FieldLayoutOf(block);
    if (IsButtonOrImage(FieldAttributesOf(block))) {
        const std::optional<int> number = ThreeDigitNumber(format);
        if (!number) return RefuseNumber();
        const auto key = static_cast<runtime::KeyCode>(*number);
        if (key == layout.helpKey) return;
        // The button keeps the key that it had when the new one cannot end the conversation.
        if (!AddPanelControlKey(key)) return RefuseControlKey();
        layout.helpKey = key;
        return;
    }
    std::string picture(format.substr(0, sizeof(MainWindowValues::format)));
    if (picture.starts_with("No")) picture.clear();
    constexpr auto kFormat = static_cast<std::size_t>(FieldText::Format);
    // The field stays as it was when the new picture, or what follows from it, does not fit beside its
    // other texts.
    const ObjectBlock before = block;
    if (!block.setText(kFormat, picture) || !FitFieldToFormat(block, ListPictureNotice::Told)) {
        block = before;
        RefusePicture();
    }
}

/// What the user changed in the line, and the text that it gives the object.
struct LineChanges {
    std::string_view text;
    bool name = false;
    /// The text changed, and does not say to leave the object's text alone.
    bool textPart = false;
    bool format = false;
    bool option = false;
    /// The text part differs from what the line showed, whatever it now holds.
    bool anyText = false;
};

/// The object's text as the line was filled with it, the part that it could not show included.
std::string ShownText() {
    return heldText.empty() ? std::string(Trim(shown.text)) : heldText;
}

/// The value that the line shows, stored again in the form of the field's new picture. False when that
/// picture cannot take it.
bool StoreValueAgain(ObjectBlock& block, std::string_view text) {
    const runtime::Field stored = FieldInPanel(FieldLayoutOf(block).head.id);
    if (!stored) return true;
    // A number or a date is shown to the right of the old picture's width: the new one may be narrower.
    if (FieldAttributesOf(block).dataType != runtime::DataType::Any)
        text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    const runtime::DeEdited value =
        runtime::DeEditInput(runtime::FormatOf(stored), text, runtime::ValueForm::Runtime);
    return !value.error && block.setText(static_cast<std::size_t>(FieldText::Value), value.value);
}

void RefuseValueForPicture() {
    EditorMessageBox("The field's value does not fit the new picture", "Object text",
                     {.icon = BoxIcon::Exclamation});
}

/// The format part, and with a new picture an entry field's value, which is stored in the picture's form:
/// the value that the line shows is stored again in the new form, unless the text part gives another.
void ApplyFieldFormat(ObjectBlock& block, const MainWindowValues& typed, const LineChanges& changes) {
    constexpr auto kFormat = static_cast<std::size_t>(FieldText::Format);
    const ObjectBlock before = block;
    CheckFieldFormat(block, Trim(typed.format));
    Store(FunctionCode::SetFieldDef, block);
    const bool valueFollows = !changes.textPart && block.text(kFormat) != before.text(kFormat) &&
                              IsFormattedEntry(FieldAttributesOf(block)) &&
                              !block.text(static_cast<std::size_t>(FieldText::Value)).empty();
    if (!valueFollows) return;
    if (!StoreValueAgain(block, ShownText())) {
        block = before;
        RefuseValueForPicture();
    }
    Store(FunctionCode::SetFieldDef, block);
}

bool ApplyToField(const MainWindowValues& typed, const LineChanges& changes) {
    ObjectBlocks& blocks = CurrentObjectBlocks();
    ObjectBlock& block = blocks.field;
    if (FieldLayoutOf(block).head.occurrence > 1) return false;
    runtime::FieldAttributes& field = FieldAttributesOf(block);
    if (changes.name) field.name = runtime::DataName(Trim(typed.name));
    const AfterFieldOption after =
        changes.option ? ApplyFieldOption(std::string_view(typed.option.data(), typed.option.size()))
                       : AfterFieldOption::Nothing;
    Store(FunctionCode::SetFieldDef, block);
    if (changes.format) ApplyFieldFormat(block, typed, changes);
    if (after == AfterFieldOption::RepeatGroup) Store(FunctionCode::SetRepeatGroupDef, blocks.repeat);
    if (changes.textPart) {
        // The value would cut an image's names to their places, and the runtime look for another file.
        if (field.controlType == ControlType::Image && !ImageNamesFit(changes.text))
            RefuseImageNames();
        else if (!SetFieldText(block, changes.text))
            RefuseText();
        else
            Store(FunctionCode::SetFieldDef, block);
    }
    return true;
}

void ApplyToStatic(const MainWindowValues& typed, const LineChanges& changes) {
    ObjectBlock& block = CurrentObjectBlocks().statics;
    if (changes.option) ApplyStaticOption(std::string_view(typed.option.data(), typed.option.size()));
    auto& attributes = block.lettersAs<runtime::StaticAttributes>();
    auto& layout = block.numbersAs<runtime::StaticLayout>();
    if (!changes.textPart || attributes.type == runtime::StaticType::Line) return;
    const std::string_view text = changes.text;
    if (!block.setText(0, text)) {
        RefuseText();
        return;
    }
    if (attributes.type != runtime::StaticType::MultiLineText) {
        const int width = runtime::display::TextWidthInTenths(text, layout.fontId);
        if (layout.width < width) layout.width = static_cast<std::int16_t>(width);
    }
    Store(FunctionCode::SetStaticDef, block);
}

void ApplyToGroup(const MainWindowValues& typed, const LineChanges& changes) {
    ObjectBlock& block = CurrentObjectBlocks().group;
    // Stored again, a group that the block holds only in part would lose the rest of its members or title.
    if (!block.holdsAllTexts()) return RefuseGroup();
    if (changes.name) {
        block.lettersAs<runtime::GroupAttributes>().name = runtime::DataName(Trim(typed.name));
        const std::int16_t members = block.numbersAs<runtime::GroupLayout>().memberCount;
        block.record().setExtraWord(runtime::kMemberListText, common::AsLength(members) * runtime::kWordSize);
        Store(FunctionCode::SetGroupDef, block);
    }
    if (changes.option) ApplyGroupOption(std::string_view(typed.option.data(), typed.option.size()));
}

/// How the line's values are told out to the members.
struct MemberCounts {
    enum class Verdict {
        Told,
        /// The change reaches over the values of more than one member, which the line cannot tell apart.
        AcrossMembers,
        /// The member that takes the values added has no rows left for them.
        NoRoom,
    };
    Verdict verdict = Verdict::Told;
    /// How many of the line's values each member takes, in member order.
    std::vector<std::size_t> counts;
};

/// How many of the line's values each member takes, CAPACITY the most that the line gives one: as many as
/// each had when the line holds as many values as it showed, so that none goes over to another member;
/// when values were added or removed among one member's, that member takes the difference. A lone member,
/// or one whose values were not shown, takes what there is. Values that a member holds past its rows stay
/// with it, as a smaller row count alone leaves them, but none are added to it.
MemberCounts CountsForMembers(const std::vector<std::string_view>& tokens, std::size_t memberCount,
                              std::size_t capacity) {
    using enum MemberCounts::Verdict;
    const std::vector<std::string>& before = shownValues.values;
    std::vector<std::size_t> counts = shownValues.counts;
    if (memberCount < 2 || counts.size() != memberCount)
        return {Told, std::vector<std::size_t>(memberCount, capacity)};
    const std::size_t oldCount = before.size(), newCount = tokens.size();
    if (newCount == oldCount) return {Told, counts};
    const auto same = [&](std::size_t old, std::size_t typed) {
        return common::Trimmed(tokens[typed]) == before[old];
    };
    // The values before the first one changed and after the last are where they were.
    const std::size_t shorter = std::min(oldCount, newCount);
    std::size_t prefix = 0;
    while (prefix < shorter && same(prefix, prefix)) ++prefix;
    std::size_t suffix = 0;
    while (prefix + suffix < shorter && same(oldCount - 1 - suffix, newCount - 1 - suffix)) ++suffix;
    const std::size_t changedEnd = oldCount - suffix;
    bool withinOne = false;
    std::size_t start = 0;
    for (std::size_t& count : counts) {
        const std::size_t end = start + count;
        // Values added where one member's end and the next one's begin go to the first that has room. A
        // removal takes no more than the member had, as the change lies within its values.
        if (start <= prefix && changedEnd <= end) {
            withinOne = true;
            const std::size_t changed = count + newCount - oldCount;
            if (newCount < oldCount || changed <= capacity) {
                count = changed;
                return {Told, counts};
            }
        }
        start = end;
    }
    return {withinOne ? NoRoom : AcrossMembers, {}};
}

void RefuseValuesAcrossMembers() {
    EditorMessageBox("Add or remove the values of one member at a time", "Object text",
                     {.icon = BoxIcon::Exclamation});
}

/// The values of the line as the repeat group's value table, each member taking its count of them in
/// member order. False when they would not fit.
bool SetRepeatGroupValues(ObjectBlock& block, const std::vector<std::string_view>& tokens,
                          const std::vector<std::size_t>& counts) {
    const std::string members(block.text(0));
    const std::size_t memberCount = members.size() / runtime::kWordSize;
    std::vector<std::int16_t> taken, lengths;
    std::string values;
    std::size_t next = 0;
    const std::size_t tableHead = members.size() + 2 * memberCount * runtime::kWordSize;
    if (tableHead > block.textRoom()) return false;
    const std::size_t room = block.textRoom() - tableHead;
    ObjectBlock member(runtime::kFieldTextCount, sizeof(runtime::FieldLayout),
                       sizeof(runtime::FieldAttributes), 0);
    for (std::size_t index = 0; index < memberCount; ++index) {
        member.prepareToFetch();
        FieldLayoutOf(member).head.id =
            common::Load<std::int16_t>(common::AsBytes(members), index * runtime::kWordSize);
        static_cast<void>(runtime::CallFunctionQuiet(FunctionCode::GetFieldDef, member.data()));
        const std::size_t length = common::AsLength(FieldLayoutOf(member).maximumLength);
        std::int16_t count = 0;
        while (static_cast<std::size_t>(count) < counts[index] && next < tokens.size() &&
               values.size() + length <= room) {
            std::string value(tokens[next++].substr(0, length));
            value.resize(length, ' ');
            values += value;
            ++count;
        }
        taken.push_back(count);
        lengths.push_back(static_cast<std::int16_t>(length));
    }
    const std::string table = runtime::WordsAsText(taken) + runtime::WordsAsText(lengths) + values;
    return block.setText(1, table);
}

/// The line's values as the repeat group's value table, for a group of ROWS, which may be new with them.
/// False, told, when they cannot be.
bool TakeRepeatValues(ObjectBlock& block, std::string_view text, std::int16_t rows) {
    const auto& layout = block.numbersAs<runtime::RepeatLayout>();
    const std::size_t capacity = std::max<int>(rows, 1) * std::max<int>(layout.columns, 1);
    const std::size_t memberCount = block.text(0).size() / runtime::kWordSize;
    const std::vector<std::string_view> tokens = SplitAtCommas(text);
    const MemberCounts told = CountsForMembers(tokens, memberCount, capacity);
    if (told.verdict == MemberCounts::Verdict::AcrossMembers) {
        RefuseValuesAcrossMembers();
        return false;
    }
    if (told.verdict == MemberCounts::Verdict::NoRoom || !SetRepeatGroupValues(block, tokens, told.counts)) {
        RefuseText();
        return false;
    }
    return true;
}

/// A text "FILE=" and a name: the repeat group's rows come from that file, as many as it has. A name that
/// does not fit beside the members leaves the group as it was.
void ApplyRepeatFile(ObjectBlock& block, std::string_view name) {
    const runtime::RepeatFileReference reference{runtime::RepeatFileReference::kMark,
                                                 static_cast<std::int16_t>(name.size())};
    std::string item(sizeof reference, '\0');
    std::memcpy(item.data(), &reference, sizeof reference);
    item += name;
    if (block.text(1) == item) return;
    ObjectBlock changed = block;
    if (!changed.setText(1, item)) return RefuseText();
    auto& layout = changed.numbersAs<runtime::RepeatLayout>();
    layout.rows = kFileRepeatRows;
    layout.bufferSlot = 0;
    Store(FunctionCode::DeleteRepeatGroup, block);
    block = changed;
    Store(FunctionCode::SetRepeatGroupDef, block);
}

/// The initial values of the text and the rows of the format, either of them unchanged when it is not
/// given. The values have the new rows to fill. Values that do not fit leave the group as it was.
void ApplyRepeatValues(ObjectBlock& block, std::optional<std::string_view> text,
                       std::optional<std::int16_t> rows) {
    ObjectBlock changed = block;
    auto& layout = changed.numbersAs<runtime::RepeatLayout>();
    const std::int16_t newRows = rows.value_or(layout.rows);
    if (text) {
        // An emptied text leaves the members without values, as "No text" does.
        const bool noValues = text->empty() || *text == kUnchangedText;
        if (noValues && !changed.setText(1, "")) return RefuseText();
        if (!noValues && !TakeRepeatValues(changed, *text, newRows)) return;
    }
    const std::string_view behind = changed.text(1);
    const bool somethingBehind =
        behind.size() >= runtime::kWordSize && common::Load<std::int16_t>(common::AsBytes(behind)) != 0;
    if (newRows == layout.rows && !somethingBehind && !text) return;
    layout.rows = std::max<std::int16_t>(newRows, 1);
    if (somethingBehind &&
        common::Load<std::int16_t>(common::AsBytes(behind)) == runtime::RepeatFileReference::kMark)
        static_cast<void>(changed.setText(1, std::string(runtime::kWordSize, '\0')));
    Store(FunctionCode::DeleteRepeatGroup, block);
    block = changed;
    Store(FunctionCode::SetRepeatGroupDef, block);
}

void RefuseFileRows() {
    EditorMessageBox("A repeat group whose rows come from a file has as many rows as the file", "Object text",
                     {.icon = BoxIcon::Exclamation});
}

void ApplyToRepeatGroup(const MainWindowValues& typed, const LineChanges& changes) {
    ObjectBlock& block = CurrentObjectBlocks().repeat;
    const std::string_view text = changes.text;
    const bool textChanged = changes.anyText;
    constexpr std::string_view kFilePrefix = "FILE=";
    std::optional<std::int16_t> rows;
    if (changes.format) {
        const std::optional<int> number = ThreeDigitNumber(Trim(typed.format));
        if (number)
            rows = static_cast<std::int16_t>(*number);
        else
            RefuseNumber();
    }
    if (text.starts_with(kFilePrefix)) {
        // The file gives the rows: a number for them would take the file away.
        if (rows && *rows != block.numbersAs<runtime::RepeatLayout>().rows) RefuseFileRows();
        if (textChanged)
            ApplyRepeatFile(block, common::Trimmed(text.substr(kFilePrefix.size(), kLongestFileName)));
    } else if (textChanged || rows) {
        ApplyRepeatValues(block, textChanged ? std::optional(text) : std::nullopt, rows);
    }
    if (changes.option) ApplyRepeatOption(std::string_view(typed.option.data(), typed.option.size()));
}

/// Shows the text in the line, as far as the line holds it, and keeps the whole of a text that it cuts.
void ShowText(std::string text) {
    common::CopyPadded(line.text, text);
    heldText.clear();
    if (text.size() > line.text.size()) heldText = std::move(text);
}

/// The editor's block of the current object of this kind; none for no object.
ObjectBlock* BlockOf(std::int16_t code) {
    ObjectBlocks& blocks = CurrentObjectBlocks();
    if (code > 0) return &blocks.field;
    switch (code) {
        case kStaticObject: return &blocks.statics;
        case kGroupObject: return &blocks.group;
        case kRepeatGroupObject: return &blocks.repeat;
        default: return nullptr;
    }
}

/// Whether the blocks hold whole what the line would store again: the object, and the repeat group that a
/// field's option takes out with it. The user is told when they do not.
bool LineKeepsObjectsWhole(std::int16_t code, const MainWindowValues& typed, const LineChanges& changes) {
    if (code == kPanelObject) return true;
    if (!CurrentObjectIsWhole()) {
        RefusePartlyHeld(code);
        return false;
    }
    const std::string_view option(typed.option.data(), typed.option.size());
    const std::int16_t repeatId = code > 0 && changes.option ? RepeatStoredAgainByFieldOption(option) : 0;
    if (repeatId == 0 || HoldsWholeRepeatGroup(repeatId, CurrentObjectBlocks().repeat.textRoom()))
        return true;
    RefusePartlyHeld(kRepeatGroupObject);
    return false;
}

}  // namespace

MainWindowValues& ObjectTextLine() {
    return line;
}

void FillObjectText() {
    std::ranges::fill(common::AsChars(common::BytesOf(line)), ' ');
    heldText.clear();
    shownValues = {};
    shownCommaInItem = false;
    const std::int16_t code = CurrentObject().code;
    const ObjectBlocks& blocks = CurrentObjectBlocks();
    if (code > 0) {
        common::CopyPadded(line.name, FieldAttributesOf(blocks.field).name.trimmed());
        ShowText(FieldText(blocks.field));
        common::CopyPadded(line.format, FieldFormatText(blocks.field));
    } else if (code == kStaticObject) {
        const bool isLine =
            blocks.statics.lettersAs<runtime::StaticAttributes>().type == runtime::StaticType::Line;
        if (!isLine) ShowText(std::string(blocks.statics.text(0)));
    } else if (code == kGroupObject) {
        common::CopyPadded(line.name, blocks.group.lettersAs<runtime::GroupAttributes>().name.trimmed());
    } else if (code == kRepeatGroupObject) {
        ShowText(RepeatValuesText(blocks.repeat));
        common::CopyPadded(line.format, Digits3(blocks.repeat.numbersAs<runtime::RepeatLayout>().rows));
    }
    const CurrentOption option = CurrentOptionOf(code);
    common::CopyPadded(line.option, option.table.empty() ? std::string_view(NoOptions().front().label)
                                                         : OptionLabelOf(option.table, option.code));
    shown = line;
    ShowLine(option.table);
}

void ResetObjectText() {
    std::ranges::fill(common::AsChars(common::BytesOf(line)), ' ');
    shown = line;
    heldText.clear();
    shownValues = {};
    shownCommaInItem = false;
}

bool ApplyObjectText() {
    const MainWindowValues typed = line;
    const std::string_view typedText = Trim(typed.text);
    // The text of an object that the line shows only the beginning of: the typed beginning, then the rest.
    // A line emptied empties the text, the rest with it.
    const std::string text = heldText.empty() || typedText.empty() || typedText == kUnchangedText
                                 ? std::string(typedText)
                                 : JoinedLongText(typedText, heldText, typed.text.size());
    LineChanges changes{
        .text = text,
        .name = typed.name != shown.name && Trim(typed.name) != kUnchangedName,
        .textPart = typed.text != shown.text && typedText != kUnchangedText,
        .format = typed.format != shown.format,
        .option = typed.option != shown.option,
        .anyText = typed.text != shown.text,
    };
    const std::int16_t code = CurrentObject().code;
    // The line shows an object of a panel that is no longer edited.
    if (code != Editor().currentObject) return false;
    if (!changes.name && !changes.format && !changes.option && !changes.anyText) return false;
    if (changes.textPart && shownCommaInItem) {
        // Split at its commas, such an item would become two: the text stays as it was.
        RefuseCommaInItem();
        changes.textPart = changes.anyText = false;
    }

    // A line that the object cannot take, whole or in part, may change nothing: the undo level then stays
    // with the change before it.
    ObjectBlock* const block = BlockOf(code);
    if (block == nullptr) return false;
    if (!LineKeepsObjectsWhole(code, typed, changes)) return false;
    const std::string before = DefinitionOf(*block);
    TakeProvisionalSnapshot();
    SelectWorkWindow();
    bool applied = true;
    if (code > 0) {
        applied = ApplyToField(typed, changes);
    } else if (code == kStaticObject) {
        ApplyToStatic(typed, changes);
    } else if (code == kGroupObject) {
        ApplyToGroup(typed, changes);
    } else {
        ApplyToRepeatGroup(typed, changes);
    }
    if (!applied || DefinitionOf(*block) == before) {
        WithdrawProvisionalSnapshot();
        if (!applied) return false;
    }
    SelectWorkWindow();
    Issue(FunctionCode::DisplayWindow);
    if (!LoadCurrentObject()) ForgetCurrentObject();
    AfterObjectChanged();
    return true;
}

}  // namespace editor
