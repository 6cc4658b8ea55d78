/*
 * Draws a single static or field of a panel on the printer's context. `PrintStatic` and
 * `PrintField` first select the item's font, because measuring and drawing both use the selected
 * one, then work out the text and pass it to `DrawItem` with its look. A field's text comes from
 * the program's value area or, if that holds nothing, from the definition, and is edited and
 * masked before it is drawn. Static line characters skip the text path and become plain lines.
 */
#include "printer/page/text_items.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "common/gdi_handles.h"
#include "common/padded_text.h"
#include "printer/drawing/drawing_entries.h"
#include "printer/entry/runtime_calls.h"
#include "printer/page/value_editing.h"
#include "printer/settings/printer_options.h"
#include "runtime/core/base/code_page.h"
#include "runtime/core/base/overpunch.h"
#include "runtime/core/records/letters.h"

namespace printer {
namespace {

constexpr std::size_t kLongestPicture = 50;
constexpr std::uint8_t kNoValueMark = 0xFF;
constexpr char kSecureMark = '*';
/// The text of a check box or radio button begins this far right of its mark.
constexpr int kMarkGap = 20;
constexpr int kMarkDrop = 10;
/// Output precision that chooses outline fonts.
constexpr BYTE kOutlinePrecision = 7;
/// The runtime's texts of a field that say when a check box or radio button is set.
constexpr std::size_t kOnOffText = 5;

enum class ItemKind { Static, Entry, CheckBox, RadioButton };

/// A printer font selected into the printer's context while this lives.
class ItemFont {
public:
    // Makes the font twice: once at the record's size to measure it on the display, then scaled
    // for the printer. If the second cannot be made, nothing is selected and the object tests
    // false.
    ItemFont(const PageContext& page, const FontBlock& record) {
        std::string face(common::Trimmed(common::UpToNul({record.face, sizeof record.face})));
        LOGFONTA logical{};
        // The structure starts zeroed and one byte is held back, so a face name that is too long
        // is cut and still ends in a null.
        std::memcpy(logical.lfFaceName, face.c_str(), std::min(face.size(), sizeof logical.lfFaceName - 1));
        logical.lfHeight = record.height;
        int leading = 0;
        {
            // The inner block ends the selection before the measured font is deleted, as GDI does
            // not allow deleting a font that is selected.
            const common::Font measured(::CreateFontIndirectA(&logical));
            const auto selected = common::Select(page.display, measured.get());
            TEXTMETRICA metrics{};
            if (::GetTextMetricsA(page.display, &metrics)) leading = metrics.tmInternalLeading;
        }
        // A negative height asks GDI for the character height without the internal leading, so
        // that leading is taken off first. Height 16 with leading 3 at 600 pixels per inch gives
        // 13 * 600 / 96 = 81, passed as -81.
        logical.lfHeight = -((record.height - leading) * page.scale.pixelsPerInchY / kReferencePixelsPerInch);
        // A width of 0 stays 0, which lets GDI choose the width that suits the height.
        logical.lfWidth = record.width * page.scale.pixelsPerInchX / kReferencePixelsPerInch;
        logical.lfOutPrecision = kOutlinePrecision;
        logical.lfQuality = DRAFT_QUALITY;
        logical.lfItalic = record.italic == kYes;
        logical.lfUnderline = record.underline == kYes;
        logical.lfStrikeOut = record.strikeout == kYes;
        logical.lfWeight = record.weight == FontBlock::kBold ? FW_BOLD : FW_NORMAL;
        logical.lfPitchAndFamily = record.pitch == FontBlock::kFixedPitch ? FIXED_PITCH : VARIABLE_PITCH;
        font_ = common::Font(::CreateFontIndirectA(&logical));
        if (!font_) return;
        selection_ = common::Select(page.printer, font_.get());
        ::GetTextMetricsA(page.printer, &metrics_);
    }

