#include "runtime/core/converse/accelerators.h"

#include "runtime/core/base/national_options.h"
#include "runtime/core/converse/conversation_state.h"
#include "runtime/core/records/current.h"
#include "runtime/fields/validation/protection.h"
#include "runtime/fields/values/field_values.h"

namespace runtime {
namespace {

bool IsGreyed(Field field) {
    return GetFieldDrawState(field) == Protection::Greyed;
}

template <typename Test>
Field FindAccelerated(Test test) {
    return Mouse().isHeld() ? Field() : FindField(CurrentPanel(), test);
}

bool MarksLetter(std::string_view text, char letter) {
    return std::ranges::adjacent_find(text, [letter](char mark, char marked) {
               return mark == kMnemonicMark && common::UpperCaseChar(marked) == letter;
           }) != text.end();
}

}  // namespace

bool IsAltKey(KeyCode key) {
    return (key >= key::kFirstAltLetter && key <= key::kLastAltLetter) ||
           (key >= key::kFirstAltDigit && key <= key::kLastAltDigit);
}

char AltKeyToCharacter(KeyCode key) {
    return key >= key::kFirstAltDigit ? key::kAltDigits[key - key::kFirstAltDigit]
                                      : key::kAltLetters[key - key::kFirstAltLetter];
}

AcceleratorMatch MatchFieldAccelerator(KeyCode& key) {
    const char letter = IsAltKey(key) ? AltKeyToCharacter(key) : static_cast<char>(key);
    const Field button = FindAccelerated(
        [letter](Field field) { return field.isButton() && field.attributes().mnemonic == letter; });
    if (!button) return AcceleratorMatch::None;
    if (IsGreyed(button)) return AcceleratorMatch::Greyed;

    key = button.layout().helpKey != key::kNone ? button.layout().helpKey : key;
    Pending().eventId = button.id();
    return AcceleratorMatch::Matched;
}

bool HasEscapeButton() {
    return bool{FindAccelerated([](Field field) {
        return field.is(ControlType::PushButton) && field.layout().helpKey == key::kEscape;
    })};
}

bool BelongsOnlyToGreyedButtons(KeyCode key) {
    const auto hasKey = [key](Field field) {
        const bool counts = field.is(ControlType::PushButton) ||
                            (field.is(ControlType::Image) && !National().greyedImageKeyAllowed);
        return counts && field.layout().helpKey == key;
    };
    return FindAccelerated(hasKey) &&
           !FindAccelerated([&](Field field) { return hasKey(field) && !IsGreyed(field); });
}

void MatchEntryMnemonic(KeyCode& key) {
    const char letter = common::UpperCaseChar(static_cast<char>(key));
    const Field marked = FindAccelerated([letter](Field field) {
        return field.is(ControlType::Drawn) && CanTakeFocus(field) &&
               MarksLetter(GetFieldValueText(field).text, letter);
    });
    if (!marked) return;
    Conversation().clickedField = marked.id();
    key = event::kMouseClick;
    Pending().key = key::kEnter;
}

}  // namespace runtime
