/*
 * Runs the child windows that show image fields and the popup that shows a hint, both served by
 * LabelWndProc and told apart by IsPopup. Moving over a label captures the mouse and arms a timer;
 * when it expires the popup appears, and leaving or pressing the label ends it. ImageButtonAction
 * handles presses and releases: it makes the label's window current, draws the button and leaves
 * clicks and keys pending. The labels share one state and one mouse capture, so the hint phase
 * decides whether a captured move belongs to a hint or to a held button.
 */
#include "runtime/window/labels/label_windows.h"

#include <utility>

#include "common/padded_text.h"
#include "runtime/core/base/file_layer.h"
#include "runtime/core/base/number_text.h"
#include "runtime/core/base/options.h"
#include "runtime/core/converse/conversation_state.h"
#include "runtime/core/converse/converse_block.h"
#include "runtime/core/items/group_members.h"
#include "runtime/core/seams/editor_hooks.h"
#include "runtime/core/store/panel_files.h"
#include "runtime/fields/input/images.h"
#include "runtime/fields/validation/protection.h"
#include "runtime/fields/values/field_values.h"
#include "runtime/window/base/window_context.h"
#include "runtime/window/base/window_layer.h"
#include "runtime/window/controls/field_control.h"
#include "runtime/window/drawing/colors.h"
#include "runtime/window/drawing/focus_frames.h"
#include "runtime/window/drawing/pointer.h"
#include "runtime/window/drawing/strokes.h"
#include "runtime/window/drawing/surface.h"
#include "runtime/window/input/field_choice.h"

namespace runtime::display {
namespace {

constexpr int kDefaultHintDelay = 500;
constexpr UINT_PTR kHintTimer = 1;
constexpr int kWidestHintLine = 200;
constexpr int kHintMargin = 3;
constexpr int kWrappedHintSlack = 20;
constexpr COLORREF kHintColor = RGB(255, 255, 225);
constexpr std::size_t kImageItems = 3;

// Waiting means that the hint has been armed, Shown that the popup has been made. NoText stays
// tracked, so that further moves over the label do not arm a hint that has nothing to show.
// Releasing lasts only while the capture is given up, so that messages sent meanwhile find no
// tracked hint.
enum class HintPhase { Idle, NoText, Shown, Waiting, Releasing };

// The order counts: values from Press on are acts of the user that may switch windows, the
// negative ones are not.
enum class ButtonAction { Cancel = -3, Returned = -2, Left = -1, Press = 0, Release = 1, DoubleClick = 2 };

// Forget and Keep both bring the usual cursor back, but Keep remembers the label's cursor, so that
// Move can set it again when the held mouse returns.
enum class CursorMode { Forget, Enter, Move, Keep };

using Cursor = common::Owner<HCURSOR, common::Calls<::DestroyCursor>>;

struct LabelState {
    HintPhase hint = HintPhase::Idle;
    HWND hintLabel = nullptr;
    HWND popup = nullptr;
    // The window to make current when the popup paints itself.
    HWND popupOwner = nullptr;
    FieldId hintField = 0;
    std::optional<int> hintDelay;
    common::Brush hintBrush;

    HWND pressed = nullptr;
    bool doubleClick = false;
    bool leftWhilePressed = false;
    bool drawing = false;

