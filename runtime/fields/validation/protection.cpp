#include "runtime/fields/validation/protection.h"

#include "runtime/core/converse/converse_block.h"
#include "runtime/core/repeat/occurrences.h"
#include "runtime/fields/table/tab_order.h"
#include "runtime/fields/values/caller_areas.h"

namespace runtime {
namespace {

struct StateLetter {
    char letter;
    Protection protection;
    /// Even a field that was designed to be display-only takes the focus.
    bool opensField = false;
};

constexpr StateLetter kStateLetters[] = {
    {kStateBeyondTable, Protection::DisplayOnly},
    {'y', Protection::DisplayOnly},
    {'s', Protection::Secure},
    {'g', Protection::Greyed},
    {'h', Protection::Hidden},
    {'p', Protection::Protected, true},
    {'i', Protection::None, true},
    {'n', Protection::None, true},
    {'d', Protection::None, true},
};

Protection ProtectionByLetter(Field field, char letter) {
    const Protection own = field.attributes().protection;
    const auto row = std::ranges::find(kStateLetters, letter, &StateLetter::letter);
    if (row == std::end(kStateLetters)) return own;
    const bool needsTabStop = row->opensField && !BelongsInTabOrder(field) && GetTabIndex(field) == 0;
    return !needsTabStop || AddToTabOrder(field, 0) ? row->protection : own;
}

}  // namespace

Protection GetFieldProtection(Field field, std::optional<int> occurrence) {
    if (IsConversing() && BoundControl().capture == CaptureRequest::FieldsDisplayOnly) {
        return Protection::DisplayOnly;
    }
    if (const std::optional<char> letter = ProgramStateOf(field, occurrence))
        return ProtectionByLetter(field, *letter);
    return field.state().has(FieldState::Hidden) ? Protection::Hidden : field.attributes().protection;
}

Protection GetFieldDrawState(Field field) {
    const Protection protection = GetFieldProtection(field);
    return protection == Protection::Hidden ? Protection::Greyed : protection;
}

Protection GetFieldFocusState(Field field) {
    const Protection protection = GetFieldDrawState(field);
    return protection == Protection::Greyed ? Protection::DisplayOnly : protection;
}

bool IsSecure(Field field) {
    if (field.attributes().protection == Protection::Secure) return true;
    const std::optional<char> letter = ProgramStateOf(field);
    return letter ? *letter == static_cast<char>(Protection::Secure) : field.state().has(FieldState::Secure);
}

}  // namespace runtime
