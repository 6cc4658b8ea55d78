#include "runtime/fields/editing/caret.h"

#include "runtime/core/base/national_options.h"
#include "runtime/core/converse/conversation_state.h"
#include "runtime/core/seams/build_traits.h"
#include "runtime/core/view/scrolling.h"
#include "runtime/fields/values/field_values.h"

namespace runtime {
namespace {

/// In a right-aligned entry the bar only marks where the digits come in.
bool IgnoresInsertKey(Field field) {
    return ChosenCursorShape(field) == CursorShape::VerticalBar && IsRightAlignedEntry(field);
}

}  // namespace

bool IsRightAlignedEntry(Field field) {
    if (kBuildTraits.hasOlderFieldEngine || !National().beepNumericError) return false;
    const FieldFormat format = FormatOf(field);
    return format.justify == Justify::Right && (format.holdsDigits() || format.isMask) &&
           !format.picture.empty();
}

CursorShape GetCursorShape(Field field) {
    const CursorShape shape = ChosenCursorShape(field);
    const bool swapped =
        Conversation().insertToggled && shape != CursorShape::None && !IgnoresInsertKey(field);
    return swapped ? CursorShape::Block : shape;
}

bool TypingInserts(Field field) {
    const bool insertsByDefault = ChosenCursorShape(field) == CursorShape::VerticalBar;
    return insertsByDefault != Conversation().insertToggled && !IgnoresInsertKey(field);
}

}  // namespace runtime
