#include "runtime/window/controls/scroll_requests.h"

#include <commctrl.h>

#include "runtime/core/converse/conversation_state.h"
#include "runtime/core/repeat/occurrences.h"
#include "runtime/core/repeat/repeat_display.h"
#include "runtime/core/repeat/repeat_scrolling.h"
#include "runtime/core/view/scrolling.h"
#include "runtime/fields/input/scroll_bars.h"
#include "runtime/fields/validation/protection.h"
#include "runtime/window/input/field_choice.h"
#include "runtime/window/mouse/clicks.h"

namespace runtime::display {
namespace {

struct Scroll {
    ScrollBar bar;
    ActionCode action;
    int percent;
};

ActionCode ActionOfRequest(int request, ScrollBar bar) {
    const bool vertical = bar == ScrollBar::Vertical;
    switch (request) {
        case SB_LINEUP: return vertical ? ActionCode::Up : ActionCode::Left;
        case SB_LINEDOWN: return vertical ? ActionCode::Down : ActionCode::Right;
        case SB_PAGEUP: return vertical ? ActionCode::PageUp : ActionCode::PageLeft;
        case SB_PAGEDOWN: return vertical ? ActionCode::PageDown : ActionCode::PageRight;
        case SB_THUMBPOSITION:
        case SB_THUMBTRACK: return vertical ? ActionCode::VerticalThumb : ActionCode::HorizontalThumb;
        default: return ActionCode::None;
    }
}

/// The bound record says how far the group that has the input is scrolled. Any other group borrows it, unless
/// its rows come from the program, which must hear of the user's arrival there first.
void ScrollGroup(const InputWindow& window, RepeatGroup group, Scroll scroll) {
    if (RepeatGroupOf(window.inputField()) == group)
        return MoveInRepeatGroup(group, scroll.action, scroll.percent);
    if (group.layout().bufferSlot != 0) return;

    const std::int16_t top = BoundRecord().nextTop;
    const std::int16_t offset = BoundRecord().nextOffset;
    BoundRecord().nextTop = group.layout().top;
    BoundRecord().nextOffset = group.layout().horizontalOffset;
    MoveInRepeatGroup(group, scroll.action, scroll.percent);
    AdoptRecordPosition(group);
    BoundRecord().nextTop = top;
    BoundRecord().nextOffset = offset;
}

void OnGroupBar(const InputWindow& window, RepeatGroup group, Scroll scroll) {
    if (!group || !HasConverseBinding()) return;
    ScrollGroup(window, group, scroll);
    if (Pending().fieldClick != 0) return;

    const bool vertical = scroll.bar == ScrollBar::Vertical;
    window.chooseField(vertical ? FirstRepeatInputField(group) : window.inputField());
    Pending().clickScrolled = vertical;
}

void OnFieldBar(const InputWindow& window, Field field, Scroll scroll) {
    if (!CanTakeFocus(field)) {
        if (scroll.action != ActionCode::None) OnGroupBar(window, RepeatGroupOf(field), scroll);
        return;
    }
    window.chooseField(field);
    if (scroll.action == ActionCode::None) return;
    MoveScrollBarValue(field, scroll.action, scroll.percent);
    Pending().key = key::kSpace;  // The field's loop takes any key that does not end it for a change.
}

/// The repeat group that the current window's vertical bar serves in the window's place, if any.
RepeatGroup GroupOfWindowBar() {
    if (CurrentWindow().definition().scrolling != WindowScrolling::RepeatGroup) return {};
    const std::vector<RepeatGroup> groups = RepeatGroup::allOf(CurrentPanel());
    return groups.empty() ? RepeatGroup() : groups.front();
}

void OnWindowBarOfGroup(const InputWindow& window, RepeatGroup group, Scroll scroll) {
    if (!HasConverseBinding()) return;
    ScrollGroup(window, group, scroll);

    const CurrentObjectsKeeper keeper;
    if (RepeatGroupOf(CurrentField()) != group) SelectField(FirstRepeatInputField(group).id());
    Pending().fieldClick = FirstVisibleField().id();
}

void OnWindowBar(const InputWindow& window, Scroll scroll) {
    if (const RepeatGroup group = GroupOfWindowBar(); group && scroll.bar == ScrollBar::Vertical) {
        return OnWindowBarOfGroup(window, group, scroll);
    }
    ScrollPanelWindow(scroll.action, scroll.percent);
    if (IsInFieldMode()) {
        Pending().fieldClick = FirstVisibleField().id();
    } else {
        MouseToDesignPoint({0, 0});
        Pending().key = event::kMouseClick;
    }
}

/// It sets its edit control's text, which makes that look untouched.
void OnUpDown(HWND upDown) {
    const auto edit = reinterpret_cast<HWND>(::SendMessageA(upDown, UDM_GETBUDDY, 0, 0));
    ::SendMessageA(edit, EM_SETMODIFY, TRUE, 0);
}

}  // namespace

void OnPanelScroll(HWND handle, WPARAM request, HWND control, ScrollBar bar) {
    const InputWindow window(handle);
    if (!window) return;
    window.markSwitch();

    const Scroll scroll{bar, ActionOfRequest(LOWORD(request), bar), HIWORD(request)};
    if (control == nullptr) {
        if (scroll.action != ActionCode::None) OnWindowBar(window, scroll);
    } else if (const int id = ::GetDlgCtrlID(control); id > kUpDownControlIds) {
        OnUpDown(control);
    } else if (const Field field{CurrentPanel(), FieldIdOfControl(id).value_or(0)}) {
        OnFieldBar(window, field, scroll);
    }
}

}  // namespace runtime::display
