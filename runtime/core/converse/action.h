// What a key or event means on a panel. `ClassifyKey` makes it, and every input loop answers the one
// that ended it.
#pragma once

#include <cstdint>

#include "common/flags.h"

namespace runtime {

enum class ActionCode : std::uint8_t {
    None,

    Left,
    Right,
    Up,
    Down,
    NextField,
    PreviousField,
    FirstField,
    LastField,

    Delete,
    Backspace,
    EraseToEnd,
    ToggleInsert,
    FirstPosition,
    EndOfText,

    PageUp,
    PageDown,
    PageLeft,
    PageRight,
    /// A scroll bar's thumb was dragged. A percentage goes with these.
    VerticalThumb,
    HorizontalThumb,

    GoToClickedField,
    MoveToClickedCell,
    /// To the next field, because this one is full.
    AutoSkip,
    SelectionChanged,
    WindowResized,
    WindowSwitched,
    MenuItem,
    /// A repeat group has scrolled to rows that the program has not supplied.
    RowsMissing,
    PanelHelp,
    FieldHelp,
    MouseReport,
    ButtonKey,
    ControlEvent,
    InputError,
};

enum class ActionFlag : std::uint8_t {
    /// Carried out inside the loop that took the key.
    Internal = 0x01,
    /// The field's loop ends, and the conversation moves to the field that the code names.
    LeaveField = 0x02,
    /// The conversation ends.
    Return = 0x04,
    /// What was typed into the field is neither validated nor taken.
    Cancel = 0x08,
    /// The window scrolls as the code says.
    Scroll = 0x10,
    /// The conversation ends with `event::kRawKey`, because the field's "program control" asks for it.
    RawKey = 0x20,
};

struct Action {
    ActionCode code = ActionCode::None;
    common::Flags<ActionFlag> flags{};

    constexpr bool has(ActionFlag flag) const { return flags.has(flag); }

    template <typename... Codes>
    constexpr bool is(Codes... codes) const {
        return ((code == codes) || ...);
    }

    [[nodiscard]] constexpr Action with(ActionFlag flag, bool on = true) const {
        Action changed = *this;
        changed.flags.set(flag, on);
        return changed;
    }

    constexpr bool endsField() const { return has(ActionFlag::LeaveField) || has(ActionFlag::Return); }
    constexpr bool endsConversation() const { return has(ActionFlag::Return) || has(ActionFlag::RawKey); }

    friend constexpr bool operator==(Action, Action) = default;
};

/// How a field that is full ends its own input.
inline constexpr Action kAutoSkip{ActionCode::AutoSkip, {ActionFlag::LeaveField}};

}  // namespace runtime
