#include "runtime/core/converse/classify_key.h"

#include "runtime/core/converse/accelerators.h"
#include "runtime/core/converse/conversation_state.h"
#include "runtime/core/records/current.h"
#include "runtime/core/seams/screen_adapter.h"
#include "runtime/core/store/menus.h"
#include "runtime/core/view/hit_testing.h"
#include "runtime/core/view/panel_geometry.h"
#include "runtime/fields/validation/protection.h"

namespace runtime {
namespace {

using enum ActionFlag;

constexpr KeyCode kLastControlLetter = 26;
constexpr KeyCode kLastPrintable = 254;

constexpr Action Inside(ActionCode code) {
    return {code, {Internal}};
}
constexpr Action Leaving(ActionCode code) {
    return {code, {LeaveField}};
}
constexpr Action Scrolling(ActionCode code) {
    return {code, {LeaveField, Scroll}};
}
constexpr Action Returning(ActionCode code = ActionCode::None) {
    return {code, {Return}};
}

/// What each place of a panel's cursor keys stands for.
constexpr std::array kCursorKeyActions{
    Inside(ActionCode::Left),
    Inside(ActionCode::Right),
    Leaving(ActionCode::Up),
    Leaving(ActionCode::Down),
    Leaving(ActionCode::NextField),
    Leaving(ActionCode::PreviousField),
    Leaving(ActionCode::NextField),
    Leaving(ActionCode::PreviousField),
    Inside(ActionCode::Delete),
    Inside(ActionCode::Backspace),
    Inside(ActionCode::EraseToEnd),
    Inside(ActionCode::ToggleInsert),
    Inside(ActionCode::FirstPosition),
    Inside(ActionCode::EndOfText),
    Scrolling(ActionCode::PageUp),
    Scrolling(ActionCode::PageDown),
    Scrolling(ActionCode::PageLeft),
    Scrolling(ActionCode::PageRight),
    Action(),
    Action(),
    Action(),
    Action(),
    Action(),
    Leaving(ActionCode::FirstField),
    Leaving(ActionCode::LastField),
};

WordList KeysOf(PanelText list) {
    return WordList(CurrentPanel().text(list));
}

KeyCode Translated(KeyCode key) {
    const bool isPrintable = key > key::kSpace && key <= kLastPrintable;
    const WordList pairs = KeysOf(PanelText::KeyTranslations);
    for (std::size_t to = 0; to + 1 < pairs.size(); to += 2) {
        // A printable key is never turned into a control letter.
        if (pairs[to + 1] == key && (!isPrintable || pairs[to] > kLastControlLetter)) return pairs[to];
    }
    return key;
}

KeyCode KeyOfDefaultButton() {
    const Field button(CurrentPanel(), CurrentPanel().geometry().defaultPushButton);
    const bool standsIn = button.is(ControlType::PushButton) && button.layout().helpKey != key::kNone &&
                          button.attributes().dataType == DataType::DefaultPushButton;
    return standsIn ? button.layout().helpKey : key::kEnter;
}

/// Replaces a key or event by the key that it stands for, and answers whether that is a button's.
AcceleratorMatch Substitute(KeyCode& key) {
    const PanelProperties properties = CurrentPanel().properties();
    key = Translated(key);
    if (key == key::kEnter) key = KeyOfDefaultButton();
    if (properties.options.has(PanelOption::OldMnemonics) && key >= 'A' && key <= 'z')
        MatchEntryMnemonic(key);

    AcceleratorMatch match = AcceleratorMatch::None;
    if (key == event::kButtonValue) {
        key = Pending().eventValue;
        match = AcceleratorMatch::Matched;
    }
    if (key == event::kDoubleClick && !properties.flags.has(PanelFlag::DoubleClickIsNotEnter))
        key = key::kEnter;
    if (IsAltKey(key)) match = std::max(match, MatchFieldAccelerator(key));
    if (key == event::kCloseRequest && HasEscapeButton()) key = key::kEscape;
    return match;
}

Action CursorKeyAction(KeyCode key) {
    const std::size_t place = KeysOf(PanelText::CursorKeys).placeOf(key);
    if (key == key::kNone || place == 0 || place > kCursorKeyActions.size()) return {};

    const Action action = kCursorKeyActions[place - 1];
    if (action.is(ActionCode::ToggleInsert)) Conversation().insertToggled = !Conversation().insertToggled;
    return action.is(ActionCode::Up, ActionCode::Down) && !CurrentField() ? Inside(action.code) : action;
}

/// Space, or a click on the field that has the focus, may select it.
Action WithSelection(Action action, KeyCode& key) {
    if (!IsInFieldMode()) return action;
    const Field field = CurrentField();
    if (field.is(ControlType::RadioButton, ControlType::CheckBox)) {
        key = event::kSelectionChanged;
        action = Inside(ActionCode::SelectionChanged);
    }

    const ProgramControl control = field.attributes().programControl;
    const bool reportsSelection =
        control == ProgramControl::IfSelected || control == ProgramControl::OnExitOrSelect;
    const bool isTyped = key == key::kSpace && GetFieldFocusState(field) == Protection::None;
    if (!reportsSelection || isTyped) return action;
    key = event::kSelectionChanged;
    return action.with(Return);
}

Action ClickAction(KeyCode& key) {
    const bool isMouse = key == event::kMouseClick;
    Action action = Inside(ActionCode::MoveToClickedCell);
    if (Conversation().clickedField != 0) {
        return Leaving(ActionCode::GoToClickedField).with(Cancel, Conversation().clickCancels);
    }
    if (isMouse && CellInFieldRect(CurrentField(), MouseCell() - OriginOf(CurrentPanel()), HitBy::Mouse)) {
        action = WithSelection(action, key);
    }
    return isMouse && BoundControl().returnsOnMouse() ? action.with(Return) : action;
}

Action MenuAction(ActionCode code) {
    return Returning(code).with(Cancel, IsCancelMenuItem(CurrentWindow(), Pending().eventId));
}

Action SwitchAction() {
    // The menu of a window that lives in a parent window is the parent's, so choosing from it is a switch.
    const bool byMenu = CurrentWindow().livesInParentWindow() && Pending().key == event::kMenuSelected;
    return byMenu ? MenuAction(ActionCode::WindowSwitched) : Returning(ActionCode::WindowSwitched);
}

Action OwnAction(KeyCode& key) {
    switch (key) {
        case event::kTimeout:
        case event::kFind:
        case event::kEndSession:
        case event::kDoubleClick: return Returning();
        case event::kCloseRequest:
        case event::kOwnerClose: return Returning().with(Cancel);
        case event::kControl: return Returning(ActionCode::ControlEvent);
        case event::kRightClick:
        case event::kRightDoubleClick: return Returning(ActionCode::MouseReport);
        case event::kMouseReport: return Action().with(Return, BoundControl().returnsOnMouse());
        case event::kMouseClick:
        case event::kScroll: return ClickAction(key);
        case event::kWindowResized: return Returning(ActionCode::WindowResized);
        case event::kRepeatScroll: return Returning(ActionCode::RowsMissing);
        case event::kMenuSelected: return MenuAction(ActionCode::MenuItem);
        case event::kWindowSwitched: return SwitchAction();
        case event::kGroupBack: return Inside(ActionCode::EndOfText);
        case event::kSelectionChanged: return WithSelection(Inside(ActionCode::SelectionChanged), key);
        case key::kSpace: return WithSelection({}, key);
        default: return CursorKeyAction(key);
    }
}

/// The item of the window's menu that the key chooses, or 0.
std::int16_t MenuItemOf(KeyCode key) {
    const bool hasMenuKeys = CurrentWindow().menuOwner().definition().flags.has(WindowFlag::HasMenuKeys);
    return hasMenuKeys && !IsCharacterKey(key) && key != key::kNone ? FindMenuItemByKey(CurrentWindow(), key)
                                                                    : 0;
}

Action WithReturnKeys(Action action, KeyCode& key) {
    const bool everyKeyReturns = BoundControl().wait == WaitMode::EveryKeyReturns;
    if (action.has(Return) || (everyKeyReturns && !action.is(ActionCode::ToggleInsert)))
        return action.with(Return);

    const common::Flags<ActionFlag> flags = PanelKeyFlags(key);
    if (flags.has(Return)) return action.with(Return).with(Cancel, action.has(Cancel) || flags.has(Cancel));

    const std::int16_t item = MenuItemOf(key);
    if (item == 0) return action;
    key = event::kMenuSelected;
    Pending().eventId = item;
    return MenuAction(ActionCode::MenuItem);
}

/// A button with the key is a help button: it asks about the field that the user came from.
bool AsksForFieldHelp(KeyCode key) {
    if (!IsInFieldMode() || CurrentField().layout().helpKey != key) return false;
    const Field field =
        CurrentField().isButton() ? Field(CurrentPanel(), BoundRecord().ended.id) : CurrentField();
    return field && !field.isButton() && field.layout().helpKey == key;
}

Action WithHelpKeys(Action action, KeyCode key) {
    if (!action.is(ActionCode::None) || key == key::kNone || IsMouseCapturedHere()) return action;
    if (AsksForFieldHelp(key)) return Returning(ActionCode::FieldHelp).with(Cancel);
    return key == CurrentPanel().geometry().helpKey ? Returning(ActionCode::PanelHelp).with(Cancel) : action;
}

/// The first entry of the return keys that names this key, negated or not; else none.
KeyCode ReturnKeyEntry(KeyCode key) {
    // Only keys are negated: event -10 has nothing to do with key 10.
    for (const KeyCode entry : KeysOf(PanelText::ControlKeys).toVector()) {
        if (entry == key || (key > 0 && entry == -key)) return entry;
    }
    return key::kNone;
}

}  // namespace

Action ClassifyKey(KeyCode& key) {
    if (key == key::kNone) return Returning().with(Cancel);

    const AcceleratorMatch button = Substitute(key);
    if (button == AcceleratorMatch::Greyed) return {};

    Action action = OwnAction(key);
    action = WithReturnKeys(action, key);
    if (key != key::kNone && key == CurrentPanel().geometry().overrideKey) action.flags.set(Cancel);
    action = WithHelpKeys(action, key);
    if (button == AcceleratorMatch::Matched && action.is(ActionCode::None))
        action.code = ActionCode::ButtonKey;
    return action;
}

common::Flags<ActionFlag> PanelKeyFlags(KeyCode key, GreyedCheck check) {
    if (const adapter::KeyVerdict verdict = adapter::QsaKeyFlags(key, false); verdict.decides) {
        return verdict.returns ? Returning().with(Cancel, verdict.cancels).flags : Action().flags;
    }

    const KeyCode entry = ReturnKeyEntry(key);
    const bool checksButtons =
        check == GreyedCheck::On && CurrentWindow().definition().flags.has(WindowFlag::GreyedButtonDrawn);
    if (entry == key::kNone || (checksButtons && BelongsOnlyToGreyedButtons(key))) return {};
    return Returning().with(Cancel, entry != key || adapter::QsaKeyFlags(key, true).cancels).flags;
}

}  // namespace runtime
