/*
 * Translates virtual keys and characters to key codes and leaves them in Pending().key. OnKeyDown
 * and OnCharacter then push that key into the type-ahead buffer, which may empty Pending().key
 * again, so a test of the code has to come before the push. F1 also starts a handshake:
 * ExpectHelpRequest sets a flag that makes OnHelpRequest swallow the request that follows.
 */
#include "runtime/window/input/keyboard.h"

#include <utility>

#include "runtime/core/base/national_options.h"
#include "runtime/core/base/options.h"
#include "runtime/core/converse/accelerators.h"
#include "runtime/core/converse/conversation_state.h"
#include "runtime/core/seams/editor_hooks.h"
#include "runtime/window/base/system_windows.h"
#include "runtime/window/input/type_ahead.h"

namespace runtime::display {
namespace {

constexpr int kKeypadPointScanCode = 0x53;

struct NamedKey {
    WPARAM virtualKey;
    KeyCode plain;
    KeyCode withControl;
};

/// Plain Tab comes as a character.
constexpr NamedKey kNamedKeys[] = {
    {VK_TAB, key::kNone, key::kControlTab},         {VK_ESCAPE, key::kEscape, key::kEscape},
    {VK_LEFT, key::kLeft, key::kControlLeft},       {VK_RIGHT, key::kRight, key::kControlRight},
    {VK_HOME, key::kHome, key::kControlHome},       {VK_END, key::kEnd, key::kControlEnd},
    {VK_DELETE, key::kDelete, key::kControlDelete}, {VK_INSERT, key::kInsert, key::kControlInsert},
};

constexpr NamedKey kCursorKeys[] = {
    {VK_UP, key::kUp, key::kControlUp},
    {VK_DOWN, key::kDown, key::kControlDown},
    {VK_PRIOR, key::kPageUp, key::kControlPageUp},
    {VK_NEXT, key::kPageDown, key::kControlPageDown},
};

/// The codes of the first key of a run: plain, with Shift, with Ctrl, and with both.
struct FunctionKeyRun {
    WPARAM first;
    WPARAM last;
    KeyCode codes[4];
};

constexpr FunctionKeyRun kFunctionKeys[] = {
    {VK_F1, VK_F10, {key::kF1, key::kShiftF1, key::kControlF1, key::kControlShiftF1}},
    {VK_F11, VK_F12, {key::kF11, key::kShiftF11, key::kControlF11, key::kControlShiftF11}},
};

struct KeyboardState {
    bool helpRequestExpected = false;
    // Empty until F10 is first asked about; the option is then read once and kept.
    std::optional<bool> f10Option;
} state;

KeyCode CodeIn(std::span<const NamedKey> keys, WPARAM virtualKey, bool control) {
    const auto found = std::ranges::find(keys, virtualKey, &NamedKey::virtualKey);
    if (found == keys.end()) return key::kNone;
    return control ? found->withControl : found->plain;
}

KeyCode TranslateCharKey(std::uint8_t character, LPARAM keyData) {
    // The character is the same with and without Shift, so the key state has to tell Tab from Back
    // Tab.
    if (character == key::kTab && IsKeyDown(VK_SHIFT)) return key::kBackTab;
    // Esc has been answered when it went down, unless that is still pending.
    if (character == key::kEscape && Pending().key != key::kEscape) return key::kNone;
    // Only the point of the keypad becomes a comma; the one on the main block has another scan
    // code and stays a point.
    if (character == '.' && ScanCodeOf(keyData) == kKeypadPointScanCode && National().decimalComma)
        return ',';
    return character;
}

/// In the editor F10 always goes to the menu bar.
bool IsF10AKey() {
    if (!state.f10Option) state.f10Option = IsOptionOn("?F10");
    return *state.f10Option && !hooks::IsEditorBuild();
}

}  // namespace

bool IsKeyDown(int virtualKey) {
    return ::GetKeyState(virtualKey) < 0;
}

KeyCode TranslateKeyDown(WPARAM virtualKey) {
    const bool control = IsKeyDown(VK_CONTROL);
    for (const FunctionKeyRun& run : kFunctionKeys) {
        if (virtualKey < run.first || virtualKey > run.last) continue;
        // Ctrl counts 2 and Shift 1, so Ctrl+Shift+F3 gives codes[3], which is kControlShiftF1,
        // plus 2. This needs the codes of a run to be consecutive.
        return run.codes[(control ? 2 : 0) + (IsKeyDown(VK_SHIFT) ? 1 : 0)] + (virtualKey - run.first);
    }
    const KeyCode named = CodeIn(kNamedKeys, virtualKey, control);
    return named != key::kNone ? named : CodeIn(kCursorKeys, virtualKey, control);
}

KeyCode TranslateCursorKey(WPARAM virtualKey) {
    return CodeIn(kCursorKeys, virtualKey, false);
}

KeyCode TranslateAltKey(WPARAM virtualKey) {
    for (KeyCode code = key::kFirstAltLetter; code <= key::kLastAltDigit; ++code) {
        // The virtual key of a letter or digit equals its upper-case character, so the two can be
        // compared. IsAltKey skips codes within the range that are no Alt keys.
        if (IsAltKey(code) && static_cast<WPARAM>(AltKeyToCharacter(code)) == virtualKey) return code;
    }
    return key::kNone;
}

void OnKeyDown(WPARAM virtualKey) {
    Pending().key = TranslateKeyDown(virtualKey);
    if (Pending().key == key::kF1) ExpectHelpRequest(true);
    PushTypeAheadKey();
}

void OnCharacter(WPARAM character, LPARAM keyData) {
    Pending().key = TranslateCharKey(character, keyData);
    PushTypeAheadKey();
}

bool OnSystemKeyUp(WPARAM virtualKey) {
    const bool isF10 = virtualKey == VK_F10 && IsF10AKey();
    // A key without a code leaves the pending key as it was, whereas OnKeyDown overwrites it.
    // These codes do not pass through the type-ahead buffer.
    if (const KeyCode code = isF10 ? key::kF10 : TranslateAltKey(virtualKey)) Pending().key = code;
    return isF10;
}

bool IsFieldAccelerator(char character) {
    KeyCode code = TranslateAltKey(common::UpperCaseChar(character));
    // Digits lie beyond kLastAltLetter and are refused here, as only letters can be field
    // accelerators.
    return code != key::kNone && code <= key::kLastAltLetter &&
           MatchFieldAccelerator(code) != AcceleratorMatch::None;
}

void ExpectHelpRequest(bool expected) {
    state.helpRequestExpected = expected;
}

void OnHelpRequest(HWND window, const HELPINFO& request) {
    // The flag is cleared by the first request, whichever window it names, so a later one that
    // does not come from F1 is answered.
    if (std::exchange(state.helpRequestExpected, false)) return;
    const Panel panel = CurrentPanel();
    if (window != CurrentWindowHandle() || !panel) return;

    // The panel's key is the fallback. It stays when the control belongs to no field or the field
    // has no key of its own.
    Pending().key = panel.geometry().helpKey;
    const Field field(panel, FieldIdOfControl(request.iCtrlId).value_or(0));
    if (!field) return;
    if (field != CurrentField()) Pending().fieldClick = field.id();
    if (field.layout().helpKey != key::kNone) Pending().key = field.layout().helpKey;
}

}  // namespace runtime::display
