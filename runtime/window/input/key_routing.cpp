/*
 * Decides for a message whether the panel window gets it in place of the field's control.
 * IsTakenByPanel sorts by message type: key-down and key-up go to rules per kind of control, while
 * WM_CHAR has its own rule because it carries a character and not a virtual key. Nothing is
 * changed here; the answer rests on the field context, the keyboard, the edit options and the
 * panel's key flags.
 */
#include "runtime/window/input/key_routing.h"

#include "runtime/core/converse/classify_key.h"
#include "runtime/core/seams/editor_hooks.h"
#include "runtime/window/base/window_layer.h"
#include "runtime/window/input/keyboard.h"

namespace runtime::display {
namespace {

constexpr int kMinusScanCode = 0x0C;
constexpr int kEqualsScanCode = 0x0D;

// Ctrl with a letter arrives in WM_CHAR as the letter's place in the alphabet: 'C' gives 67 - 65 +
// 1 = 3.
constexpr WPARAM ControlCharacter(char letter) {
    return letter - 'A' + 1;
}

bool IsFunctionKey(WPARAM key) {
    return key >= VK_F1 && key <= VK_F24;
}

bool IsVerticalKey(WPARAM key) {
    return TranslateCursorKey(key) != key::kNone;
}

bool IsReturnKeyOfPanel(WPARAM key) {
    return PanelKeyFlags(TranslateCursorKey(key), GreyedCheck::Off).bits() != 0;
}

bool HoldsText(const FieldContext& field) {
    return field.kind == ControlType::Edit || field.kind == ControlType::ListBox ||
           field.kind == ControlType::ComboBox;
}

bool IsMultiLineEdit(const FieldContext& field) {
    return field.kind == ControlType::Edit &&
           (field.usage == Usage::MultiLine || field.usage == Usage::MultiLineScrolling ||
            field.usage == Usage::HorizontalScrolling);
}

bool KeepsEnter(const FieldContext& field) {
    return IsMultiLineEdit(field) && field.protection == Protection::None;
}

bool UsesVerticalKeys(const FieldContext& field) {
    return field.kind != ControlType::Edit || IsMultiLineEdit(field) || field.usage == Usage::SpinButton;
}

bool KeepsClipboardKeys() {
    return EditOptions().has(EditOption::ClipboardKeys);
}

bool IsTakenFromTextControl(WPARAM key, const FieldContext& field) {
    // The panel's own use of a key wins: Page Down leaves even a multi-line edit when the panel
    // has flags for it.
    if (IsVerticalKey(key)) return !UsesVerticalKeys(field) || IsReturnKeyOfPanel(key);
    switch (key) {
        case VK_LEFT:
        case VK_RIGHT: return field.kind != ControlType::Edit && field.protection == Protection::Protected;
        case VK_RETURN: return !KeepsEnter(field);
        case VK_TAB:
        case VK_ESCAPE: return true;
        // Insert stays with the control only together with Shift or Ctrl, the paste and copy
        // chords, and only while the option leaves those to it.
        case VK_INSERT: return !(KeepsClipboardKeys() && (IsKeyDown(VK_SHIFT) || IsKeyDown(VK_CONTROL)));
        default: return IsFunctionKey(key);
    }
}

bool IsCharacterTaken(WPARAM character, const FieldContext& field) {
    switch (character) {
        case key::kBackspace: return false;
        case key::kEnter: return !KeepsEnter(field);
        case ControlCharacter('C'):
        case ControlCharacter('V'):
        case ControlCharacter('X'): return !KeepsClipboardKeys();
        // What remains below the space is taken, so the character of Tab or Esc goes the same way
        // as its key-down.
        default: return character < key::kSpace;
    }
}

bool SetsOrClearsCheckBox(WPARAM key, int scanCode) {
    // The scan codes find the minus and equals keys of the main block, whose virtual keys vary
    // with the keyboard layout.
    return key == VK_SUBTRACT || key == VK_ADD || scanCode == kMinusScanCode || scanCode == kEqualsScanCode;
}

bool IsTakenFromCustomControl(WPARAM key, const FieldContext& field) {
    switch (key) {
        case VK_TAB:
        case VK_RETURN: return field.usage != Usage::ControlTakesTabAndEnter;
        case VK_PRIOR:
        case VK_NEXT: return IsReturnKeyOfPanel(key);
        default: return key == VK_ESCAPE || IsFunctionKey(key);
    }
}

bool IsKeyTaken(WPARAM key, int scanCode, const FieldContext& field) {
    if (HoldsText(field)) return IsTakenFromTextControl(key, field);
    switch (field.kind) {
        case ControlType::PushButton:
        case ControlType::RadioButton: return key != VK_SPACE;
        case ControlType::CheckBox: return key != VK_SPACE && !SetsOrClearsCheckBox(key, scanCode);
        case ControlType::VerticalScrollBar:
        case ControlType::HorizontalScrollBar:
            return key != VK_LEFT && key != VK_RIGHT && !IsVerticalKey(key);
        case ControlType::Image:
            // An image that is no custom control has no use for keys and gives up each of them.
            return field.dataType != DataType::CustomControl || IsTakenFromCustomControl(key, field);
        default: return false;
    }
}

}  // namespace

bool IsTakenByPanel(const MSG& message, const FieldContext& field) {
    const WPARAM key = message.wParam;
    switch (message.message) {
        case WM_SYSKEYDOWN:
        case WM_SYSKEYUP: return key == VK_F10 ? !hooks::IsEditorBuild() : TranslateAltKey(key) != key::kNone;
        case WM_KEYDOWN:
        case WM_KEYUP: return IsKeyTaken(key, ScanCodeOf(message.lParam), field);
        case WM_CHAR: return HoldsText(field) && IsCharacterTaken(key, field);
        default: return false;
    }
}

}  // namespace runtime::display
