/*
 * Defines the preview's toolbar as a panel with two lines and a row of image buttons. The panel's
 * definition comes first and carries the keys of the buttons that will be shown; the lines and the
 * button fields follow. Each button's key is derived from its command, which lets `CommandOf` turn
 * a press back into the same command as the menu item. Buttons whose text is left out are missing
 * from both the keys and the fields.
 */
#include "printer/preview/preview_toolbar.h"

#include <array>
#include <string>
#include <vector>

#include "common/bytes.h"
#include "printer/entry/binding.h"
#include "printer/preview/preview_menu.h"
#include "runtime/core/records/definition_block.h"
#include "runtime/core/records/field_record.h"
#include "runtime/core/records/static_item.h"

namespace printer {
namespace {

using common::BytesOf;
using runtime::FunctionCode;
using runtime::kTenths;

constexpr char kToolbarName[] = "$$VMTTBA";
constexpr char kStrip[] = "vmttoolb.bmp";
/// Of a face in the strip, in pixels.
constexpr int kFaceWidth = 20;
/// The initial value of an image that has an item length begins with a head of its own.
constexpr std::size_t kImageValueHead = 8;

/// The parent window counts in pixels.
constexpr std::int16_t kButtonSpacing = 24;
// With eight buttons 24 apart, the first begins at 4 and the last at 4 + 7 * 24 = 172, ending at
// 194, well within the width of 624.
constexpr std::int16_t kFirstButtonColumn = 4;
constexpr std::int16_t kButtonRow = 5;
constexpr std::int16_t kButtonSize = 22;
/// As wide as the window of the pages.
constexpr std::int16_t kToolbarWidth = 78 * 8;
constexpr std::array<std::int16_t, 2> kLineRows{1, kToolbarHeight - 1};
constexpr char kHorizontalLine = static_cast<char>(196);

struct Button {
    PreviewCommand command;
    /// In the strip, from 1.
    int face;
};

// Buttons appear from left to right in this order. Faces are numbered by their place in the strip,
// so the two orders differ: the button for the previous page comes first but uses face 5.
constexpr std::array kButtons{
    Button{PreviewCommand::GetAllPages, 1},  Button{PreviewCommand::CancelPrint, 2},
    Button{PreviewCommand::ExitPreview, 3},  Button{PreviewCommand::Find, 8},
    Button{PreviewCommand::PreviousPage, 5}, Button{PreviewCommand::NextPage, 4},
    Button{PreviewCommand::FirstPage, 6},    Button{PreviewCommand::LastPage, 7},
};

// Works only because a command and its text have the same number, such as 41 for the next page in
// both enumerations. A new command needs a text of equal number.
PreviewText TextOf(PreviewCommand command) {
    return static_cast<PreviewText>(static_cast<int>(command));
}

/// The name of the strip, a blank, then which face and how wide, as the runtime reads a button's image.
std::string FaceOf(const Button& button) {
    // For the Find button this gives "vmttoolb.bmp 8/20".
    return std::string(kStrip) + " " + std::to_string(button.face) + "/" + std::to_string(kFaceWidth);
}

// The keys travel as the fourth text of the definition, packed as words; the three texts before it
// are empty but must be there to hold its position.
common::ByteBuffer ToolbarHeader(const std::vector<std::int16_t>& keys) {
    const runtime::PanelGeometry geometry{.width = kToolbarWidth, .height = kToolbarHeight};
    const runtime::PanelProperties properties{.name = runtime::Name(kToolbarName)};
    return runtime::MakeDefinitionBlock(BytesOf(geometry), BytesOf(properties),
                                        {"", "", "", runtime::WordsAsText(keys)});
}

common::ByteBuffer LineStatic(std::int16_t row) {
    // Widths are given in tenths while rows and columns are not, hence the factor here and in the
    // button's size.
    const runtime::StaticLayout layout{.row = row, .width = kToolbarWidth * kTenths};
    const runtime::StaticAttributes attributes{.type = runtime::StaticType::Line};
    return runtime::MakeDefinitionBlock(BytesOf(layout), BytesOf(attributes),
                                        {std::string(1, kHorizontalLine)});
}

common::ByteBuffer ButtonField(const Button& button, std::int16_t id, std::int16_t column,
                               const PreviewTexts& texts) {
    const std::string face = FaceOf(button);
    // The length counts the image's name only, not the blanks that stand in for the head before
    // it.
    const auto length = static_cast<std::int16_t>(face.size());
    const std::string value = std::string(kImageValueHead, ' ') + face;
    // The field carries its button's key, 561 for Find, and the same key is listed in the panel's
    // definition.
    const runtime::FieldLayout layout{.head{.id = id, .row = kButtonRow, .column = column},
                                      .width = kButtonSize * kTenths,
                                      .height = kButtonSize * kTenths,
                                      .maximumLength = length,
                                      .itemLength = length,
                                      .helpKey = ButtonKeyOf(button.command)};
    // In a window of its own, a button shows its tip while the mouse rests on it.
    const runtime::FieldAttributes attributes{.dataType = runtime::DataType::BitmapPushButton,
                                              .usage = runtime::Usage::WindowedImage,
                                              .controlType = runtime::ControlType::Image};
    // The tip is the field's message.
    std::vector<std::string> fieldTexts(static_cast<std::size_t>(runtime::FieldText::Message) + 1);
    // Texts are placed by their index in `FieldText`; the entries not set remain empty strings.
    fieldTexts[static_cast<std::size_t>(runtime::FieldText::Value)] = value;
    fieldTexts[static_cast<std::size_t>(runtime::FieldText::Message)] = TipOf(texts[TextOf(button.command)]);
    return runtime::MakeDefinitionBlock(BytesOf(layout), BytesOf(attributes), fieldTexts);
}

}  // namespace

// Answers false only when the panel itself is refused, in which case no line or button is sent.
// The results of the later calls do not affect the answer.
bool SetPreviewToolbar(const PreviewTexts& texts) {
    // Collected ahead of the fields because the panel's definition, which is sent first, already
    // needs the full list.
    std::vector<std::int16_t> keys;
    for (const Button& button : kButtons) {
        if (texts[TextOf(button.command)] != kLeftOut) keys.push_back(ButtonKeyOf(button.command));
    }
    common::ByteBuffer header = ToolbarHeader(keys);
    if (CallRuntime(FunctionCode::SetPanelDef, header.data()) != 0) return false;
    for (const std::int16_t row : kLineRows) {
        common::ByteBuffer line = LineStatic(row);
        CallRuntime(FunctionCode::SetStaticDef, line.data());
    }
    // Ids run from 1 without gaps over the buttons shown, unlike the columns.
    std::int16_t id = 0;
    for (std::size_t place = 0; place < kButtons.size(); ++place) {
        const Button& button = kButtons[place];
        if (texts[TextOf(button.command)] == kLeftOut) continue;
        // The column follows from the place in the table, so a left-out button leaves its gap.
        // Without Cancel print, Exit preview has id 2 but still stands at 4 + 2 * 24 = 52.
        const auto column = static_cast<std::int16_t>(kFirstButtonColumn + place * kButtonSpacing);
        common::ByteBuffer field = ButtonField(button, ++id, column, texts);
        CallRuntime(FunctionCode::SetFieldDef, field.data());
    }
    return true;
}

}  // namespace printer
