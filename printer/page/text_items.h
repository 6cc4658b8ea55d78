// One text item of a page: a static, an entry field, a check box or a radio button, drawn in its own font
// and colours at the printer's resolution.
#pragma once

#include <windows.h>

#include <span>
#include <string>

#include "printer/entry/runtime_records.h"
#include "printer/job/print_block.h"
#include "printer/page/page_scale.h"

namespace printer {

struct PageContext {
    HDC printer;
    /// The screen's, on which fonts are measured as the panel's designer saw them.
    HDC display;
    PageScale scale;
    /// The caller's value area, as long as its block says.
    std::span<const std::uint8_t> values;
    /// The caller's state area, one letter a field, as long as its block says.
    std::span<const std::uint8_t> states;
};

/// False when its font cannot be made.
bool PrintStatic(const PageContext& page, const StaticBlock& item, const FontBlock& record);
bool PrintField(const PageContext& page, const FieldBlock& field, const FontBlock& record);

/// The field's texts as the runtime gave them, each within the block's text area.
std::string_view FieldTextOf(const FieldBlock& field, FieldBlock::Text text);

struct FieldValue {
    std::string text;
    /// Marked as "no value" by the program: nothing is printed.
    bool absent = false;
    /// Taken from the program's area, not from the field's own initial value.
    bool fromProgram = false;
};

/// What the program's value area holds for the field; where it holds only zero bytes, the field's value.
FieldValue FieldValueOf(const FieldBlock& field, std::span<const std::uint8_t> values);

}  // namespace printer
