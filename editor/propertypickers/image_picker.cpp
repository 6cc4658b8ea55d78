// The names of an image field, in "$propico": its images, or the file of its media or ActiveX control,
// chosen from the files or from the list of registered controls.
#include <algorithm>
#include <string>

#include "common/padded_text.h"
#include "editor/calls/runtime_calls.h"
#include "editor/entry/editor_state.h"
#include "editor/objecttext/object_text.h"
#include "editor/objecttext/text_items.h"
#include "editor/pickers/file_pickers.h"
#include "editor/properties/current_object.h"
#include "editor/properties/property_list.h"
#include "editor/propertypickers/image_sources.h"
#include "editor/propertypickers/picker_frame.h"
#include "editor/propertypickers/picker_values.h"
#include "editor/propertypickers/property_pickers.h"
#include "editor/windows/editor_windows.h"

namespace editor {
namespace {

inline const Name kImagePanel{"$propico"};
inline const Name kControlListPanel{"$ocxlist"};
constexpr auto kValue = static_cast<std::size_t>(runtime::FieldText::Value);
constexpr runtime::FieldId kFileField = 2;
constexpr runtime::FieldId kBrowseButton = 4;
constexpr runtime::FieldId kAcceptButton = 5;
constexpr int kButtonGap = 2;
constexpr int kTextMargin = 2;
constexpr std::size_t kFirstNameLength = 8;
constexpr std::size_t kDefaultSecondEnd = 20;
constexpr std::string_view kNameBar = " | ";

/// Where the second name ends: behind the item length of the field's images.
std::size_t SecondNameEnd(const runtime::FieldLayout& layout) {
    return layout.itemLength > 0 ? common::AsLength(layout.itemLength) + kFirstNameLength : kDefaultSecondEnd;
}

bool IsMultipleImage(const ObjectBlock& block) {
    return FieldAttributesOf(block).flags.has(runtime::FieldFlag::MultipleImageButton) &&
           FieldLayoutOf(block).itemLength > 0;
}

/// The picker's areas from the field's value: the head as it stands, the rest from byte 264. Answers the
/// rest whole, as the area shows its beginning.
std::string FillImageValues(ImagePickerValues& values, const ObjectBlock& block) {
    std::ranges::fill(common::AsChars(common::BytesOf(values)), ' ');
    const std::string_view value = block.text(kValue);
    const std::size_t end = std::min(SecondNameEnd(FieldLayoutOf(block)), ImagePickerValues::kHeadLength);
    const std::string head(value.substr(0, end));
    common::CopyClipped(common::BytesOf(values), common::AsBytes(head));
    if (value.size() <= end) return "";
    std::string rest(value.substr(end));
    // Two further images show as one text, "first | second".
    const std::size_t slot = common::AsLength(FieldLayoutOf(block).itemLength);
    if (IsMultipleImage(block) && rest.size() >= 2 * slot &&
        !common::Trimmed(rest.substr(slot, slot)).empty())
        rest = std::string(common::Trimmed(rest.substr(0, slot))) + std::string(kNameBar) + rest.substr(slot);
    common::CopyPadded(values.more, std::string_view(rest).substr(0, values.more.size()));
    return rest;
}

/// Whether the second name, or the control's file, fits its slot: the head holds nothing past it.
bool SecondNameFits(const ImagePickerValues& values, const ObjectBlock& block) {
    const std::size_t end = std::min(SecondNameEnd(FieldLayoutOf(block)), ImagePickerValues::kHeadLength);
    const std::string_view head(reinterpret_cast<const char*>(&values), ImagePickerValues::kHeadLength);
    return common::Trimmed(head.substr(end)).empty();
}

/// The field's value from the picker's areas: the head, then the rest with a "first | second" split back.
/// What the areas could not show of the rest they were given follows what they did.
std::string ImageValueOf(const ImagePickerValues& values, const ObjectBlock& block, std::string_view given) {
    const std::size_t end = std::min(SecondNameEnd(FieldLayoutOf(block)), ImagePickerValues::kHeadLength);
    const std::string_view all(reinterpret_cast<const char*>(&values), sizeof values);
    std::string value(all.substr(0, end));
    const std::string_view shown(values.more.data(), values.more.size());
    const bool hasTail = given.size() > shown.size();
    std::string rest =
        hasTail ? JoinedLongText(shown, given, shown.size()) : std::string(common::Trimmed(shown));
    const std::size_t slot = common::AsLength(FieldLayoutOf(block).itemLength);
    if (const std::size_t bar = rest.find(kNameBar); IsMultipleImage(block) && bar != std::string::npos) {
        std::string first = rest.substr(0, bar);
        first.resize(slot, ' ');
        rest = first + rest.substr(bar + kNameBar.size());
    }
    if (!rest.empty()) value += rest;
    if (hasTail) return value;
    while (value.size() > end && value.back() == ' ') value.pop_back();
    return value;
}

}  // namespace

std::string ControlFileOf(std::string_view line) {
    const std::size_t last = line.find_last_of("\\:");
    std::string file(common::Trimmed(last == std::string_view::npos ? line : line.substr(last + 1)));
    constexpr std::string_view kEnding = "ocx";
    const bool endsInOcx =
        file.size() >= kEnding.size() &&
        common::EqualsIgnoringCase(std::string_view(file).substr(file.size() - kEnding.size()), kEnding);
    if (!endsInOcx) {
        if (file.size() >= kEnding.size()) file.resize(file.size() - kEnding.size());
        file += kEnding;
    }
    return file;
}

std::string ControlNameOf(std::string_view line) {
    return std::string(common::Trimmed(line.substr(0, line.find(" -"))));
}

std::optional<std::string> ChooseControlLine() {
    DialogBlock<sizeof(ControlListValues)> dialog(kControlListPanel);
    Issue(FunctionCode::ConversePanel, dialog);
    IssueWithName(FunctionCode::SelectWindow, kControlListPanel);
    Issue(FunctionCode::CloseWindow);
    if (dialog.record.key != runtime::key::kEnter) return std::nullopt;
    return std::string(common::Trimmed(std::string_view(dialog.values.data(), dialog.values.size())));
}

std::string_view ImageExtensionOf(runtime::DataType type) {
    using enum runtime::DataType;
    if (type == AudioPlay || type == AudioHold) return "wav";
    if (type == VideoPlay || type == VideoHold) return "avi";
    return "bmp";
}

runtime::KeyCode ChooseImageFile(ImagePickerValues& values) {
    const runtime::FieldAttributes& field = FieldAttributesOf(CurrentObjectBlocks().field);
    if (field.dataType == runtime::DataType::CustomControl) {
        const std::optional<std::string> line = ChooseControlLine();
        if (!line) return runtime::key::kEscape;
        values.file.fill(' ');
        values.more.fill(' ');
        common::CopyPadded(values.file, ControlFileOf(*line));
        common::CopyPadded(values.more, ControlNameOf(*line));
        return runtime::key::kEnter;
    }
    std::string name;
    if (PickFile(name, ImageExtensionOf(field.dataType), PickMode::NameOnly) != DialogEnd::Accepted)
        return runtime::key::kEscape;
    values.file.fill(' ');
    values.more.fill(' ');
    const std::size_t last = name.find_last_of("\\:");
    common::CopyPadded(values.file,
                       common::Trimmed(last == std::string::npos ? name : name.substr(last + 1)));
    return runtime::key::kEnter;
}

void PickIconProperty(EventBlock& events, std::size_t row, ShownRow place) {
    ObjectBlock& block = CurrentObjectBlocks().field;
    PickerFrame frame(events, kImagePanel, place);
    for (const runtime::FieldId field : {2, 3}) frame.widenField(field, kTextMargin);
    // Its buttons stand at the right, OK last.
    frame.alignRight(kAcceptButton, kTextMargin);
    frame.alignRight(kBrowseButton, kTextMargin + kButtonGap + frame.fieldColumns(kAcceptButton));
    static ImagePickerValues values;
    const std::string given = FillImageValues(values, block);
    RegisterPickerValues(values);
    bool chosen = false;
    frame.converse(kFileField);
    if (frame.key() == runtime::key::kF2) {
        SelectWorkWindow();
        RedisplayWorkPanel();
        IssueWithName(FunctionCode::SelectWindow, kImagePanel);
        chosen = ChooseImageFile(values) == runtime::key::kEnter;
        events.record.key = runtime::key::kEnter;
    }
    frame.close();
    if (events.record.key == runtime::key::kEscape || (!chosen && !frame.modified())) return;
    if (!SecondNameFits(values, block)) return RefusePickedText();
    // A file chosen anew starts the rest afresh; else what the picker could not show is kept. The value
    // is stored whole, which the long text of the row could not always hold.
    const std::string value = ImageValueOf(values, block, chosen ? "" : given);
    if (!block.setText(kValue, value)) {
        RefusePickedText();
        return;
    }
    MarkStoredText(events, row, block.text(kValue));
}

void PickImageSourceCommand() {
    const std::int16_t object = Editor().currentObject;
    if (object <= 0) return;
    const runtime::FieldAttributes& field = FieldAttributesOf(CurrentObjectBlocks().field);
    if (field.controlType != runtime::ControlType::Image) return;
    std::string result;
    if (field.dataType == runtime::DataType::CustomControl) {
        const std::optional<std::string> line = ChooseControlLine();
        if (!line) return;
        const std::size_t last = line->find_last_of("\\:");
        result = std::string(common::Trimmed(last == std::string::npos ? *line : line->substr(last + 1))) +
                 "," + ControlNameOf(*line);
    } else {
        if (PickFile(result, ImageExtensionOf(field.dataType), PickMode::NameOnly) != DialogEnd::Accepted)
            return;
        result = std::string(common::UpToNul(result));
        if (const std::size_t last = result.rfind('\\'); last != std::string::npos) {
            static_cast<void>(CheckSearchPath(result, last));
            result = std::string(common::Trimmed(result.substr(last + 1)));
        }
    }
    // The object text gives the second name its slot of the field's value, which takes no more.
    if (const std::size_t comma = result.find(','); std::min(comma, result.size()) > kSecondImageName)
        return RefusePickedText();
    MainWindowValues& line = ObjectTextLine();
    const std::string text(common::Trimmed(std::string_view(line.text.data(), line.text.size())));
    common::CopyPadded(line.text, WithSecondItem(text, result).substr(0, line.text.size()));
    static_cast<void>(ApplyObjectText());
    AfterObjectChanged();
}

std::string WithSecondItem(std::string_view text, std::string_view name) {
    const std::size_t first = text.find(',');
    if (first == std::string_view::npos) return std::string(text) + "," + std::string(name);
    const std::size_t second = text.find(',', first + 1);
    std::string joined = std::string(text.substr(0, first + 1)) + std::string(name);
    if (second != std::string_view::npos) joined += text.substr(second);
    return joined;
}

}  // namespace editor
