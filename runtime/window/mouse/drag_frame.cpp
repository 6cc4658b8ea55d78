#include "runtime/window/mouse/drag_frame.h"

#include <optional>

#include "runtime/core/base/number_text.h"
#include "runtime/core/converse/conversation_state.h"
#include "runtime/core/converse/converse_block.h"
#include "runtime/core/items/item_area.h"
#include "runtime/core/seams/build_traits.h"
#include "runtime/core/seams/display/input.h"
#include "runtime/core/view/hit_testing.h"
#include "runtime/window/base/system_windows.h"
#include "runtime/window/drawing/look.h"
#include "runtime/window/drawing/pointer.h"
#include "runtime/window/drawing/surface.h"

namespace runtime::display {
namespace {

enum class Tracking { Off, Armed, Picked };

/// What is picked: a field by its id, or one of these.
enum class ItemKind : int { None = 0, Static = -1, Group = -2, RepeatGroup = -3 };

enum class FrameState { Hidden, Shown, Moving };

/// Where a press grabbed the frame: its inside, an edge, a corner, or nothing.
namespace hit {
constexpr char kNothing = 0;
constexpr char kInside = 'i';
constexpr char kOutside = 'o';
constexpr char kTop = 't', kBottom = 'b', kLeft = 'l', kRight = 'r';
constexpr char kTopLeft = '1', kTopRight = '2', kBottomRight = '3', kBottomLeft = '4';
}  // namespace hit

constexpr int kPenWidth = 3;
constexpr int kBand = 2;
constexpr int kSmallestSide = 4;

struct Picked {
    int item = 0;
    std::int16_t groupId = 0;
    /// Where a static lies, since it has no id.
    Cell staticCell;
};

struct DragState {
    Tracking tracking = Tracking::Off;
    Picked picked;
    RECT frame{};
    HWND window = nullptr;
    FrameState shown = FrameState::Hidden;
    char grabbed = hit::kNothing;
    char pointer = hit::kNothing;
    POINT start{}, last{};
    Cell startCell, currentCell;
    int baseHeight = 0;
    Cell scrollOrigin;
} state;

Cell ScrollOrigin() {
    const WindowState& window = CurrentWindow().state();
    return {window.firstShownRow, window.firstShownColumn};
}

/// Rounded up, as cells of the design that a point lies in.
Cell CellOfPoint(POINT point) {
    const WindowState& window = CurrentWindow().state();
    const int per16 = std::max<int>(window.pixelsPer16Rows, 1),
              per8 = std::max<int>(window.pixelsPer8Columns, 1);
    return {DivideRoundingUp(point.y * kRowsPerMeasure, per16),
            DivideRoundingUp(point.x * kColumnsPerMeasure, per8)};
}

StaticItem PickedStatic() {
    return StaticAtCell(state.picked.staticCell + CellOf(CurrentPanel().geometry()));
}

/// `tenthPixels` is the height in tenths of a pixel, so that the result is rounded down only once.
int DefaultHeightInTenths(int tenthPixels) {
    const int cellHeight = CurrentWindow().cellHeight();
    return tenthPixels / std::max(cellHeight, 1);
}

int StaticHeight(const StaticItem& item) {
    if (item.layout().height != 0) return item.layout().height;
    return DefaultHeightInTenths(item.attributes().type == StaticType::AlignedText ? 240 : 160);
}

/// Nothing for the kinds whose frame gives their height.
std::optional<int> DefaultFieldHeight(Field field) {
    const BorderType border = field.attributes().border;
    if (field.is(ControlType::PushButton) || (field.isEntry() && border == BorderType::Default)) {
        return DefaultHeightInTenths(240);
    }
    if (field.is(ControlType::Edit)) return DefaultHeightInTenths(192);
    if (field.is(ControlType::Drawn, ControlType::RadioButton, ControlType::CheckBox)) {
        return DefaultHeightInTenths(160);
    }
    return std::nullopt;
}

/// Of a field that is framed as a static.
int FieldHeight(Field field) {
    if (field.layout().height != 0) return field.layout().height;
    return DefaultFieldHeight(field).value_or(DefaultHeightInTenths(160));
}

RECT AroundArea(CellArea area, int heightInTenths) {
    area.height = heightInTenths;
    RECT rect = PixelsOfArea(area);
    ::InflateRect(&rect, kBand, kBand);
    return rect;
}

/// A repeat group has no border of the kinds drawn round groups alone.
void WidenGroupByBorder(RECT& rect, BorderType border, bool isRepeatGroup) {
    if (isRepeatGroup && border != BorderType::Default && border != BorderType::Old3D &&
        border != BorderType::Thin3D) {
        return;
    }
    switch (border) {
        case BorderType::Old3D: ::InflateRect(&rect, 2, 2); return;
        case BorderType::Thin3D:
            rect = {rect.left - 1, rect.top - 1, rect.right + 1, rect.bottom + 1};
            return;
        case BorderType::Default:
        case BorderType::System3D:
        case BorderType::Line:
        case BorderType::ThickLine:
        case BorderType::Raised:
        case BorderType::ThickRaised:
        case BorderType::Lowered:
        case BorderType::ThickLowered:
        case BorderType::Engraved:
        case BorderType::ThickEngraved:
        case BorderType::Rimmed:
        case BorderType::ThickRimmed: {
            const int across = ColumnsToPixels(1) / 2, down = RowsToPixels(1) / 2;
            rect = {rect.left - across, rect.top - down, rect.right + across, rect.bottom + down};
            return;
        }
        default: return;
    }
}

/// Groups are framed a little wider than their area, and wider still by their border.
RECT AroundGroup(const auto& layout, BorderType border, bool isRepeatGroup) {
    RECT rect = PixelsOfArea(AreaInWindow(CurrentPanel(), layout));
    rect = {rect.left - kBand, rect.top - kBand, rect.right + 5, rect.bottom + 5};
    WidenGroupByBorder(rect, border, isRepeatGroup);
    return rect;
}

RECT AroundField(Field field) {
    const HWND control = HandleOf(field);
    if (control == nullptr || field.attributes().dataType == DataType::CustomControl ||
        field.is(ControlType::Image)) {
        RECT rect = AroundArea(AreaInWindow(field), FieldHeight(field));
        const BorderType border = field.attributes().border;
        if (border == BorderType::Old3D)
            rect = {rect.left - 2, rect.top - 2, rect.right + 3, rect.bottom + 3};
        if (border == BorderType::Thin3D)
            rect = {rect.left - 2, rect.top - 2, rect.right + 2, rect.bottom + 2};
        return rect;
    }
    RECT rect = WindowRectIn(control, CurrentWindowHandle());
    const bool sunken = (::GetWindowLongA(control, GWL_EXSTYLE) & WS_EX_CLIENTEDGE) != 0;
    if (sunken && field.is(ControlType::Edit)) {
        ::InflateRect(&rect, 4, 4);
    } else if (sunken && field.is(ControlType::ListBox)) {
        ::InflateRect(&rect, 5, 5);
    } else if (sunken && field.is(ControlType::ComboBox)) {
        rect = {rect.left - 3, rect.top - 3, rect.right + 4, rect.bottom + 4};
    } else {
        ::InflateRect(&rect, kBand, kBand);
    }
    if (field.attributes().border == BorderType::Thin3D) ::InflateRect(&rect, -1, -1);
    return rect;
}

RECT FrameOf(const Picked& picked) {
    const Panel panel = CurrentPanel();
    switch (static_cast<ItemKind>(picked.item)) {
        case ItemKind::Static: {
            const StaticItem item = PickedStatic();
            return AroundArea(AreaInWindow(panel, item.layout()), StaticHeight(item));
        }
        case ItemKind::Group: {
            const Group group(panel, picked.groupId);
            return AroundGroup(group.layout(), group.attributes().border, false);
        }
        case ItemKind::RepeatGroup: {
            const RepeatGroup group(panel, picked.groupId);
            return AroundGroup(group.layout(), group.attributes().border, true);
        }
        case ItemKind::None: return {};
    }
    return AroundField(Field(panel, static_cast<FieldId>(picked.item)));
}

/// Drawing it twice leaves the window as it was.
void DrawFrame(HDC context) {
    const common::Pen pen(::CreatePen(PS_SOLID, kPenWidth, RGB(0, 0, 0)));
    const common::Selection selectedPen = common::Select(context, pen.get());
    const common::Selection brush = common::Select(context, ::GetStockObject(NULL_BRUSH));
    const int mode = ::SetROP2(context, R2_NOT);
    ::Rectangle(context, state.frame.left, state.frame.top, state.frame.right, state.frame.bottom);
    ::SetROP2(context, mode);
}

/// Shows the frame of an item, or takes the one shown away.
void ToggleFrame() {
    if (state.shown != FrameState::Shown) {
        state.frame = FrameOf(state.picked);
        state.window = CurrentWindowHandle();
        state.scrollOrigin = ScrollOrigin();
        state.grabbed = state.pointer = hit::kNothing;
    }
    DrawFrame(Canvas());
    state.shown = state.shown == FrameState::Shown ? FrameState::Hidden : FrameState::Shown;
}

void EraseFrame() {
    if (state.shown == FrameState::Shown) ToggleFrame();
}

/// Erases it for a move; the rectangle is then changed and drawn again.
void HideForMove() {
    DrawFrame(Canvas());
    state.shown = FrameState::Moving;
}

void ShowAfterMove() {
    DrawFrame(Canvas());
    state.shown = FrameState::Shown;
}

char HitTest(POINT point) {
    const RECT& frame = state.frame;
    if (point.x < frame.left - 1 || point.x >= frame.right + 1 || point.y < frame.top - 1 ||
        point.y >= frame.bottom + 1) {
        return hit::kOutside;
    }
    const bool left = point.x <= frame.left + kBand, right = point.x >= frame.right - 3;
    const bool top = point.y <= frame.top + kBand, bottom = point.y >= frame.bottom - 3;
    if (left && top) return hit::kTopLeft;
    if (right && top) return hit::kTopRight;
    if (right && bottom) return hit::kBottomRight;
    if (left && bottom) return hit::kBottomLeft;
    if (top) return hit::kTop;
    if (bottom) return hit::kBottom;
    if (left) return hit::kLeft;
    return right ? hit::kRight : hit::kInside;
}

int PointerShapeFor(char letter) {
    switch (letter) {
        case hit::kTopLeft: return 2;
        case hit::kBottomRight: return 7;
        case hit::kTop: return 3;
        case hit::kBottom: return 8;
        case hit::kTopRight: return 4;
        case hit::kBottomLeft: return 9;
        case hit::kRight: return 5;
        case hit::kLeft: return 10;
        default: return 0;
    }
}

/// The item under the mouse: a field that is no occurrence copy, else a static, a group or a repeat
/// group. With overlaid icons an image yields to an item that encloses it.
Picked ItemAtMouse() {
    const Cell cell = MouseCell();
    Field field = FieldAtCell(cell, HitBy::Cursor);
    if (field && field.isCopy()) field = {};
    Field image;
    if (field && field.is(ControlType::Image) &&
        CurrentPanel().properties().flags.has(PanelFlag::OverlaidIcons)) {
        image = std::exchange(field, Field());
    }
    if (field) return {field.id()};

    Picked other;
    Cell otherCell;
    if (const StaticItem item = StaticAtCell(cell)) {
        other = {static_cast<int>(ItemKind::Static), 0, CellOf(item.layout())};
        otherCell = CellOf(item.layout());
    } else if (const Group group = GroupAtCell(cell, GroupFilter::All)) {
        other = {static_cast<int>(ItemKind::Group), group.id()};
        otherCell = CellOf(group.layout());
    } else if (const RepeatGroup repeat = RepeatGroupAtCell(cell)) {
        other = {static_cast<int>(ItemKind::RepeatGroup), repeat.id()};
        otherCell = CellOf(repeat.layout());
    }
    if (!image) return other;
    const Cell imageCell{image.head().row, image.head().column};
    const bool encloses = otherCell.row < imageCell.row || otherCell.column < imageCell.column;
    return other.item == 0 || encloses ? Picked{image.id()} : other;
}

struct Geometry {
    int row, column, width, height;
};

Geometry GeometryOf(const Picked& picked) {
    const Panel panel = CurrentPanel();
    switch (static_cast<ItemKind>(picked.item)) {
        case ItemKind::Static: {
            const StaticLayout& layout = PickedStatic().layout();
            return {layout.row, layout.column, layout.width, layout.height};
        }
        case ItemKind::Group: {
            const GroupLayout& layout = Group(panel, picked.groupId).layout();
            return {layout.row, layout.column, layout.width, layout.height};
        }
        case ItemKind::RepeatGroup: {
            const RepeatLayout& layout = RepeatGroup(panel, picked.groupId).layout();
            return {layout.row, layout.column, layout.width, layout.height};
        }
        case ItemKind::None: return {};
    }
    const Field field(panel, static_cast<FieldId>(picked.item));
    return {field.head().row, field.head().column, field.layout().width, field.layout().height};
}

int BaseHeightOf(const Picked& picked) {
    const Panel panel = CurrentPanel();
    switch (static_cast<ItemKind>(picked.item)) {
        case ItemKind::Static: return StaticHeight(PickedStatic());
        case ItemKind::None: return 0;
        case ItemKind::Group:
        case ItemKind::RepeatGroup: return GeometryOf(picked).height;
    }
    const Field field(panel, static_cast<FieldId>(picked.item));
    if (field.layout().height != 0) return field.layout().height;
    if (const std::optional<int> height = DefaultFieldHeight(field)) return *height;
    const int per16 = std::max<int>(CurrentWindow().state().pixelsPer16Rows, 1);
    return HeightOf(state.frame) * kRowsPerMeasure * kTenths / per16;
}

void ReportGeometry() {
    ShowPointerShape(0);
    Geometry geometry = GeometryOf(state.picked);
    const WindowState& window = CurrentWindow().state();
    const int per16 = std::max<int>(window.pixelsPer16Rows, 1),
              per8 = std::max<int>(window.pixelsPer8Columns, 1);
    const int dx = state.last.x - state.start.x, dy = state.last.y - state.start.y;
    const int rows = dy * kRowsPerMeasure / per16, columns = dx * kColumnsPerMeasure / per8;
    const int tenthsDown = dy * kRowsPerMeasure * kTenths / per16;
    const int tenthsAcross = dx * kColumnsPerMeasure * kTenths / per8;
    const auto moveTop = [&] {
        geometry.row += rows;
        geometry.height = state.baseHeight - tenthsDown;
    };
    const auto moveLeft = [&] {
        geometry.column += columns;
        geometry.width -= tenthsAcross;
    };
    switch (state.grabbed) {
        case hit::kOutside:
            geometry.row = state.startCell.row;
            geometry.column = state.startCell.column;
            break;
        case hit::kInside:
            geometry.row += state.currentCell.row - state.startCell.row;
            geometry.column += state.currentCell.column - state.startCell.column;
            break;
        case hit::kTopLeft: moveTop(), moveLeft(); break;
        case hit::kTop: moveTop(); break;
        case hit::kTopRight: moveTop(), geometry.width += tenthsAcross; break;
        case hit::kRight: geometry.width += tenthsAcross; break;
        case hit::kBottomRight:
            geometry.width += tenthsAcross;
            geometry.height = state.baseHeight + tenthsDown;
            break;
        case hit::kBottom: geometry.height = state.baseHeight + tenthsDown; break;
        case hit::kBottomLeft: moveLeft(), geometry.height = state.baseHeight + tenthsDown; break;
        case hit::kLeft: moveLeft(); break;
        default: break;
    }
    ConverseRecord& record = BoundRecord();
    record.endedRow = static_cast<std::int16_t>(geometry.row);
    record.endedColumn = static_cast<std::int16_t>(geometry.column);
    record.endedTop = static_cast<std::int16_t>(geometry.height);
    record.endedOffset = static_cast<std::int16_t>(geometry.width);
}

void Pick() {
    state.picked = HasConverseBinding() ? ItemAtMouse() : Picked();
    state.tracking = Tracking::Picked;
    if (state.picked.item == 0) return;
    ToggleFrame();
    ConverseRecord& record = BoundRecord();
    record.ended.id = static_cast<FieldId>(state.picked.item);
    if (state.picked.item == static_cast<int>(ItemKind::Static)) {
        record.endedRow = static_cast<std::int16_t>(state.picked.staticCell.row);
        record.endedColumn = static_cast<std::int16_t>(state.picked.staticCell.column);
    } else if (state.picked.item < 0) {
        record.ended.fieldNumber = state.picked.groupId;
    }
}

void Drop() {
    if (state.picked.item != 0) {
        EraseFrame();
        ReportGeometry();
    }
    BoundRecord().ended.id = static_cast<FieldId>(state.picked.item);
    Pending().key = key::kEnter;
    state.tracking = Tracking::Armed;
}

bool IsFrameShownHere() {
    return state.shown == FrameState::Shown && state.window != nullptr &&
           state.window == CurrentWindowHandle();
}

/// A corner or edge moves by whole tenths of a cell.
POINT SnappedToTenths(POINT point) {
    const WindowState& window = CurrentWindow().state();
    const int per16 = std::max<int>(window.pixelsPer16Rows, 1),
              per8 = std::max<int>(window.pixelsPer8Columns, 1);
    const int tenthsX = (point.x - state.last.x) * kColumnsPerMeasure * kTenths / per8;
    const int tenthsY = (point.y - state.last.y) * kRowsPerMeasure * kTenths / per16;
    return {state.last.x + tenthsX * per8 / (kColumnsPerMeasure * kTenths),
            state.last.y + tenthsY * per16 / (kRowsPerMeasure * kTenths)};
}

bool Within(int value, int low, int high) {
    return value >= low && value <= high;
}

/// Applies a drag of the grabbed part to the rectangle; false when it would leave it too small.
bool Resize(RECT& frame, POINT point, int dx, int dy) {
    switch (state.grabbed) {
        case hit::kTopLeft:
            if (frame.bottom - (frame.top + dy) <= kSmallestSide ||
                frame.right - (frame.left + dx) <= kSmallestSide)
                return false;
            frame.top += dy, frame.left += dx;
            return true;
        case hit::kTop:
            if (frame.bottom - (frame.top + dy) <= kSmallestSide ||
                !Within(point.x, frame.left + 2, frame.right - 3))
                return false;
            frame.top += dy;
            return true;
        case hit::kTopRight:
            if (frame.bottom - (frame.top + dy) <= kSmallestSide ||
                (frame.right + dx) - frame.left <= kSmallestSide)
                return false;
            frame.top += dy, frame.right += dx;
            return true;
        case hit::kRight:
            if (!Within(point.y, frame.top + 2, frame.bottom - 3) ||
                (frame.right + dx) - frame.left <= kSmallestSide)
                return false;
            frame.right += dx;
            return true;
        case hit::kBottomRight:
            if (point.y <= frame.top + kSmallestSide || (frame.right + dx) - frame.left <= kSmallestSide ||
                (frame.bottom + dy) - frame.top <= kSmallestSide)
                return false;
            frame.right += dx, frame.bottom += dy;
            return true;
        case hit::kBottom:
            if ((frame.bottom + dy) - frame.top <= kSmallestSide ||
                !Within(point.x, frame.left + 2, frame.right - 3))
                return false;
            frame.bottom += dy;
            return true;
        case hit::kBottomLeft:
            if ((frame.bottom + dy) - frame.top <= kSmallestSide ||
                frame.right - (frame.left + dx) <= kSmallestSide)
                return false;
            frame.left += dx, frame.bottom += dy;
            return true;
        case hit::kLeft:
            if (!Within(point.y, frame.top + 2, frame.bottom - 3) ||
                frame.right - (frame.left + dx) <= kSmallestSide)
                return false;
            frame.left += dx;
            return true;
        default: return false;
    }
}

}  // namespace

void TrackItemDrag(bool on) {
    if (!kBuildTraits.dragsItems) return;
    if (!on) {
        state.tracking = Tracking::Off;
        return;
    }
    state.tracking = Tracking::Armed;
}

void NoteItemDragRelease(bool doubleClick) {
    if (state.tracking == Tracking::Off) return;
    if (doubleClick) return Pick();
    if (state.tracking == Tracking::Picked) return Drop();
    state.tracking = Tracking::Armed;
}

void BeginFrameDrag(POINT point) {
    if (!IsFrameShownHere()) return;
    if (!Mouse().isHeld()) return EraseFrame();
    state.scrollOrigin = ScrollOrigin();
    state.baseHeight = BaseHeightOf(state.picked);
    state.start = state.last = point;
    state.startCell = state.currentCell = CellOfPoint(point);
    state.grabbed = state.picked.item == 0 ? hit::kInside : HitTest(point);
    if (state.grabbed == hit::kOutside) {
        EraseFrame();
        state.grabbed = hit::kNothing;
    }
}

void TrackFrameDrag(POINT point, bool buttonDown) {
    if (!IsFrameShownHere()) return;
    if (!Mouse().isHeld()) {
        EraseFrame();
        ShowPointerShape(0);
        return;
    }
    const RECT client = ClientRectOf(CurrentWindowHandle());
    if (point.x < 0 && state.grabbed != hit::kRight) point.x = 0;
    if (point.x >= client.right) point.x = client.right - 1;
    if (point.y < 0 && state.grabbed != hit::kBottom) point.y = 0;
    if (point.y >= client.bottom) point.y = client.bottom - 1;

    if (state.grabbed == hit::kNothing && state.picked.item != 0) {
        const char under = HitTest(point);
        if (under != state.pointer) {
            state.pointer = under;
            ShowPointerShape(PointerShapeFor(under));
        }
    }
    if (!buttonDown || state.grabbed == hit::kNothing) return;

    const Cell cell = CellOfPoint(point);
    const bool movesWhole = state.grabbed == hit::kInside || state.grabbed == hit::kOutside;
    if (!movesWhole) point = SnappedToTenths(point);
    RECT frame = state.frame;
    if (movesWhole) {
        if (cell == state.currentCell) return;
        // Cells need not be whole pixels wide: the frame keeps to where the cells are shown.
        ::OffsetRect(&frame, ColumnsToPixels(cell.column) - ColumnsToPixels(state.currentCell.column),
                     RowsToPixels(cell.row) - RowsToPixels(state.currentCell.row));
    } else if (!Resize(frame, point, point.x - state.last.x, point.y - state.last.y)) {
        return;
    }
    HideForMove();
    state.frame = frame;
    state.last = point;
    state.currentCell = cell;
    ShowAfterMove();
}

void RedrawDragFrame(HWND window, HDC context) {
    if (state.shown == FrameState::Shown && window == state.window) DrawFrame(context);
}

void ShiftDragFrame(bool beforeScroll) {
    if (beforeScroll) {
        if (IsFrameShownHere()) HideForMove();
        return;
    }
    if (state.shown != FrameState::Moving) return;
    const Cell origin = ScrollOrigin();
    const int dx = ColumnsToPixels(state.scrollOrigin.column) - ColumnsToPixels(origin.column);
    const int dy = RowsToPixels(state.scrollOrigin.row) - RowsToPixels(origin.row);
    ::OffsetRect(&state.frame, dx, dy);
    state.last = {state.last.x + dx, state.last.y + dy};
    state.start = {state.start.x + dx, state.start.y + dy};
    const Cell moved = origin - state.scrollOrigin;
    state.currentCell = state.currentCell - moved;
    state.startCell = state.startCell - moved;
    ShowAfterMove();
    state.scrollOrigin = origin;
}

}  // namespace runtime::display