    explicit operator bool() const { return static_cast<bool>(font_); }
    const TEXTMETRICA& metrics() const { return metrics_; }

private:
    common::Font font_;
    // Must stay below `font_`: members are destroyed in reverse order, so the font is deselected
    // before it is deleted.
    common::Selection selection_;
    TEXTMETRICA metrics_{};
};

void SetItemColors(const PageContext& page, std::uint8_t number, const RECT& rect) {
    // Numbers 0 and 1 need no definition: black text and no filled background.
    if (number <= 1) {
        ::SetTextColor(page.printer, RGB(0, 0, 0));
        return;
    }
    ColorBlock color{};
    if (GetColorDefinition(number, color) != 0) return;
    // The fill covers the whole rectangle, so it has to come before the frame, the mark and the
    // text.
    if (color.background != kNoBackground) {
        const common::Brush brush(
            ::CreateSolidBrush(RGB(color.background.red, color.background.green, color.background.blue)));
        ::FillRect(page.printer, &rect, brush.get());
    }
    ::SetTextColor(page.printer, RGB(color.text.red, color.text.green, color.text.blue));
}

struct ItemLook {
    ItemKind kind;
    std::uint8_t color;
    Alignment alignment = Alignment::Left;
    bool framed = false;
    bool checked = false;
};

void DrawItem(const PageContext& page, const ItemFont& font, Box box, const std::string& text,
              const ItemLook& look) {
    SIZE extent{};
    ::GetTextExtentPoint32A(page.printer, text.data(), static_cast<int>(text.size()), &extent);
    const int itemHeight = box.bottom - box.top;
    // A text wider than its item extends the box to the right instead of being cut off.
    box.right = box.left + std::max(box.right - box.left, static_cast<int>(extent.cx));
    // For a text taller than its item the rectangle grows both ways. Top 1000, bottom 1100, text
    // height 120 and a cell of 100 give top 900 and bottom 1120; drawn at the bottom, the text
    // still begins at 1000.
    if (extent.cy > itemHeight) {
        box.bottom = box.top + extent.cy;
        box.top -= page.scale.oneCellY();
    }
    if (look.kind == ItemKind::Static) {
        // Statics move up and left by the whole multiples of 96 pixels per inch beyond the first:
        // 5 pixels at 600, none at 96.
        const int shift = page.scale.pixelsPerInchY / kReferencePixelsPerInch - 1;
        box = {box.left - shift, box.top - shift, box.right - shift, box.bottom - shift};
    }
    RECT rect{box.left, box.top, box.right, box.bottom};
    SetItemColors(page, look.color, rect);
    ::SetBkMode(page.printer, TRANSPARENT);
    if (look.framed) ::FrameRect(page.printer, &rect, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
    if (look.kind == ItemKind::CheckBox || look.kind == ItemKind::RadioButton) {
        // The mark stands on the text's own line, which is at the bottom of a rectangle that grew upwards.
        const int width = font.metrics().tmMaxCharWidth;
        const int textTop = rect.bottom - extent.cy;
        const RECT mark{rect.left, textTop + kMarkDrop, rect.left + width, rect.bottom};
        if (look.kind == ItemKind::CheckBox) {
            DoCheckBox(mark, page.printer, look.checked);
        } else {
            DoRadioButton(mark, page.printer, 0, look.checked, CurrentPrinterOptions().stepLog);
        }
        // The text starts after the mark: with left 500 and a widest character of 60, at 580.
        rect.left += width + kMarkGap;
    }
    // `DT_BOTTOM` works only together with `DT_SINGLELINE`. `DT_NOPREFIX` prints an ampersand as
    // it stands instead of underlining the next character.
    UINT format = DT_SINGLELINE | DT_BOTTOM | DT_NOPREFIX | DT_EXTERNALLEADING;
    if (look.alignment == Alignment::Centre) format |= DT_CENTER;
    if (look.alignment == Alignment::Right) format |= DT_RIGHT;
    ::DrawTextA(page.printer, text.data(), static_cast<int>(text.size()), &rect, format);
}

std::string EditedValue(const FieldBlock& field, std::string value, bool fromProgram) {
    const std::string_view picture = FieldTextOf(field, FieldBlock::Picture).substr(0, kLongestPicture);
    if (field.edit == EditLetter::Number) {
        // The sign is decoded before the digits are edited. A value from the program carries it in
        // another form than one from the panel's definition, hence the choice by `fromProgram`.
        const bool negative =
            !value.empty() && runtime::DecodeSignDigit(value, fromProgram ? runtime::SignForm::ProgramBit
                                                                          : runtime::SignForm::Runtime);
        return EditNumber(value, negative,
                          {picture, field.suppression, CurrentPrinterOptions().decimalComma});
    }
    if (field.edit == EditLetter::Date) return EditDate(value, picture);
    // Only plain text is converted from the OEM code page; numbers and dates have returned by now.
    return CurrentPrinterOptions().oemTexts ? runtime::OemToAnsiText(value) : value;
}

std::string Masked(std::string text) {
    // Blanks stay, so "12 34" prints as "** **".
    std::ranges::replace_if(
        text, [](char character) { return character != ' '; }, kSecureMark);
    return text;
}

/// Secure by its definition, or by the program's state letter for it, as on the screen. The letters of a
/// repeat group's rows lie further on, by rows the field record does not tell; those rows keep their
/// definition.
bool IsSecure(const FieldBlock& field, std::span<const std::uint8_t> states) {
    if (field.protection == Protection::Secure) return true;
    if (field.programNumber < 1 || field.repeatId > 0) return false;
    // Program numbers count from 1: field 3 has its letter at index 2. A number beyond the state
    // area has no letter, and the field is then not secure.
    const auto place = static_cast<std::size_t>(field.programNumber - 1);
    return place < states.size() && static_cast<char>(states[place]) == static_cast<char>(Protection::Secure);
}

ItemKind KindOf(const FieldBlock& field) {
    if (field.control == ItemControl::CheckBox) return ItemKind::CheckBox;
    if (field.control == ItemControl::RadioButton) return ItemKind::RadioButton;
    return ItemKind::Entry;
}

bool IsChecked(const FieldBlock& field, std::span<const std::uint8_t> values) {
    // The first character of the "on" text is compared with the first byte of the field's value:
    // "Y" is set by a value that begins with Y. Without such a text the definition's value serves
    // instead.
    std::string_view on = FieldTextOf(field, static_cast<FieldBlock::Text>(kOnOffText));
    if (on.empty()) on = FieldTextOf(field, FieldBlock::Value);
    return !on.empty() && field.valueOffset < values.size() &&
           static_cast<char>(values[field.valueOffset]) == on.front();
}

}  // namespace

// The texts lie one after another without separators, and their lengths stand in the header from
// word 4 on. With lengths 3, 5 and 2, the third text starts at 8 and is 2 long. The view points
// into `field`, so it holds only until that record is refilled or gone.
std::string_view FieldTextOf(const FieldBlock& field, FieldBlock::Text text) {
    constexpr std::size_t kFirstTextWord = 4;
    std::size_t start = 0;
    const auto index = static_cast<std::size_t>(text);
    for (std::size_t before = 0; before < index && kFirstTextWord + before < field.header.size(); ++before) {
        start += field.header[kFirstTextWord + before];
    }
    if (kFirstTextWord + index >= field.header.size() || start >= FieldBlock::kTextArea) return {};
    // A length that runs past the text area is cut at its end.
    const std::size_t length =
        std::min<std::size_t>(field.header[kFirstTextWord + index], FieldBlock::kTextArea - start);
    return {field.texts + start, length};
}

FieldValue FieldValueOf(const FieldBlock& field, std::span<const std::uint8_t> values) {
    // Offset and length are both limited to the value area, so a field beyond its end gets an
    // empty stretch.
    const std::size_t start = std::min<std::size_t>(field.valueOffset, values.size());
    const auto stretch =
        values.subspan(start, std::min<std::size_t>(field.valueLength, values.size() - start));
    // True for an empty stretch as well, so the lines below can rely on at least one byte.
    if (std::ranges::all_of(stretch, [](std::uint8_t byte) { return byte == 0; })) {
        return {.text = std::string(FieldTextOf(field, FieldBlock::Value))};
    }
    // The mark in either of the first two bytes makes the value absent, and `PrintField` then
    // draws nothing.
    if (stretch[0] == kNoValueMark || (stretch.size() > 1 && stretch[1] == kNoValueMark))
        return {.absent = true};
    return {.text = std::string(common::AsText(stretch)), .fromProgram = true};
}

bool PrintStatic(const PageContext& page, const StaticBlock& item, const FontBlock& record) {
    const ItemFont font(page, record);
    if (!font) return false;
    const Box box = ScaleItem(page.scale, {item.column, item.row, item.width, item.height});
    if (item.type == kLineLetter) {
        const auto pen = common::Select(page.printer, ::GetStockObject(BLACK_PEN));
        // The cast matters where `char` is signed: code 196 would arrive as -60 and match no line
        // character.
        for (const Segment& line :
             BoxCharacterLines(static_cast<unsigned char>(item.text[0]), box, page.scale)) {
            ::MoveToEx(page.printer, line.fromX, line.fromY, nullptr);
            ::LineTo(page.printer, line.toX, line.toY);
        }
        return true;
    }
    // The declared length is limited to the size of the text member, so the copy stays within the
    // record.
    const std::size_t length = std::min<std::size_t>(item.textLength(), StaticBlock::kTextLength);
    std::string text(item.text, length);
    if (CurrentPrinterOptions().oemTexts) text = runtime::OemToAnsiText(text);
    DrawItem(page, font, box, text, {.kind = ItemKind::Static, .color = item.color});
    return true;
}

bool PrintField(const PageContext& page, const FieldBlock& field, const FontBlock& record) {
    const ItemFont font(page, record);
    if (!font) return false;
    const ItemKind kind = KindOf(field);
    ItemLook look{.kind = kind,
                  .color = field.color,
                  .alignment = field.alignment,
                  .framed = field.border == kLineLetter || field.border == kFrame3D};
    std::string text;
    if (kind == ItemKind::Entry) {
        FieldValue value = FieldValueOf(field, page.values);
        // An absent value is a success without output, so the remaining fields still print.
        if (value.absent) return true;
        text = EditedValue(field, std::move(value.text), value.fromProgram);
        // Masked after editing, so the asterisks match the text as it would have been printed,
        // with its picture's characters.
        if (IsSecure(field, page.states)) text = Masked(std::move(text));
    } else {
        text = FieldTextOf(field, FieldBlock::Caption);
        // The caption is drawn without prefix handling, so its first mnemonic mark is taken out
        // here; any later one prints.
        if (const std::size_t mark = text.find(runtime::kMnemonicMark); mark != std::string::npos)
            text.erase(mark, 1);
        look.checked = IsChecked(field, page.values);
    }
    const Box box = ScaleItem(page.scale, {field.column, field.row, field.width, field.height});
    DrawItem(page, font, box, text, look);
    return true;
}

}  // namespace printer
