#include "runtime/fields/drawing/text_field.h"

#include "runtime/core/items/item_area.h"
#include "runtime/fields/drawing/field_state.h"
#include "runtime/fields/pictures/picture.h"
#include "runtime/fields/pictures/text_helpers.h"
#include "runtime/fields/table/field_refresh.h"
#include "runtime/fields/validation/protection.h"
#include "runtime/fields/values/field_values.h"

namespace runtime {
namespace {

using display::ControlState;
using display::TextStyle;

bool IsMultiLine(Field field) {
    return field.attributes().usage == Usage::MultiLine;
}

TextStyle StyleOf(Field field) {
    if (field.attributes().flags.has(FieldFlag::PassThrough)) return TextStyle::PrinterEscape;
    return IsMultiLine(field) ? TextStyle::MultiLine : TextStyle::Plain;
}

/// Takes the marks out, and answers the position of the character that followed the last.
std::optional<std::size_t> TakeMnemonic(Field field, std::string& text) {
    const std::size_t last = text.rfind(kMnemonicMark);
    const bool hasMnemonics = field.panel().properties().options.has(PanelOption::OldMnemonics);
    if (!hasMnemonics || last == std::string::npos) return std::nullopt;
    const std::size_t marks = std::erase(text, kMnemonicMark);
    text.append(marks, ' ');
    return last + 1 - marks;
}

ColorNumber ColorOf(Field field, ColorNumber color) {
    const bool looksLikeControl = field.attributes().border != BorderType::None &&
                                  field.panel().properties().flags.has(PanelFlag::SystemColorForCustoms);
    return looksLikeControl && (color == 0 || color == kWindowColor) ? kSystemEntryColor : color;
}

/// What is left of the mark when the text begins at a later position.
std::optional<display::TextMark> ShownMark(const FieldDrawing& drawing) {
    if (!drawing.mark) return std::nullopt;
    const int start = drawing.mark->start - drawing.firstShown;
    const int length = std::max(drawing.mark->length + std::min(start, 0), 0);
    return display::TextMark{std::max(start, 0), length, drawing.mark->color};
}

void PaintText(Field field, std::string text, const FieldDrawing& drawing, bool isGreyed) {
    const display::CellArea area = AreaInWindow(field);
    const std::optional<std::size_t> mnemonic = TakeMnemonic(field, text);
    const std::size_t firstShown = common::AsLength(drawing.firstShown);
    const std::string_view shown = SubText(text, firstShown);
    display::TextLook look{.color = ColorOf(field, drawing.color),
                           .style = StyleOf(field),
                           .justify = drawing.justify,
                           .border = field.attributes().border,
                           .mark = ShownMark(drawing)};
    display::PaintCellText(area, shown, look);
    if (isGreyed) {
        look.color = kGreyedColor;
        display::PaintCellText(area, shown, look);
    }
    if (mnemonic && *mnemonic >= firstShown && *mnemonic < text.size()) {
        display::UnderlineMnemonic(area.row, area.column, shown, *mnemonic - firstShown, look.color);
    }
}

}  // namespace

void DrawTextField(Field field, std::string_view text, const FieldDrawing& drawing) {
    const ShownState shown = FieldStateChange(field);
    if (shown.state == ControlState::Hidden) {
        if (shown.changed) RedrawFieldArea(field);
        return;
    }
    const BorderType border = field.attributes().border;
    const bool needsBorder = shown.changed || drawing.withBorder || NeedsFullDrawing(field);
    if (needsBorder && border != BorderType::None && StyleOf(field) != TextStyle::PrinterEscape) {
        display::DrawItemBorder(field, AreaInWindow(field), border, 0);
    }
    const std::size_t length =
        IsMultiLine(field) ? text.size() : std::min(FieldDisplayLength(field), kLongestPicture);
    PaintText(field, MaskedIfSecure(field, Fitted(text, length)), drawing,
              shown.state == ControlState::Disabled);
}

}  // namespace runtime