    // Unset until a label first needs it, so the files are searched once. The handle may belong to
    // cursorFile, which must then live as long.
    std::optional<HCURSOR> hoverCursor;
    Cursor cursorFile;
    HCURSOR labelCursor = nullptr;
} state;

bool IsPopup(HWND window) {
    return window != nullptr && window == state.popup;
}

// Selects the field as a side effect, so the label's window must be current first, and a caller
// that needs the former field must read it before.
Field LabelField(HWND label) {
    const std::optional<FieldId> id = FieldIdOfControl(::GetDlgCtrlID(label));
    return id && SelectField(*id) ? CurrentField() : Field();
}

/// Lends the label's context to its parent, so that drawing goes into the label.
class LabelDrawing {
public:
    explicit LabelDrawing(HDC context)
        : lent_(CurrentWindowHandle(), context), was_(std::exchange(state.drawing, true)) {}
    LabelDrawing(const LabelDrawing&) = delete;
    LabelDrawing& operator=(const LabelDrawing&) = delete;
    // Puts the earlier value back instead of clearing it, so an inner drawing does not end the
    // outer one.
    ~LabelDrawing() { state.drawing = was_; }

private:
    LentDC lent_;
    bool was_;
};

std::string HintText(Field field) {
    const std::size_t itemLength = common::AsLength(field.layout().itemLength);
    if (itemLength != 0 && field.attributes().flags.has(FieldFlag::MultipleImageButton)) {
        const FieldValue value = GetFieldValueText(field);
        // The first three items of the value are skipped and what follows them is the hint: with
        // an item length of 10, a text of 35 characters gives the last 5. A shorter or blank rest
        // falls back to the field's message.
        if (value.isProgramValue() && value.text.size() > kImageItems * itemLength) {
            const std::string_view rest =
                common::Trimmed(std::string_view(value.text).substr(kImageItems * itemLength));
            if (!rest.empty()) return std::string(rest);
        }
    }
    return std::string(common::Trimmed(field.text(FieldText::Message)));
}

HFONT HintFont() {
    return static_cast<HFONT>(::GetStockObject(ANSI_VAR_FONT));
}

HBRUSH HintBrush() {
    if (!state.hintBrush) state.hintBrush = common::Brush(::CreateSolidBrush(kHintColor));
    return state.hintBrush.get();
}

/// Measures the hint as it is shown: on one line, or wrapped when that is too wide.
SIZE MeasureHint(const std::string& text) {
    const common::WindowDC screen = common::BorrowDC(nullptr);
    const common::Selection font = common::Select(screen.get(), HintFont());
    RECT rect{};
    ::DrawTextA(screen.get(), text.c_str(), static_cast<int>(text.size()), &rect, DT_CALCRECT | DT_NOPREFIX);
    if (WidthOf(rect) > kWidestHintLine) {
        const int width = WidthOf(rect);
        // The width is shared out over the lines it needs, with some slack for uneven breaks: 450
        // pixels give 450 / (450 / 200 + 1) + 20 = 170. The second measurement then finds the
        // height at that width.
        rect = {0, 0, width / (width / kWidestHintLine + 1) + kWrappedHintSlack, 0};
        ::DrawTextA(screen.get(), text.c_str(), static_cast<int>(text.size()), &rect,
                    DT_CALCRECT | DT_NOPREFIX | DT_WORDBREAK);
    }
    return {WidthOf(rect), HeightOf(rect)};
}

void ShowHintPopup(HWND label, Field field, const std::string& text) {
    const SIZE measured = MeasureHint(text);
    const SIZE size{measured.cx + kHintMargin, measured.cy + kHintMargin};
    const RECT around = WindowRectIn(label, nullptr);
    const int screenWidth = ::GetSystemMetrics(SM_CXSCREEN);
    // Moves the popup left by what would stick out: at 950 with a width of 100 on a screen of
    // 1024, it starts at 950 - 26 = 924.
    const int left = around.left - std::max<int>(0, around.left + size.cx - screenWidth);
    // In the lower half of the screen the popup goes above the label, elsewhere below it.
    const int top = around.top > ::GetSystemMetrics(SM_CYSCREEN) / 2 ? around.top - size.cy : around.bottom;

    const HWND parent = ::GetParent(label);
    // Painting finds the field and its window through these two, so they are set before the popup
    // is shown.
    state.hintField = field.id();
    state.popupOwner = parent;
    state.popup = ::CreateWindowExA(0, ClassName(WindowClass::Label).c_str(), "", WS_POPUP | WS_BORDER, left,
                                    top, size.cx, size.cy, parent, nullptr, ModuleHandle(), nullptr);
    state.hint = HintPhase::Shown;
    ::ShowWindow(state.popup, SW_SHOWNA);
}

// EndKeepingMouse is for a press, which goes on using the capture that the hint took.
enum class HintAction { End = 0, Arm = 1, EndKeepingMouse = 2, Expired = 3 };

bool MayArmHint(HWND label) {
    const HWND parent = ::GetParent(label);
    const HWND active = ::GetActiveWindow();
    const bool mayGo = parent == CurrentWindowHandle() ||
                       (HasConverseBinding() && BoundControl().switchReporting != SwitchReporting::Off);
    // Besides the window being allowed, the label must lie in the active window of this thread, so
    // a window in the background shows no hints.
    return mayGo && active != nullptr && (active == label || ::IsChild(active, label)) &&
           ::GetWindowThreadProcessId(active, nullptr) == ::GetCurrentThreadId();
}

Protection ImageButtonAction(HWND label, ButtonAction action);

void ShowHint(HWND label, HintAction action) {
    // Any action stops a running timer. Arm starts it anew, so the delay counts from the last move
    // of the mouse.
    if (state.hint == HintPhase::Waiting) ::KillTimer(label, kHintTimer);
    switch (action) {
        case HintAction::Arm:
            if (!MayArmHint(label)) return;
            // A restart while Waiting keeps the capture that the first arming took.
            if (state.hint != HintPhase::Waiting) ::SetCapture(label);
            state.hint = HintPhase::Waiting;
            ::SetTimer(label, kHintTimer, GetHintDelay(), nullptr);
            state.hintLabel = label;
            return;
        case HintAction::Expired: {
            // The mouse has been captured elsewhere or let go since the hint was armed, so the
            // button is put back at rest and no popup comes.
            if (::GetCapture() != label) {
                state.hint = HintPhase::Idle;
                ImageButtonAction(state.hintLabel, ButtonAction::Cancel);
                return;
            }
            const WindowContext context(::GetParent(label));
            const Field field = context ? LabelField(label) : Field();
            const std::string text = field ? HintText(field) : "";
            // Asked apart from the text: a hint taken from the field's value is shown only if the
            // field has a message too.
            const bool hasMessage = field && !common::Trimmed(field.text(FieldText::Message)).empty();
            if (!field || GetFieldDrawState(field) == Protection::Greyed || !hasMessage || text.empty()) {
                state.hint = HintPhase::NoText;
                return;
            }
            ShowHintPopup(label, field, text);
            return;
        }
        case HintAction::End:
        case HintAction::EndKeepingMouse:
            // DestroyWindow sends WM_DESTROY before it returns, and OnLabelDestroy clears
            // state.popup there.
            if (state.popup != nullptr) ::DestroyWindow(state.popup);
            if (action == HintAction::End && ::GetCapture() == label) {
                state.hint = HintPhase::Releasing;
                ::ReleaseCapture();
            }
            state.hint = HintPhase::Idle;
            return;
    }
}

bool IsHintTracked() {
    return state.hint != HintPhase::Idle && state.hint != HintPhase::Releasing;
}

void EndTrackedHint(HintAction action) {
    if (state.hintLabel != nullptr && IsHintTracked()) ShowHint(state.hintLabel, action);
}

/// The cursor that the program asked for, with its files' stem.
HCURSOR LoadHoverCursor() {
    // An animated one stands in for a plain one that is missing or cannot be read.
    for (const char* extension : {"cur", "ani"}) {
        if (const std::optional<std::string> path = LocateFile(DerivedFileName(extension))) {
            state.cursorFile = Cursor(::LoadCursorFromFileA(path->c_str()));
            if (state.cursorFile) break;
        }
    }
    return state.cursorFile ? state.cursorFile.get() : ::LoadCursor(nullptr, IDC_UPARROW);
}

void SetLabelCursor(HWND label, CursorMode mode) {
    switch (mode) {
        case CursorMode::Forget:
        case CursorMode::Keep:
            if (state.labelCursor == nullptr) return;
            if (mode == CursorMode::Forget) state.labelCursor = nullptr;
            if (!RestoreProgramCursor()) ResetMouseCursor();
            return;
        case CursorMode::Enter: {
            const WindowContext context(::GetParent(label));
            const Field field = context ? LabelField(label) : Field();
            // A focusColor of 0 leaves the field without a hover cursor.
            if (!field || field.attributes().focusColor == 0) return;
            if (!state.hoverCursor) state.hoverCursor = LoadHoverCursor();
            state.labelCursor = *state.hoverCursor;
            ::SetCursor(state.labelCursor);
            return;
        }
        case CursorMode::Move:
            // Windows sends no WM_SETCURSOR while the mouse is captured, so the cursor is set by
            // hand at each move.
            if (state.labelCursor != nullptr) ::SetCursor(state.labelCursor);
            return;
    }
}

void PressLabel(HWND label, Field field, bool takesMouse, const InputWindow& window, Field before) {
    // With a popup up, the label holds the mouse from the hint already.
    if (takesMouse && state.popup == nullptr) ::SetCapture(label);
    PressImageField(field, true);
    state.pressed = label;
    // Only a real press counts as a click, not the held mouse coming back. In the current window a
    // click on the field that was current already is not recorded.
    if (takesMouse && CanTakeFocus(field) && (window.isOther() || field != before)) window.chooseField(field);
}

void ReleaseLabel(HWND label, Field field, ButtonAction action, Protection drawState,
                  const InputWindow& window) {
    const bool greyed = drawState == Protection::Greyed;
    const bool reportsValue = drawState == Protection::DisplayOnly && field.layout().helpKey != key::kNone;
    if (state.doubleClick) {
        // A double click arrives as down, up, double click, up. The third message only sets the
        // flag, and this last release reports the event in place of the button's key.
        if (action == ButtonAction::Release && !greyed && !reportsValue) Pending().key = event::kDoubleClick;
        state.doubleClick = false;
    } else if (action == ButtonAction::Release && ::GetCapture() == label) {
        ::ReleaseCapture();
        if (reportsValue) {
            ReportButtonValue(field);
        } else if (!greyed) {
            // Reached only if the label still had the mouse. A release outside gives the capture
            // up beforehand, so it lifts the button without sending its key.
            Pending().key = field.layout().helpKey;
        }
    }
    if (action == ButtonAction::Release && drawState == Protection::DisplayOnly && GroupOf(field)) {
        // A display-only member of a group passes the click on to the group's first input field,
        // after which the label's own field is selected again for the drawing below.
        if (const Field first = FirstGroupInputField(field)) window.chooseField(first);
        SelectField(field.id());
    }
    // A greyed button was not drawn pressed, so there is nothing to lift.
    if (!greyed) PressImageField(field, false);
    state.pressed = nullptr;
}

Protection ImageButtonAction(HWND label, ButtonAction action) {
    // Null stands for the label that is pressed now; with none pressed, nothing happens.
    if (label == nullptr) label = state.pressed;
    const HWND parent = label != nullptr ? ::GetParent(label) : nullptr;
    if (parent == nullptr) return Protection::None;
    // Must be read before LabelField, which makes the label's field the current one.
    const Field before = CurrentField();
    // A cancel only puts the label back as it rests, which any window may have.
    const InputWindow window(
        parent, action == ButtonAction::Cancel ? InputWindow::Entry::Always : InputWindow::Entry::Allowed);
    if (!window) return Protection::None;
    if (action >= ButtonAction::Press) window.markSwitch();

    const Field field = LabelField(label);
    if (!field) return Protection::None;
    const Protection drawState = GetFieldDrawState(field);
    // A cancel has work to do only for a Dynamic border; other labels stop before a context is
    // borrowed.
    if (action == ButtonAction::Cancel && field.attributes().border != BorderType::Dynamic) return drawState;

    const common::WindowDC context = common::BorrowDC(label);
    const LabelDrawing drawing(context.get());
    switch (action) {
        case ButtonAction::Press:
        case ButtonAction::Returned:
            if (drawState != Protection::Greyed) {
                PressLabel(label, field, action == ButtonAction::Press, window, before);
            }
            break;
        case ButtonAction::Release:
        case ButtonAction::Left:
        case ButtonAction::Cancel: ReleaseLabel(label, field, action, drawState, window); break;
        case ButtonAction::DoubleClick: state.doubleClick = true; break;
    }
    return drawState;
}

void PaintLabel(HWND label, HDC context) {
    const Field field = LabelField(label);
    if (!field) return;
    PanelProperties& properties = field.panel().properties();
    // Raised for this painting only, since the background is filled anew and the whole image has
    // to follow; the former value is put back at the end.
    const auto redraw = std::exchange(properties.redrawInFull, std::uint8_t{1});
    {
        const LabelDrawing drawing(context);
        const ColorNumber panelColor = properties.color;
        const RECT client = ClientRectOf(label);
        FillRectWithColor(context, client,
                          panelColor == kWindowColor ? CurrentWindow().definition().color : panelColor);
        PaintImageField(field);
    }
    properties.redrawInFull = redraw;
}

void PaintPopup(HWND popup, HDC context) {
    // The popup has no field id of its own, and its text is not stored but made again from the
    // field at each painting.
    if (!SelectField(state.hintField)) return;
    const std::string text = HintText(CurrentField());
    RECT client = ClientRectOf(popup);
    ::FillRect(context, &client, HintBrush());
    ::SetBkMode(context, TRANSPARENT);
    ::SetTextColor(context, GetColorValue(kWindowColor, ColorPart::Foreground));
    const common::Selection font = common::Select(context, HintFont());
    ::DrawTextA(context, text.c_str(), static_cast<int>(text.size()), &client, DT_NOPREFIX | DT_WORDBREAK);
}

void OnLabelPaint(HWND window) {
    PAINTSTRUCT paint;
    // Begun and ended even when no context can be had, because an area that stays invalid would
    // bring WM_PAINT again and again.
    const HDC context = ::BeginPaint(window, &paint);
    {
        const WindowContext current(IsPopup(window) ? state.popupOwner : ::GetParent(window));
        if (current && CurrentPanel()) {
            // Painting changes the text colour and the background mode; the saved state undoes
            // that.
            const int saved = ::SaveDC(context);
            if (IsPopup(window)) {
                PaintPopup(window, context);
            } else {
                PaintLabel(window, context);
            }
            ::RestoreDC(context, saved);
        }
    }
    ::EndPaint(window, &paint);
}

void OnLabelDestroy(HWND window) {
    if (IsPopup(window)) state.popup = nullptr;
    if (window != state.hintLabel) return;
    // The hint ends while hintLabel still names this window, which stops its timer, closes the
    // popup and releases the mouse.
    if (IsHintTracked()) ShowHint(window, HintAction::End);
    state.hintLabel = nullptr;
    state.pressed = nullptr;
}

void OnLabelMouseMove(HWND label, WPARAM keys, POINT point) {
    // With the capture, moves outside the label arrive too. If a hint is tracked, leaving ends it
    // and rests the button. Otherwise the button is being held: leaving lifts it and coming back
    // presses it again, each once, as leftWhilePressed remembers the side.
    if (::GetCapture() == label) {
        const RECT client = ClientRectOf(label);
        if (!::PtInRect(&client, point)) {
            if (!IsHintTracked()) {
                SetLabelCursor(label, CursorMode::Keep);
                if (!std::exchange(state.leftWhilePressed, true))
                    ImageButtonAction(label, ButtonAction::Left);
            } else {
                SetLabelCursor(label, CursorMode::Forget);
                ShowHint(label, HintAction::End);
                ImageButtonAction(label, ButtonAction::Cancel);
            }
        } else {
            SetLabelCursor(label, CursorMode::Move);
            if (state.hint == HintPhase::Waiting) {
                ShowHint(label, HintAction::Arm);
            } else if (std::exchange(state.leftWhilePressed, false)) {
                ImageButtonAction(label, ButtonAction::Returned);
            }
        }
        return;
    }
    SetLabelCursor(label, CursorMode::Enter);
    // The label does not have the mouse here, so a hint that is still tracked is another label's
    // or has lost the capture. It ends without a release before a new one is armed.
    if (IsHintTracked()) EndTrackedHint(HintAction::EndKeepingMouse);
    // A mouse that comes in with the left button held arms no hint.
    if (!IsHintTracked() && (keys & MK_LBUTTON) == 0) {
        ShowHint(label, HintAction::Arm);
        ImageButtonAction(label, ButtonAction::Cancel);
    }
}

std::optional<LRESULT> HandleLabelMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE: return 0;
        case WM_DESTROY: OnLabelDestroy(window); return std::nullopt;
        case WM_SETFOCUS: FocusFrameEvent(::GetParent(window), FocusEvent::Regained); return std::nullopt;
        case WM_KILLFOCUS: FocusFrameEvent(::GetParent(window), FocusEvent::Lost); return std::nullopt;
        case WM_PAINT: OnLabelPaint(window); return 0;
        case WM_ERASEBKGND: return 0;  // Painting fills the window.
        case WM_TIMER: ShowHint(window, HintAction::Expired); return 0;
        case WM_MOUSEMOVE: OnLabelMouseMove(window, wParam, PointOf(lParam)); return 0;
        case WM_LBUTTONDOWN:
            // The press comes before the hint ends, because PressLabel looks at the popup to see
            // whether the mouse is already held. The capture outlives the hint and serves until
            // the release.
            if (ImageButtonAction(window, ButtonAction::Press) != Protection::Greyed) {
                EndTrackedHint(HintAction::EndKeepingMouse);
            }
            return 0;
        case WM_LBUTTONUP:
            // The move that took the mouse out may not have come first.
            if (const RECT client = ClientRectOf(window); !::PtInRect(&client, PointOf(lParam))) {
                state.leftWhilePressed = true;
            }
            // Giving the capture up first is what makes ImageButtonAction lift the button without
            // sending its key.
            if (std::exchange(state.leftWhilePressed, false)) {
                SetLabelCursor(window, CursorMode::Forget);
                ::ReleaseCapture();
            }
            ImageButtonAction(window, ButtonAction::Release);
            return 0;
        case WM_LBUTTONDBLCLK: ImageButtonAction(window, ButtonAction::DoubleClick); return 0;
        default: return std::nullopt;
    }
}

}  // namespace

