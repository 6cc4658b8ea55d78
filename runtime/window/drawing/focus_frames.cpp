#include "runtime/window/drawing/focus_frames.h"

#include "runtime/core/items/item_area.h"
#include "runtime/core/seams/display/focus_marks.h"
#include "runtime/window/base/window_context.h"
#include "runtime/window/drawing/colors.h"
#include "runtime/window/drawing/surface.h"

namespace runtime::display {
namespace {

void InvertControlFrame(Field field) {
    if (!HandleOf(field)) return;
    RECT rect = WindowRectIn(HandleOf(field), CurrentWindowHandle());
    ::InflateRect(&rect, 1, 1);
    // The dots are made of these two colours, and must be the same each time.
    const Canvas canvas;
    ::SetTextColor(canvas, RGB(0, 0, 0));
    ::SetBkColor(canvas, RGB(255, 255, 255));
    ::DrawFocusRect(canvas, &rect);
}

void InvertImageFrame(Field field) {
    constexpr int kMargin = 2;
    constexpr int kThickness = 3;
    RECT rect = PixelsOfArea(AreaInWindow(field));
    ::InflateRect(&rect, kMargin, kMargin);
    const Canvas canvas;
    const common::Pen pen(::CreatePen(PS_SOLID, kThickness, RGB(0, 0, 0)));
    const common::Selection selectedPen = common::Select(canvas, pen.get());
    const common::Selection selectedBrush = common::Select(canvas, GetHollowBrush());
    const int mode = ::SetROP2(canvas, R2_NOT);
    ::Rectangle(canvas, rect.left, rect.top, rect.right, rect.bottom);
    ::SetROP2(canvas, mode);
}

/// A frame that the same drawing shows and removes. It goes with its field.
class InvertingFrame {
public:
    explicit constexpr InvertingFrame(void (*invert)(Field)) : invert_(invert) {}

    bool surrounds(Field field) const { return field_ && field_ == field; }

    /// Nothing only removes it.
    void moveTo(Field field) {
        invertIfShown();
        field_ = field;
        suspended_ = false;
        invertIfShown();
    }

    void suspend(bool suspended) {
        if (suspended) invertIfShown();
        if (std::exchange(suspended_, suspended) && !suspended) invertIfShown();
    }

    /// For when the window has been painted over it.
    void drawAgainIn(Window window) const {
        if (field_.panel().owner() == window) invertIfShown();
    }

private:
    void invertIfShown() const {
        if (!field_ || suspended_) return;
        if (const WindowContext context{field_.panel().owner()}) invert_(field_);
    }

    void (*invert_)(Field);
    Field field_;
    bool suspended_ = false;
};

struct {
    InvertingFrame aroundControl{InvertControlFrame};
    InvertingFrame aroundImage{InvertImageFrame};
} state;

}  // namespace

void ShowControlFocusFrame(Field field) {
    state.aroundControl.moveTo(field);
}

void HideControlFocusFrame(Field field) {
    if (state.aroundControl.surrounds(field)) state.aroundControl.moveTo({});
}

void ToggleFieldFocusFrame(Field field) {
    if (field.attributes().cursorShape == CursorShape::None) return;
    state.aroundImage.moveTo(state.aroundImage.surrounds(field) ? Field() : field);
}

void FocusFrameEvent(HWND window, FocusEvent event) {
    if (window != CurrentWindowHandle()) return;
    if (event != FocusEvent::Repainted) return state.aroundImage.suspend(event == FocusEvent::Lost);
    state.aroundControl.drawAgainIn(CurrentWindow());
    state.aroundImage.drawAgainIn(CurrentWindow());
}

void OnApplicationActivated(bool active) {
    state.aroundControl.suspend(!active);
}

}  // namespace runtime::display
