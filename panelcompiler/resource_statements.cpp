/*
 * Turns `font` and `color` statements into pairs of calls, the first defining the resource and the
 * second saving the fonts or colours. The face or colour name travels as the tail of the
 * definition block, behind the numbers and the style or colour pair.
 */
#include "panelcompiler/calls.h"
#include "runtime/core/records/definition_block.h"
#include "runtime/core/records/resources.h"

namespace panelcompiler {

using namespace runtime;
using common::BytesOf;

namespace {

/// Three numbers are red, green and blue; one is a system colour. Without any it is the default.
ColorSpec ReadColorSpec(Statement& statement, std::string_view name) {
    std::vector<std::uint8_t> numbers;
    // A missing option is read as a single 0, so it takes the same path as a system colour that is
    // written out. Each number has to lie between 0 and 255.
    for (const std::string& text : statement.value(name).value_or(Value{"0"})) {
        numbers.push_back(statement.toNumber(text, 0, UINT8_MAX));
    }
    if (numbers.size() == 3)
        return {.kind = ColorKind::Rgb, .red = numbers[0], .green = numbers[1], .blue = numbers[2]};
    // Two numbers, or more than three, are an error. The first one is still returned, so that
    // reading can go on.
    if (numbers.size() != 1)
        statement.fail(std::string(name) + " is red,green,blue or the number of a system colour");
    return {.systemColor = numbers[0]};
}

}  // namespace

std::vector<Call> ReadFont(Statement& statement) {
    FontMetrics metrics{.id = statement.numberOperand("an id")};
    const std::string face = statement.textOperand("the name of a face");
    statement.size("cell", metrics.cellWidth, metrics.cellHeight);
    const FontStyle style{
        .pitch = statement.flag("fixed") ? Pitch::Fixed : Pitch::Variable,
        .weight = statement.flag("bold") ? Weight::Bold : Weight::Normal,
        .italic = statement.flag("italic"),
        .strikeout = statement.flag("strikeout"),
        .underline = statement.flag("underline"),
        .exactSizeOrCharset = statement.flag("exact"),
    };
    // The check comes after all options are read, so it does not hide their errors.
    if (metrics.id < 1) statement.fail("font ids start at 1");
    return {{&statement, FunctionCode::SetFontDef,
             MakeDefinitionBlock(BytesOf(metrics), BytesOf(style), {}, face)},
            {&statement, FunctionCode::SaveFonts}};
}

std::vector<Call> ReadColor(Statement& statement) {
    const std::int16_t number = statement.numberOperand("a number");
    const std::string name = statement.caption();
    const ColorPair pair{ReadColorSpec(statement, "text"), ReadColorSpec(statement, "back")};
    // The message spells out the limits, so it has to change together with kFirstUserColor.
    if (number < kFirstUserColor || number > UINT8_MAX) statement.fail("colour numbers run from 11 to 255");
    return {{&statement, FunctionCode::SetColorDef,
             MakeDefinitionBlock(BytesOf(number), BytesOf(pair), {}, name)},
            {&statement, FunctionCode::SaveColors}};
}

}  // namespace panelcompiler
