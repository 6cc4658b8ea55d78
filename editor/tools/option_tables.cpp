/*
 * Holds the labels and codes of the options and translates between them in both directions. The
 * functions that take a tool pick a table, for fields also by the kind of control; PickOptionCode
 * then turns text into a code, and OptionLabelOf turns a code back into its label. Both fall back
 * on the first entry, so the order within a table decides its default. The tables are constants
 * with static storage, so the spans handed out stay valid.
 */
#include "editor/tools/option_tables.h"

#include <algorithm>
#include <array>

namespace editor {
namespace {

using runtime::ControlType;
using runtime::DataType;
using runtime::Usage;

// Going through unsigned char keeps the code within 0 to 255, so it compares equal to a stored
// attribute byte even where char is signed.
constexpr std::uint32_t Letter(char letter) {
    return static_cast<unsigned char>(letter);
}

constexpr std::array kFieldTypes{OptionEntry{"Alphanumeric", 0}, OptionEntry{"Numeric", Letter('n')},
                                 OptionEntry{"Date", Letter('d')}};
// The first label has two blanks, so that "Bitmap-exact" and the others do not match it.
constexpr std::array kImageTypes{OptionEntry{"Bitmap  ", 0},
                                 OptionEntry{"Bitmap-exact", 1},
                                 OptionEntry{"Bitmap-pushbutton", 2},
                                 OptionEntry{"Bitmap-radiobutton", 3},
                                 OptionEntry{"Bitmap-checkbox", 4},
                                 OptionEntry{"VBX control", 5},
                                 OptionEntry{"Video-play", Letter('v')},
                                 OptionEntry{"Video-hold", Letter('w')},
                                 OptionEntry{"Audio-play", Letter('a')},
                                 OptionEntry{"Audio-hold", Letter('b')}};
constexpr std::array kButtonTypes{OptionEntry{"Regular pushbutton", 0}, OptionEntry{"Default pushbutton", 1}};
constexpr std::array kProtections{OptionEntry{"Unprotected", 0}, OptionEntry{"Protected", Letter('p')},
                                  OptionEntry{"Display only", Letter('y')},
                                  OptionEntry{"Greyed out", Letter('g')}, OptionEntry{"Secure", Letter('s')}};
constexpr std::array kProgramControls{
    OptionEntry{"No program control", 0}, OptionEntry{"Return on exit", Letter('a')},
    OptionEntry{"Return if modified", Letter('m')}, OptionEntry{"Return if selected", Letter('s')},
    OptionEntry{"Exit or select", Letter('o')}};
constexpr std::array kRequired{OptionEntry{"Not required", 0}, OptionEntry{"Required", Letter('y')}};
constexpr std::array kSpecialFormats{OptionEntry{"Standard format", 0},
                                     OptionEntry{"Special format", Letter('y')}};
// The same label has another code for a video than for a bitmap: "Size field to image" is 0 here
// but 'i' in the next table, where 0 means clipping.
constexpr std::array kMediaSizing{OptionEntry{"Size field to image", 0},
                                  OptionEntry{"Size image to field", Letter('f')}};
constexpr std::array kImageSizing{OptionEntry{"Clip image to field", 0},
                                  OptionEntry{"Size field to image", Letter('i')},
                                  OptionEntry{"Size image to field", Letter('f')}};
constexpr std::array kLineEnds{OptionEntry{"No reformatting", 0},
                               OptionEntry{"Mark end-of-lines", Letter('e')}};
constexpr std::array kListFormats{OptionEntry{"No reformatting", 0}, OptionEntry{"Use tabstops", Letter('t')},
                                  OptionEntry{"Horizontal scroll", Letter('h')},
                                  OptionEntry{"Horizontal/no tabs", Letter('n')}};
// Fields and repeat groups have the first four, groups all.
constexpr std::array kBorders{
    OptionEntry{"Default border", Letter('l')},     OptionEntry{"No border", 0},
    OptionEntry{"3d border", Letter('3')},          OptionEntry{"Thin 3d border", Letter('t')},
    OptionEntry{"System 3d border", Letter('P')},   OptionEntry{"Line border", Letter('a')},
    OptionEntry{"Thick border", Letter('A')},       OptionEntry{"Raised border", Letter('b')},
    OptionEntry{"Raised and thick", Letter('B')},   OptionEntry{"Lowered border", Letter('c')},
    OptionEntry{"Lowered and thick", Letter('C')},  OptionEntry{"Engraved border", Letter('d')},
    OptionEntry{"Engraved and thick", Letter('D')}, OptionEntry{"Rimmed border", Letter('e')},
    OptionEntry{"Rimmed and thick", Letter('E')}};
// The cut falls after "Thin 3d border", so a border meant for groups alone has to be added behind
// the first four. The first entry has the code 'l', not 0, so unmatched text picks the default
// border rather than none.
constexpr std::size_t kFieldBorderCount = 4;
constexpr std::array kImageButtonBorders{
    OptionEntry{"No border", 0}, OptionEntry{"Rounded border", Letter('r')},
    OptionEntry{"Square border", Letter('s')}, OptionEntry{"Rounded within", Letter('p')},
    OptionEntry{"Square within", Letter('q')}};
constexpr std::array kEntryUsages{OptionEntry{"Panel autoskip", 0}, OptionEntry{"Autoskip on", Letter('y')},
                                  OptionEntry{"Autoskip off", Letter('n')},
                                  OptionEntry{"Multi-line display", Letter('m')}};
constexpr std::array kEditUsages{OptionEntry{"Single-line", 0}, OptionEntry{"Multi-line", Letter('m')},
                                 OptionEntry{"Multi-scroll", Letter('s')},
                                 OptionEntry{"Spin-button", Letter('b')}};
// Code 0 sorts a list box but not a combo box, and 'o' is reversed in the same way, so a usage
// code can only be read with the table of its control type.
constexpr std::array kListUsages{
    OptionEntry{"Sorted listbox", 0}, OptionEntry{"Unsorted listbox", Letter('o')},
    OptionEntry{"Sorted/multi-sel", Letter('m')}, OptionEntry{"Unsorted/multi-sel", Letter('n')}};
constexpr std::array kComboUsages{OptionEntry{"Unsorted combobox", 0},
                                  OptionEntry{"Sorted combobox", Letter('o')}};
constexpr std::array kButtonUsages{OptionEntry{"Return normally", 0},
                                   OptionEntry{"Return immediately", Letter('i')}};
constexpr std::array kImageUsages{OptionEntry{"Not windowed", 0}, OptionEntry{"Windowed", Letter('w')}};
constexpr std::array kControlUsages{OptionEntry{"Normal tab/enter", 0},
                                    OptionEntry{"Trap tab/enter", Letter('t')}};
constexpr std::array kNoOptions{OptionEntry{"No characteristics", 0}};
// ApplyStaticOption treats 0, 'a' and 'm' as text types and writes the other codes as the line's
// drawing byte, except '3', which works as a switch. A further text type would also need its code
// in the test there.
constexpr std::array kStaticTypes{OptionEntry{"Text", 0},
                                  OptionEntry{"Aligned text", Letter('a')},
                                  OptionEntry{"Multi-line text", Letter('m')},
                                  OptionEntry{"Horizontal line", 0xc4},
                                  OptionEntry{"Vertical line", 0xb3},
                                  OptionEntry{"Normal/3d line", Letter('3')},
                                  OptionEntry{"Top left", 0xda},
                                  OptionEntry{"Top right", 0xbf},
                                  OptionEntry{"Bottom left", 0xc0},
                                  OptionEntry{"Bottom right", 0xd9},
                                  OptionEntry{"Top-T", 0xc2},
                                  OptionEntry{"Left-T", 0xc3},
                                  OptionEntry{"Right-T", 0xb4},
                                  OptionEntry{"Bottom-T", 0xc1},
                                  OptionEntry{"Cross", 0xc5}};
// "No action" holds code 0 but stands seventh, so unmatched text falls back on "Auto-select".
constexpr std::array kSelectTypes{OptionEntry{"Auto-select", Letter('a')},
                                  OptionEntry{"Multi-select", Letter('m')},
                                  OptionEntry{"Single-select", Letter('s')},
                                  OptionEntry{"Color-if-current", Letter('c')},
                                  OptionEntry{"Color-contiguous", Letter('t')},
                                  OptionEntry{"Color-hold", Letter('h')},
                                  OptionEntry{"No action", 0},
                                  OptionEntry{"No member", Letter('n')}};
constexpr std::array kTabWithin{OptionEntry{"Tab within", 0}, OptionEntry{"Do not tab within", Letter('n')}};
constexpr std::array kTabbingTypes{
    OptionEntry{"Tab one row", 0}, OptionEntry{"Tab visible rows", Letter('v')},
    OptionEntry{"Tab all rows", Letter('a')}, OptionEntry{"Word wrap", Letter('w')}};
// These codes are not stored as they are: ApplyRepeatOption turns them into a cursor movement, and
// its constants for 1 and 2 must match them.
constexpr std::array kCursorMovements{OptionEntry{"Regular repeat", 0}, OptionEntry{"Horizontal scroll", 1},
                                      OptionEntry{"Column repeat", 2}};

// The order is that of stepping through the tools, not of their numbers: Usage (523) comes before
// SpecialFormat (519). IsOptionTool searches this list too, so a tool left out would not be
// recognised.
constexpr std::array kToolCycle{OptionTool::Type,     OptionTool::Protection, OptionTool::ProgramControl,
                                OptionTool::Required, OptionTool::Usage,      OptionTool::SpecialFormat,
                                OptionTool::Border};

OptionTable FirstBorders() {
    return OptionTable(kBorders).first(kFieldBorderCount);
}

// The range takes in "Video-play" and "Video-hold"; the audio codes 'a' and 'b' lie outside it, so
// audio gets no sizing options.
bool IsMedia(DataType type) {
    const auto byte = static_cast<std::uint8_t>(type);
    return byte >= 'v' && byte <= 'x';
}

bool IsImageButton(DataType type) {
    return type == DataType::BitmapPushButton || type == DataType::BitmapRadioButton ||
           type == DataType::BitmapCheckBox;
}

OptionTable SpecialFormatsOf(const runtime::FieldAttributes& field) {
    switch (field.controlType) {
        case ControlType::Drawn: return kSpecialFormats;
        case ControlType::Edit:
            // An edit control of several lines offers the marking of line ends in place of a
            // special format, so the same attribute takes 'e' or 'y' depending on the usage.
            if (field.usage == Usage::MultiLine || field.usage == Usage::MultiLineScrolling) return kLineEnds;
            return kSpecialFormats;
        case ControlType::Image:
            if (IsMedia(field.dataType)) return kMediaSizing;
            if (field.dataType == DataType::Bitmap || field.dataType == DataType::BitmapExactSize)
                return kImageSizing;
            // Image buttons and audio end up here, and the empty table makes ApplyFieldOption
            // leave the field untouched.
            return {};
        case ControlType::ListBox: return kListFormats;
        default: return {};
    }
}

OptionTable UsagesOf(const runtime::FieldAttributes& field) {
    switch (field.controlType) {
        case ControlType::Drawn: return kEntryUsages;
        case ControlType::Edit: return kEditUsages;
        case ControlType::ListBox: return kListUsages;
        case ControlType::ComboBox: return kComboUsages;
        case ControlType::PushButton: return kButtonUsages;
        case ControlType::Image:
            // Asked before the range below, so that a custom control gets its own table wherever
            // its code lies.
            if (field.dataType == DataType::CustomControl) return kControlUsages;
            if (static_cast<std::uint8_t>(field.dataType) <=
                static_cast<std::uint8_t>(DataType::LastNonMedia))
                return kImageUsages;
            return {};
        default: return {};
    }
}

}  // namespace

bool IsOptionTool(std::int16_t code) {
    // Membership is tested, not a range, because the numbers have gaps: 520 and 521 lie between
    // SpecialFormat and Border but are not in the cycle.
    return std::ranges::count(kToolCycle, static_cast<OptionTool>(code)) > 0;
}

OptionTool NextOptionTool(OptionTool tool, bool back) {
    const auto found = std::ranges::find(kToolCycle, tool);
    // A tool that is not in the cycle counts as the first, so stepping forward from it gives
    // Protection and stepping back gives Border.
    const std::size_t place =
        found == kToolCycle.end() ? 0 : static_cast<std::size_t>(found - kToolCycle.begin());
    const std::size_t count = kToolCycle.size();
    // Adding count before subtracting keeps the unsigned value from wrapping below 0. Back from
    // Type is (0 + 7 - 1) % 7 = 6, which is Border; forward from Border is (6 + 1) % 7 = 0, which
    // is Type.
    return kToolCycle[back ? (place + count - 1) % count : (place + 1) % count];
}

std::string_view OptionToolName(OptionTool tool) {
    switch (tool) {
        case OptionTool::Type: return "Type";
        case OptionTool::Protection: return "Protection";
        case OptionTool::ProgramControl: return "Program control";
        case OptionTool::Required: return "Required";
        case OptionTool::SpecialFormat: return "Special format";
        case OptionTool::Border: return "Border";
        case OptionTool::Usage: return "Usage";
    }
    return "";
}

OptionTable FieldOptions(OptionTool tool, const runtime::FieldAttributes& field) {
    const ControlType control = field.controlType;
    const bool isEntry = control == ControlType::Drawn || control == ControlType::Edit;
    switch (tool) {
        case OptionTool::Type:
            if (control == ControlType::Image) return kImageTypes;
            if (control == ControlType::PushButton) return kButtonTypes;
            return kFieldTypes;
        case OptionTool::Protection: return kProtections;
        case OptionTool::ProgramControl: return kProgramControls;
        case OptionTool::Required: return isEntry ? OptionTable(kRequired) : OptionTable();
        case OptionTool::SpecialFormat: return SpecialFormatsOf(field);
        case OptionTool::Border:
            if (control != ControlType::Image) return FirstBorders();
            // Of the images, just the three bitmap buttons have borders, and they take them from a
            // table of their own.
            return IsImageButton(field.dataType) ? OptionTable(kImageButtonBorders) : OptionTable();
        case OptionTool::Usage: return UsagesOf(field);
    }
    return {};
}

OptionTable StaticOptions(OptionTool tool) {
    return tool == OptionTool::Type ? OptionTable(kStaticTypes) : OptionTable();
}

OptionTable GroupOptions(OptionTool tool) {
    switch (tool) {
        case OptionTool::Type: return kSelectTypes;
        case OptionTool::Border: return kBorders;
        case OptionTool::Usage: return kTabWithin;
        default: return {};
    }
}

OptionTable RepeatGroupOptions(OptionTool tool) {
    switch (tool) {
        case OptionTool::Type: return kCursorMovements;
        case OptionTool::Border: return FirstBorders();
        case OptionTool::Usage: return kTabbingTypes;
        default: return {};
    }
}

OptionTable NoOptions() {
    return kNoOptions;
}

std::uint32_t PickOptionCode(OptionTable table, std::string_view text) {
    // 0 is also a regular code, so a caller that writes the answer must rule out an empty table
    // itself, by the table or by the tool.
    if (table.empty()) return 0;
    for (const OptionEntry& entry : table) {
        // The label must begin the text, not the other way round, so blanks after it do no harm:
        // "Protected" followed by blanks gives 'p'. The first match wins, so no label may be the
        // beginning of a later one in its table. Case counts, and an empty text gets the first
        // entry's code.
        if (text.starts_with(entry.label)) return entry.code;
    }
    return table.front().code;
}

std::string_view OptionLabelOf(OptionTable table, std::uint32_t code) {
    // Calling front() on an empty span is undefined, hence the early return.
    if (table.empty()) return "";
    // A code that the table lacks shows the first label: 'b' looked up among a field's four
    // borders reads "Default border", although the full table for groups has it as "Raised
    // border".
    const auto found = std::ranges::find(table, code, &OptionEntry::code);
    return found != table.end() ? found->label : table.front().label;
}

}  // namespace editor
