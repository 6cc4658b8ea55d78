/*
 * Reads one field statement into a FieldDraft. ReadField finds the keyword in kFieldKinds and lets
 * that row's reader take the operands of its kind, then runs three readers that serve every kind:
 * place in the program, look and help. They all fill the same draft, and their order counts: the
 * kind's reader derives lengths and sizes from a picture, caption or items, and explicit operands
 * may replace these later. Defaults are stored before an operand is asked for, so an absent one
 * leaves them standing.
 */
#include "panelcompiler/field_statement.h"

#include "panelcompiler/field_values.h"
#include "panelcompiler/vocabulary.h"
#include "runtime/core/records/letters.h"
#include "runtime/fields/pictures/picture.h"
#include "runtime/fields/pictures/text_helpers.h"

namespace panelcompiler {

using namespace runtime;

namespace {

/// Room beside a caption or item: for a button's edges, a check mark, or a list's scroll bar.
constexpr std::int16_t kControlMargin = 4 * kTenths;
// Only a starting height for combo and list boxes; ReadLook reads the size operand afterwards.
constexpr std::int16_t kListHeight = 6 * kTenths;
constexpr std::int16_t kScrollBarWidth = 2 * kTenths;

// Derives the lengths from the picture, so the picture, data type and format must have been read.
// A picture that expands to 8 characters gives a maximum length of 8 and a width of 8 * kTenths,
// unless another length is given.
void ReadLengths(Statement& statement, FieldDraft& field) {
    FieldLayout& layout = field.layout;
    layout.maximumLength = ParsePicture(FormatOf(field)).expanded.size();
    statement.number("length", layout.maximumLength);
    if (layout.maximumLength <= 0) statement.fail(statement.keyword() + " needs a picture or a length");
    // Capped while still an int, so that a very long field gets the greatest width and not one
    // that has wrapped round.
    layout.width = std::min(layout.maximumLength * kTenths, INT16_MAX);

    // Described only now, because the description depends on the layout and the length operand may
    // just have changed it.
    const FieldFormat format = FormatOf(field);
    // A program that keeps the text needs room for every character; otherwise the length is that
    // of the data form.
    layout.programLength =
        format.programKeepsText ? layout.maximumLength : DataLength(format, ValueForm::Runtime);
    // The flag records that the length was given, which the number alone cannot show, as it may
    // equal the derived one.
    if (statement.has("program-length")) field.attributes.programData.set(ProgramData::FixedLength);
    statement.number("program-length", layout.programLength);
    if (statement.has("decimals")) field.attributes.programData.set(ProgramData::FixedDecimals);
    statement.number("decimals", field.attributes.decimals);
}

// Shared by entry fields and combo boxes. The letter case has to be known before the allowed
// values are read, since these are checked under it.
void ReadValidation(Statement& statement, FieldDraft& field) {
    if (statement.flag("required")) field.attributes.required = YesNo::Yes;
    if (statement.flag("no-blanks")) field.attributes.embeddedBlanks = YesNo::No;
    statement.choice(
        "case", field.attributes.letterCase,
        {{"upper", LetterCase::Upper}, {"lower", LetterCase::Lower}, {"first", LetterCase::FirstUpper}});
    ReadAllowedValues(statement, field);
}

void ReadEntry(Statement& statement, FieldDraft& field) {
    FieldAttributes& attributes = field.attributes;
    if (statement.flag("numeric")) attributes.dataType = DataType::Numeric;
    // With both flags the date wins, as it is set last.
    if (statement.flag("date")) attributes.dataType = DataType::Date;
    statement.text("picture", field.text(FieldText::Format));
    statement.choice("format", attributes.specialFormat,
                     {{"mask", SpecialFormat::Special}, {"line-ends", SpecialFormat::MarkLineEnds}});
    ReadJustify(statement, attributes.justify);
    std::string fill;
    statement.text("fill", fill);
    // Only the first character of the operand is used; without one the attribute keeps its value.
    if (!fill.empty()) attributes.fillCharacter = statement.fitted<1>(fill).whole().front();
    if (statement.flag("blank-first")) attributes.blankFirst = YesNo::Yes;
    if (statement.flag("blank-if-zero")) attributes.blankIfZero = YesNo::Yes;
    ReadYesNo(statement, "initialize", attributes.initializeIfNumeric);
    statement.choice("usage", attributes.usage,
                     {{"skip", Usage::Skip},
                      {"no-skip", Usage::NoSkip},
                      {"multi-line", Usage::MultiLine},
                      {"scrolling", Usage::MultiLineScrolling},
                      {"sideways", Usage::HorizontalScrolling},
                      {"spin", Usage::SpinButton}});
    // The lengths come first: the two readers below convert values by a format that is described
    // from them. The initial values also need the letter case that ReadValidation reads.
    ReadLengths(statement, field);
    ReadValidation(statement, field);
    ReadInitialValues(statement, field);
}

// A button keeps its caption as its value text. Check boxes and radio buttons have a separate
// caption text, which leaves the value text free for their initial value.
void ReadCaption(Statement& statement, FieldDraft& field, FieldText where) {
    const std::string caption = statement.caption();
    field.text(where) = caption;
    field.layout.maximumLength = caption.size();
    field.layout.width = WidthOfCaption(caption) + kControlMargin;
    // The character after the first mark becomes the mnemonic, in upper case: an s after the mark
    // gives S. A caption without a mark has none set.
    if (const std::size_t mark = caption.find(runtime::kMnemonicMark); mark != std::string::npos) {
        field.attributes.mnemonic = common::UpperCaseChar(caption[mark + 1]);
    }
}

// The key goes into the layout's helpKey, the same place that ReadHelp uses for the help-key
// operand.
void ReadButtonKey(Statement& statement, FieldDraft& field) {
    ReadKey(statement, "key", field.layout.helpKey);
    field.cancels = statement.flag("cancel");
}

void ReadButton(Statement& statement, FieldDraft& field) {
    ReadCaption(statement, field, FieldText::Value);
    ReadButtonKey(statement, field);
    if (statement.flag("default")) field.attributes.dataType = DataType::DefaultPushButton;
    if (statement.flag("immediate")) field.attributes.usage = Usage::ImmediateReturn;
}

// The program length starts as that of the longest value, and each value is then padded to the
// final length. Values Yes and No give a length of 3 and two slots of 3 characters; a
// program-length of 5 gives two slots of 5.
void ReadOnOffValues(Statement& statement, FieldDraft& field, const Value& byDefault) {
    const Value values = statement.value("values").value_or(byDefault);
    field.layout.programLength = LongestOf(values);
    statement.number("program-length", field.layout.programLength);
    field.text(FieldText::DiscreteValues) =
        PaddedItems(statement, values, common::AsLength(field.layout.programLength));
}

void ReadCheckOrRadio(Statement& statement, FieldDraft& field) {
    ReadCaption(statement, field, FieldText::Caption);
    // With these defaults the program length is 1.
    ReadOnOffValues(statement, field, {"Y", "N"});
    statement.text("value", field.text(FieldText::Value));
}

// Gives every item the same length, by default that of the longest, so an item is found by its
// position alone. A list may start without items if a length is given. ReadComboBox and
// ReadListBox build on the text and lengths left here.
void ReadItems(Statement& statement, FieldDraft& field) {
    const Value items = statement.value("items").value_or(Value());
    FieldLayout& layout = field.layout;
    layout.itemLength = LongestOf(items);
    statement.number("length", layout.itemLength);
    if (layout.itemLength <= 0) statement.fail(statement.keyword() + " needs items or a length");
    // Both start as one item's length; a list box replaces the maximum afterwards.
    layout.maximumLength = layout.programLength = layout.itemLength;
    statement.number("program-length", layout.programLength);
    layout.width = std::min(layout.itemLength * kTenths + kControlMargin, INT16_MAX);
    layout.height = kListHeight;
    field.text(FieldText::Value) = PaddedItems(statement, items, common::AsLength(layout.itemLength));
}

void ReadComboBox(Statement& statement, FieldDraft& field) {
    ReadItems(statement, field);
    // A combo box's initial value is stored before its items.
    std::string& items = field.text(FieldText::Value);
    const std::size_t length = common::AsLength(field.layout.itemLength);
    const Value initial = statement.value("value").value_or(Value());
    // Puts one extra slot in front. Without a value operand the first item is repeated there: Red
    // and Green, with an item length of 5, become the slots Red, Red, Green. The count of slots is
    // therefore one more than that of the items.
    items.insert(0, Fitted(initial.empty() ? items : PaddedItems(statement, initial, length), length));
    ReadValidation(statement, field);
    statement.choice("type", field.attributes.dataType,
                     {{"entry", DataType::DropDown},
                      {"choice", DataType::DropDownWithoutEntry},
                      {"open", DataType::FixedDropDown}});
    if (statement.flag("sorted")) field.attributes.usage = Usage::SortedComboBox;
}

void ReadListBox(Statement& statement, FieldDraft& field) {
    ReadItems(statement, field);
    // This tells how many items there are, and so how many selection bytes.
    const std::size_t itemsLength = field.text(FieldText::Value).size();
    // Three items with a longest of 8 and no lengths given make 24, and 24 / 8 is 3 items. An
    // empty list falls back to the program length instead of 0.
    field.layout.maximumLength = std::clamp<int>(itemsLength, field.layout.programLength, INT16_MAX);
    const bool sorted = statement.flag("sorted");
    // Sorted with a single choice is the default usage, so it is the unsorted list that needs a
    // value of its own. The four results cover both flags in every combination.
    const Usage single = sorted ? Usage::Default : Usage::UnsortedList;
    const Usage multiple = sorted ? Usage::MultipleSorted : Usage::MultipleUnsorted;
    field.attributes.usage = statement.flag("multiple") ? multiple : single;
    statement.choice("format", field.attributes.specialFormat,
                     {{"tabs", SpecialFormat::TabStops},
                      {"sideways", SpecialFormat::HorizontalScrolling},
                      {"sideways-no-tabs", SpecialFormat::HorizontalScrollingWithoutTabs}});
}

// Covers pictures, their button forms, custom controls, sound and video; the type operand alone
// tells them apart by the data type.
void ReadImage(Statement& statement, FieldDraft& field) {
    FieldAttributes& attributes = field.attributes;
    statement.choice("type", attributes.dataType,
                     {{"bitmap", DataType::Bitmap},
                      {"exact", DataType::BitmapExactSize},
                      {"button", DataType::BitmapPushButton},
                      {"radio", DataType::BitmapRadioButton},
                      {"check", DataType::BitmapCheckBox},
                      {"control", DataType::CustomControl},
                      {"audio", DataType::AudioPlay},
                      {"audio-held", DataType::AudioHold},
                      {"audio-once", DataType::AudioReplay},
                      {"video", DataType::VideoPlay},
                      {"video-held", DataType::VideoHold},
                      {"video-once", DataType::VideoReplay}});
    statement.text("value", field.text(FieldText::Value));
    // The length follows the value text unless the length operand replaces it, so the text has to
    // be read first.
    field.layout.maximumLength = field.text(FieldText::Value).size();
    statement.number("length", field.layout.maximumLength);
    statement.number("item-length", field.layout.itemLength);
    // Has no default values, unlike a check box: without the operand the list is empty. A
    // program-length can still be given.
    ReadOnOffValues(statement, field, {});
    ReadButtonKey(statement, field);
    statement.choice("usage", attributes.usage,
                     {{"windowed", Usage::WindowedImage}, {"takes-tab", Usage::ControlTakesTabAndEnter}});
    statement.choice(
        "fit", attributes.specialFormat,
        {{"field", SpecialFormat::SizeFieldToImage}, {"image", SpecialFormat::SizeImageToField}});
}

void ReadScrollBar(Statement& statement, FieldDraft& field) {
    // There is no text to derive a width from, so a fixed one serves until ReadLook reads the
    // size.
    field.layout.width = kScrollBarWidth;
    statement.number("program-length", field.layout.programLength);
}

// Applies to every kind of field.
void ReadPlaceInProgram(Statement& statement, FieldDraft& field) {
    statement.number("id", field.layout.head.id);
    field.attributes.name = "";
    statement.text("name", field.attributes.name);
    // Whether an offset was given is kept apart from its value, so that a given 0 differs from
    // none. The number below works alike.
    field.attributes.programData.set(ProgramData::FixedOffset, statement.has("offset"));
    statement.number("offset", field.layout.head.programOffset);
    field.attributes.programData.set(ProgramData::FixedNumber, statement.has("number"));
    statement.number("number", field.layout.programNumber);
    statement.choice("return", field.attributes.programControl,
                     {{"on-exit", ProgramControl::OnExit},
                      {"if-modified", ProgramControl::IfModified},
                      {"if-selected", ProgramControl::IfSelected},
                      {"on-exit-or-select", ProgramControl::OnExitOrSelect}});
}

// Must run after the kind's reader: the size operand replaces the width and height derived there,
// and would itself be overwritten if it were read earlier.
void ReadLook(Statement& statement, FieldDraft& field) {
    FieldAttributes& attributes = field.attributes;
    statement.sizeInTenths(field.layout.width, field.layout.height);
    statement.number("font", field.layout.fontId);
    statement.number("color", attributes.color);
    statement.number("focus-color", attributes.focusColor);
    ReadBorder(statement, attributes.border);
    ReadCursorShape(statement, attributes.cursorShape);
    statement.choice("protection", attributes.protection,
                     {{"protected", Protection::Protected},
                      {"display", Protection::DisplayOnly},
                      {"greyed", Protection::Greyed},
                      {"secure", Protection::Secure},
                      {"hidden", Protection::Hidden}});
    statement.flags(attributes.flags, {{"pick-value", FieldFlag::AutoInput},
                                       {"disabled-in-group", FieldFlag::DisabledInGroup},
                                       {"keep-on-resize", FieldFlag::NoDeleteOnResize},
                                       {"stay-behind", FieldFlag::NoBringWindowToTop},
                                       {"multiple-images", FieldFlag::MultipleImageButton}});
}

void ReadHelp(Statement& statement, FieldDraft& field) {
    statement.text("message", field.text(FieldText::Message));
    statement.text("help-keyword", field.text(FieldText::HelpKeyword));
    field.attributes.helpPanel = "";
    statement.text("help-panel", field.attributes.helpPanel);
    ReadKey(statement, "help-key", field.layout.helpKey);
}

// Ties a keyword to the control type and to the reader of its operands. A new kind needs a row
// here and, unless an existing reader fits, a function with this signature.
struct FieldKind {
    std::string_view keyword;
    ControlType type;
    void (*read)(Statement&, FieldDraft&);
};

// Kinds may share a reader and differ in the control type alone, as entry and edit do. The
// keywords must be distinct, since the search stops at the first match.
constexpr FieldKind kFieldKinds[] = {
    {"entry", ControlType::Drawn, ReadEntry},
    {"edit", ControlType::Edit, ReadEntry},
    {"button", ControlType::PushButton, ReadButton},
    {"check", ControlType::CheckBox, ReadCheckOrRadio},
    {"radio", ControlType::RadioButton, ReadCheckOrRadio},
    {"combo", ControlType::ComboBox, ReadComboBox},
    {"list", ControlType::ListBox, ReadListBox},
    {"image", ControlType::Image, ReadImage},
    {"vscroll", ControlType::VerticalScrollBar, ReadScrollBar},
    {"hscroll", ControlType::HorizontalScrollBar, ReadScrollBar},
};

}  // namespace

std::optional<FieldDraft> ReadField(Statement& statement, const PanelProperties& panel) {
    const auto kind = std::ranges::find(kFieldKinds, statement.keyword(), &FieldKind::keyword);
    // Nothing has been read from the statement at this point, so the caller can still try the
    // keyword as something else.
    if (kind == std::end(kFieldKinds)) return std::nullopt;

    // The panel's properties must be in the draft before the kind's reader runs, because FormatOf
    // uses them to describe the field's format.
    FieldDraft field{.panel = panel};
    field.attributes.controlType = kind->type;
    statement.positionOperand(field.layout.head.row, field.layout.head.column);
    kind->read(statement, field);
    ReadPlaceInProgram(statement, field);
    ReadLook(statement, field);
    ReadHelp(statement, field);
    return field;
}

}  // namespace panelcompiler