LRESULT CALLBACK LabelWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    hooks::WindowMessageHook();
    if (const std::optional<LRESULT> answer = HandleLabelMessage(window, message, wParam, lParam))
        return *answer;
    return ::DefWindowProcA(window, message, wParam, lParam);
}

HWND CreateLabelWindow(Field field, const RECT& place) {
    const HWND label =
        CreateChild(ClassName(WindowClass::Label).c_str(), "", WS_VISIBLE | WS_CLIPSIBLINGS,
                    {place.left, place.top, WidthOf(place), HeightOf(place)}, ControlIdOf(field.id(), false));
    // Stored before UpdateWindow, which paints the label within this call.
    StoreControlHandle(field, label);
    if (label != nullptr) {
        ::InvalidateRect(label, nullptr, FALSE);
        ::UpdateWindow(label);
    }
    return label;
}

bool IsLabelDrawing() {
    return state.drawing;
}

bool LabelHoldsMouse(Field field) {
    const HWND label = HandleOf(field);
    return label != nullptr && ::GetCapture() == label;
}

void LetGoOfPressedLabel() {
    if (state.pressed != nullptr) ImageButtonAction(nullptr, ButtonAction::Left);
}

void EndHint(bool releaseMouse) {
    EndTrackedHint(releaseMouse ? HintAction::End : HintAction::EndKeepingMouse);
}

void EndHintAndRest() {
    if (state.hintLabel == nullptr || !IsHintTracked()) return;
    // Kept in a local, since ending the hint sends messages whose handlers may change
    // state.hintLabel.
    const HWND label = state.hintLabel;
    EndHint(true);
    ImageButtonAction(label, ButtonAction::Cancel);
}

int GetHintDelay() {
    if (!state.hintDelay) {
        const std::optional<std::string> option = GetOption("?HIN");
        // The delay is at least 1, so an option of "0" gives 1. It is read once and kept.
        state.hintDelay = option ? std::max<int>(ParseNumber(*option), 1) : kDefaultHintDelay;
    }
    return *state.hintDelay;
}

// Resets the whole state and not just the brush. The brush and the loaded cursor are freed by
// their owners, and the delay and hover cursor are looked up again at their next use.
void ReleaseHintBrush() {
    state = {};
}

}  // namespace runtime::display
