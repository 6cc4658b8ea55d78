/*
 * Turns the two bytes that the program keeps for a field's occurrence, one in the colour area and
 * one in the state area, into either a state letter or a colour. CellAttribute reads both and the
 * kind asked for decides which answer is made. For a state, hiding is tested before greying, and
 * what the runtime found stands when neither applies.
 */
#include "screenadapter/cell_attribute.h"

#include "common/padded_text.h"
#include "runtime/core/repeat/occurrences.h"
#include "runtime/core/store/value_mode.h"
#include "screenadapter/adapter_options.h"

namespace screenadapter {
namespace {

using runtime::Field;

constexpr std::uint8_t kHidden = 'h';
constexpr std::uint8_t kGreyed = 'g';
constexpr std::uint8_t kAskedColor = 2;
constexpr char kAskingByte = '?';
constexpr std::uint8_t kGreyedLowHalf = 8;
constexpr int kHalfBits = 4;
constexpr std::uint8_t kLowHalf = 0x0F;

enum class TypeLetter : char { None = 0, Inverse = 'i', Reverse = 'r' };
/// What the runtime found for a field that takes no input: a state letter of output only, or display only.
constexpr std::uint8_t kOutputOnlyState = 'o';
constexpr auto kDisplayOnlyState = static_cast<std::uint8_t>(runtime::Protection::DisplayOnly);

std::uint8_t ByteOf(runtime::CallerArea area, Field field, int tableIndex) {
    if (runtime::AreCallerAreasWithdrawn()) return 0;
    // Program numbers count from 1: number 3 with a table index of 10 reads the byte at offset 12.
    return common::Load<std::uint8_t>(area.bytesAt(field.layout().programNumber - 1 + tableIndex, 1));
}

bool ValueIsBlank(Field field) {
    return common::TextIsFilledWith(common::AsText(runtime::FieldValueAddress(field)), ' ');
}

bool ValueBeginsWithBlank(Field field) {
    const std::string_view value = common::AsText(runtime::FieldValueAddress(field));
    return !value.empty() && value.front() == ' ';
}

std::uint8_t StateOf(Field field, std::uint8_t found, std::uint8_t attribute, TypeLetter type) {
    // Equal halves hide the field, as in 0x44. A byte of 0 has equal halves too, but it is also
    // what ByteOf gives for withdrawn areas, so it is left out. 0x88 is hidden, not greyed,
    // because this test comes first.
    const bool halvesEqual = attribute != 0 && (attribute >> kHalfBits) == (attribute & kLowHalf);
    const bool inverse = type == TypeLetter::Inverse || type == TypeLetter::Reverse;
    if (halvesEqual || (inverse && ValueBeginsWithBlank(field))) return kHidden;

    const bool framed = field.attributes().border == runtime::BorderType::Default;
    const bool displayOnly = field.attributes().protection == runtime::Protection::DisplayOnly;
    // The field's own protection counts only when the runtime found nothing for the occurrence.
    const bool inactive =
        found == kOutputOnlyState || found == kDisplayOnlyState || (found == 0 && displayOnly);
    if ((attribute & kLowHalf) == kGreyedLowHalf || (framed && inactive)) {
        // The condition covers both tests: without the switch a blank field is greyed like the
        // others.
        return IsOn(Switch::BlankFieldsHidden) && ValueIsBlank(field) ? kHidden : kGreyed;
    }
    return found;
}

}  // namespace

std::uint8_t CellAttribute(Field field, std::uint8_t found, int tableIndex,
                           runtime::adapter::AttributeKind kind) {
    if (!field) return found;
    const runtime::PanelRuntimeData& data = field.panel().runtime();
    const std::uint8_t attribute = ByteOf(data.colorArea, field, tableIndex);
    const auto type = static_cast<TypeLetter>(ByteOf(data.stateArea, field, tableIndex));
    if (kind == runtime::adapter::AttributeKind::State) return StateOf(field, found, attribute, type);
    // The asking byte gives a colour only if the type byte is 0; otherwise the answer is 0, no
    // colour of its own.
    return attribute == kAskingByte && type == TypeLetter::None ? kAskedColor : 0;
}

}  // namespace screenadapter
