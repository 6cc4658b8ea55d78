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
/// How far inside the frame a press still grabs an edge. A rectangle's right and bottom lie one pixel beyond
/// what it covers, so the band there reaches a pixel further.
constexpr int kBand = 2;
constexpr int kFarBand = kBand + 1;
constexpr int kSmallestSide = 4;
/// How far the mouse must travel right or down, with the button held, before a selection frame opens.
constexpr int kSelectionThreshold = 5;

/// The heights in tenths of a pixel that items are given when their record has none.
constexpr int kLineTenthPixels = 160;
constexpr int kEditTenthPixels = 192;
constexpr int kButtonTenthPixels = 240;

struct Picked {
    int item = 0;
    std::int16_t groupId = 0;
    /// Where a static lies, since it has no id.
    Cell staticCell;
};

struct DragState {
    Tracking tracking = Tracking::Off;
    /// The window whose items can be picked.
    HWND armedWindow = nullptr;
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

    /// The button went down where no frame was shown: a selection frame may follow.
    bool pressed = false;
    POINT pressPoint{};
    /// The frame shown is a selection frame, over these cells of the panel.
    bool selecting = false;
    Cell selectionCell, selectionSize;
    std::optional<DroppedFrame> dropped;

    /// While keys drive the frame of an item: its place and size when shown, and where the keys took it.
    struct Keyed {
        RECT frame;
        int row, column, width, height;
        int startWidth, startHeight;
        /// The edge that the first Ctrl+arrow chose ('t', 'b', 'l' or 'r'), and how many tenths the top
        /// and the left edge have moved outwards.
        char edge;
        int topTenths, leftTenths;
        /// As stored: a height of 0 stays 0 unless the keys change it.
        int storedHeight;
    };
    std::optional<Keyed> keyed;

    /// While keys drive a selection frame: whether it has been dropped once, and how it changed since.
    struct KeyedSelection {
        bool dropped = false;
        bool moved = false;
        bool resized = false;
    };
    std::optional<KeyedSelection> keyedSelection;
} state;

/// How many pixels of the current window 16 rows and 8 columns take; never 0.
struct MeasurePixels {
    int per16Rows;
    int per8Columns;
};

MeasurePixels PixelsPerMeasure() {
    const WindowState& window = CurrentWindow().state();
    return {std::max<int>(window.pixelsPer16Rows, 1), std::max<int>(window.pixelsPer8Columns, 1)};
}

Cell ScrollOrigin() {
    const WindowState& window = CurrentWindow().state();
    return {window.firstShownRow, window.firstShownColumn};
}

/// Rounded up, as cells of the design that a point lies in.
Cell CellOfPoint(POINT point) {
    const auto [per16, per8] = PixelsPerMeasure();
    return {DivideRoundingUp(point.y * kRowsPerMeasure, per16),
            DivideRoundingUp(point.x * kColumnsPerMeasure, per8)};
}

/// The cell of the panel that a point lies in, as a click counts it.
Cell PanelCellOf(POINT point) {
    const auto [per16, per8] = PixelsPerMeasure();
    return Cell{point.y * kRowsPerMeasure / per16, point.x * kColumnsPerMeasure / per8} + ScrollOrigin();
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
    return DefaultHeightInTenths(item.attributes().type == StaticType::AlignedText ? kButtonTenthPixels
                                                                                   : kLineTenthPixels);
}

/// Nothing for the kinds whose frame gives their height.
std::optional<int> DefaultFieldHeight(Field field) {
    const BorderType border = field.attributes().border;
    if (field.is(ControlType::PushButton) || (field.isEntry() && border == BorderType::Default)) {
        return DefaultHeightInTenths(kButtonTenthPixels);
    }
    if (field.is(ControlType::Edit)) return DefaultHeightInTenths(kEditTenthPixels);
    if (field.is(ControlType::Drawn, ControlType::RadioButton, ControlType::CheckBox)) {
        return DefaultHeightInTenths(kLineTenthPixels);
    }
    return std::nullopt;
}

/// Of a field that is framed as a static.
int FieldHeight(Field field) {
    if (field.layout().height != 0) return field.layout().height;
    return DefaultFieldHeight(field).value_or(DefaultHeightInTenths(kLineTenthPixels));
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
    const bool left = point.x <= frame.left + kBand, right = point.x >= frame.right - kFarBand;
    const bool top = point.y <= frame.top + kBand, bottom = point.y >= frame.bottom - kFarBand;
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
        case hit::kTopLeft:
        case hit::kBottomRight: return kFallingDiagonalPointer;
        case hit::kTop:
        case hit::kBottom: return kUpDownPointer;
        case hit::kTopRight:
        case hit::kBottomLeft: return kRisingDiagonalPointer;
        case hit::kLeft:
        case hit::kRight: return kLeftRightPointer;
        default: return kArrowPointer;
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
    return HeightOf(state.frame) * kRowsPerMeasure * kTenths / PixelsPerMeasure().per16Rows;
}

Geometry DroppedGeometry() {
    ShowPointerShape(kArrowPointer);
    Geometry geometry = GeometryOf(state.picked);
    const auto [per16, per8] = PixelsPerMeasure();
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
    return geometry;
}

/// The picked item, dropped with this place and size.
DroppedFrame DroppedItem(const Geometry& geometry) {
    return {.item = state.picked.item,
            .groupId = state.picked.groupId,
            .staticRow = static_cast<std::int16_t>(state.picked.staticCell.row),
            .staticColumn = static_cast<std::int16_t>(state.picked.staticCell.column),
            .row = static_cast<std::int16_t>(geometry.row),
            .column = static_cast<std::int16_t>(geometry.column),
            .width = static_cast<std::int16_t>(geometry.width),
            .height = static_cast<std::int16_t>(geometry.height)};
}

/// The selection frame, dropped where it lies now.
DroppedFrame DroppedSelection(char how) {
    return {.hit = how,
            .row = static_cast<std::int16_t>(state.selectionCell.row),
            .column = static_cast<std::int16_t>(state.selectionCell.column),
            .width = static_cast<std::int16_t>(state.selectionSize.column),
            .height = static_cast<std::int16_t>(state.selectionSize.row)};
}

void ReportGeometry() {
    const Geometry geometry = DroppedGeometry();
    ConverseRecord& record = BoundRecord();
    record.endedRow = static_cast<std::int16_t>(geometry.row);
    record.endedColumn = static_cast<std::int16_t>(geometry.column);
    record.endedTop = static_cast<std::int16_t>(geometry.height);
    record.endedOffset = static_cast<std::int16_t>(geometry.width);
    state.dropped = DroppedItem(geometry);
}

bool IsArmedHere() {
    return state.armedWindow == CurrentWindowHandle();
}

void Pick() {
    state.picked = HasConverseBinding() && IsArmedHere() ? ItemAtMouse() : Picked();
    state.selecting = false;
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

bool IsFrameShownHere();

/// Where a selection frame lies when the button is let go: it keeps being shown, and can be dragged.
void DropSelection() {
    if (!IsFrameShownHere()) {
        state.selecting = false;
        state.tracking = Tracking::Armed;
        return;
    }
    const char grabbed = state.grabbed;
    if (grabbed == hit::kBottomRight) {
        const Cell corner = PanelCellOf(state.last);
        state.selectionSize = {std::max(corner.row - state.selectionCell.row + 1, 1),
                               std::max(corner.column - state.selectionCell.column + 1, 1)};
    } else if (state.grabbed == hit::kInside) {
        state.selectionCell = state.selectionCell + (state.currentCell - state.startCell);
    }
    state.grabbed = hit::kNothing;
    state.dropped =
        DroppedSelection(grabbed == hit::kInside ? DroppedFrame::kMovedWhole : DroppedFrame::kDrawn);
}

void Drop() {
    if (state.selecting) return DropSelection();
    // On a design surface a press beside the frame only takes it away, and stays a click.
    if (kBuildTraits.selectsByDragging && state.picked.item != 0 && !IsFrameShownHere()) {
        state.tracking = Tracking::Armed;
        return;
    }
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
    const auto [per16, per8] = PixelsPerMeasure();
    const int tenthsX = (point.x - state.last.x) * kColumnsPerMeasure * kTenths / per8;
    const int tenthsY = (point.y - state.last.y) * kRowsPerMeasure * kTenths / per16;
    return {state.last.x + tenthsX * per8 / (kColumnsPerMeasure * kTenths),
            state.last.y + tenthsY * per16 / (kRowsPerMeasure * kTenths)};
}

bool Within(int value, int low, int high) {
    return value >= low && value <= high;
}

/// The edges that a drag of the part grabbed moves.
struct MovedEdges {
    bool top = false, bottom = false, left = false, right = false;
};

MovedEdges EdgesOf(char grabbed) {
    switch (grabbed) {
        case hit::kTopLeft: return {.top = true, .left = true};
        case hit::kTop: return {.top = true};
        case hit::kTopRight: return {.top = true, .right = true};
        case hit::kRight: return {.right = true};
        case hit::kBottomRight: return {.bottom = true, .right = true};
        case hit::kBottom: return {.bottom = true};
        case hit::kBottomLeft: return {.bottom = true, .left = true};
        case hit::kLeft: return {.left = true};
        default: return {};
    }
}

/// Applies a drag of the grabbed part to the rectangle; false when it would leave it too small. An edge
/// follows only a pointer that stays alongside it, and the bottom right corner one below the top.
bool Resize(RECT& frame, POINT point, int dx, int dy) {
    const MovedEdges edges = EdgesOf(state.grabbed);
    const bool vertical = edges.top || edges.bottom, horizontal = edges.left || edges.right;
    if (!vertical && !horizontal) return false;
    RECT moved = frame;
    if (edges.top) moved.top += dy;
    if (edges.bottom) moved.bottom += dy;
    if (edges.left) moved.left += dx;
    if (edges.right) moved.right += dx;
    if ((vertical && HeightOf(moved) <= kSmallestSide) || (horizontal && WidthOf(moved) <= kSmallestSide))
        return false;
    if (!horizontal && !Within(point.x, frame.left + kBand, frame.right - kFarBand)) return false;
    if (!vertical && !Within(point.y, frame.top + kBand, frame.bottom - kFarBand)) return false;
    if (state.grabbed == hit::kBottomRight && point.y <= frame.top + kSmallestSide) return false;
    frame = moved;
    return true;
}

void NotePressForSelection(POINT point) {
    state.pressed = kBuildTraits.selectsByDragging && state.tracking != Tracking::Off && IsArmedHere() &&
                    Mouse().isHeld();
    state.pressPoint = point;
}

/// A selection of one cell of the panel, in the current window, in hand in place of any item.
void BeginSelection(Cell cell) {
    state.picked = {};
    state.selecting = true;
    state.tracking = Tracking::Picked;
    state.window = CurrentWindowHandle();
    state.scrollOrigin = ScrollOrigin();
    state.selectionCell = cell;
    state.selectionSize = {1, 1};
}

/// Opens a selection frame once the mouse has travelled far enough right or down from the press.
void OpenSelectionIfDragged(POINT point) {
    if (!state.pressed || !IsArmedHere()) return;
    if (point.x - state.pressPoint.x < kSelectionThreshold &&
        point.y - state.pressPoint.y < kSelectionThreshold)
        return;
    state.pressed = false;
    BeginSelection(PanelCellOf(state.pressPoint));
    state.frame = {state.pressPoint.x - kBand, state.pressPoint.y - kBand, point.x + kBand, point.y + kBand};
    state.start = state.last = point;
    state.startCell = state.currentCell = CellOfPoint(point);
    state.baseHeight = 0;
    state.grabbed = hit::kBottomRight;
    ShowAfterMove();
}

/// Within the window's client area; only a right or bottom edge may be dragged past its left or top.
POINT KeptInWindow(POINT point) {
    const RECT client = ClientRectOf(CurrentWindowHandle());
    if (point.x < 0 && state.grabbed != hit::kRight) point.x = 0;
    if (point.x >= client.right) point.x = client.right - 1;
    if (point.y < 0 && state.grabbed != hit::kBottom) point.y = 0;
    if (point.y >= client.bottom) point.y = client.bottom - 1;
    return point;
}

/// The shape that tells which part of the frame a press would grab.
void ShowPointerFor(POINT point) {
    const char under = HitTest(point);
    if (under == state.pointer) return;
    state.pointer = under;
    ShowPointerShape(PointerShapeFor(under));
}

}  // namespace

void TrackItemDrag(bool on) {
    if (!kBuildTraits.dragsItems) return;
    state.pressed = false;
    if (!on) {
        state.tracking = Tracking::Off;
        return;
    }
    // A frame picked in this window stays in hand.
    if (state.tracking == Tracking::Picked && state.armedWindow == CurrentWindowHandle()) return;
    state.tracking = Tracking::Armed;
    state.armedWindow = CurrentWindowHandle();
}

std::optional<DroppedFrame> TakeDroppedFrame() {
    return std::exchange(state.dropped, std::nullopt);
}

bool ShowItemFrame(const DroppedFrame& item) {
    if (!kBuildTraits.dragsItems || state.tracking == Tracking::Off || !IsArmedHere()) return false;
    HideDragFrame();
    state.picked = {item.item, item.groupId, Cell{item.staticRow, item.staticColumn}};
    state.tracking = Tracking::Picked;
    ToggleFrame();
    const Geometry geometry = GeometryOf(state.picked);
    state.keyed = DragState::Keyed{.frame = state.frame,
                                   .row = geometry.row,
                                   .column = geometry.column,
                                   .width = geometry.width,
                                   .height = BaseHeightOf(state.picked),
                                   .startWidth = geometry.width,
                                   .startHeight = BaseHeightOf(state.picked),
                                   .edge = hit::kNothing,
                                   .topTenths = 0,
                                   .leftTenths = 0,
                                   .storedHeight = geometry.height};
    return true;
}

/// Around the cells that the selection covers, in the window as it is scrolled now.
RECT SelectionFrame() {
    const Cell origin = ScrollOrigin();
    const Cell first = state.selectionCell - origin, past = first + state.selectionSize;
    return {ColumnsToPixels(first.column) - kBand, RowsToPixels(first.row) - kBand,
            ColumnsToPixels(past.column) + kBand, RowsToPixels(past.row) + kBand};
}

bool KeyMoveSelection(KeyCode key) {
    DragState::KeyedSelection& keyed = *state.keyedSelection;
    Cell& cell = state.selectionCell;
    Cell& size = state.selectionSize;
    switch (key) {
        case key::kUp: --cell.row, keyed.moved = true; break;
        case key::kDown: ++cell.row, keyed.moved = true; break;
        case key::kLeft: --cell.column, keyed.moved = true; break;
        case key::kRight: ++cell.column, keyed.moved = true; break;
        case key::kControlUp: size.row = std::max(size.row - 1, 1), keyed.resized = true; break;
        case key::kControlDown: ++size.row, keyed.resized = true; break;
        case key::kControlLeft: size.column = std::max(size.column - 1, 1), keyed.resized = true; break;
        case key::kControlRight: ++size.column, keyed.resized = true; break;
        default: return false;
    }
    cell = {std::max(cell.row, 0), std::max(cell.column, 0)};
    HideForMove();
    state.frame = SelectionFrame();
    ShowAfterMove();
    return true;
}

/// The edge that a Ctrl+arrow moves when none is chosen yet.
char EdgeOfKey(KeyCode key) {
    switch (key) {
        case key::kControlUp: return hit::kTop;
        case key::kControlDown: return hit::kBottom;
        case key::kControlLeft: return hit::kLeft;
        default: return hit::kRight;
    }
}

/// Moves the chosen edge a tenth outwards (+1) or inwards (-1); nothing that would leave no size.
void MoveKeyedEdge(DragState::Keyed& keyed, int outwards) {
    switch (keyed.edge) {
        case hit::kTop:
            if (keyed.height + keyed.topTenths + outwards >= 1) keyed.topTenths += outwards;
            return;
        case hit::kLeft:
            if (keyed.width + keyed.leftTenths + outwards >= 1) keyed.leftTenths += outwards;
            return;
        case hit::kBottom:
            if (keyed.height + keyed.topTenths + outwards >= 1) keyed.height += outwards;
            return;
        default:
            if (keyed.width + keyed.leftTenths + outwards >= 1) keyed.width += outwards;
            return;
    }
}

bool KeyMoveItemFrame(KeyCode key) {
    if (state.keyedSelection && state.selecting && IsFrameShownHere()) return KeyMoveSelection(key);
    if (!state.keyed || !IsFrameShownHere()) return false;
    DragState::Keyed& keyed = *state.keyed;
    const bool upOrDown = key == key::kControlUp || key == key::kControlDown;
    const bool leftOrRight = key == key::kControlLeft || key == key::kControlRight;
    if ((upOrDown || leftOrRight) && keyed.edge == hit::kNothing) keyed.edge = EdgeOfKey(key);
    const bool vertical = keyed.edge == hit::kTop || keyed.edge == hit::kBottom;
    // Across the chosen edge's axis a Ctrl+arrow does nothing.
    if ((upOrDown && !vertical) || (leftOrRight && vertical)) return true;
    const bool towardsTopOrLeft = key == key::kControlUp || key == key::kControlLeft;
    const bool edgeIsTopOrLeft = keyed.edge == hit::kTop || keyed.edge == hit::kLeft;
    switch (key) {
        case key::kUp: --keyed.row; break;
        case key::kDown: ++keyed.row; break;
        case key::kLeft: --keyed.column; break;
        case key::kRight: ++keyed.column; break;
        case key::kControlUp:
        case key::kControlDown:
        case key::kControlLeft:
        case key::kControlRight: MoveKeyedEdge(keyed, towardsTopOrLeft == edgeIsTopOrLeft ? 1 : -1); break;
        default: return false;
    }
    const Geometry start = GeometryOf(state.picked);
    RECT frame = keyed.frame;
    ::OffsetRect(&frame, ColumnsToPixels(keyed.column - start.column), RowsToPixels(keyed.row - start.row));
    frame.top -= TenthRowsToPixels(keyed.topTenths);
    frame.left -= TenthColumnsToPixels(keyed.leftTenths);
    frame.right += TenthColumnsToPixels(keyed.width - keyed.startWidth);
    frame.bottom += TenthRowsToPixels(keyed.height - keyed.startHeight);
    HideForMove();
    state.frame = frame;
    ShowAfterMove();
    return true;
}

bool OpenKeyedSelection(int row, int column) {
    if (!kBuildTraits.selectsByDragging || state.tracking == Tracking::Off || !IsArmedHere()) return false;
    HideDragFrame();
    BeginSelection({std::max(row, 0), std::max(column, 0)});
    state.keyedSelection = DragState::KeyedSelection{};
    state.frame = SelectionFrame();
    ShowAfterMove();
    return true;
}

bool DropKeyedFrame() {
    if (state.keyedSelection && state.selecting && IsFrameShownHere()) {
        DragState::KeyedSelection& keyed = *state.keyedSelection;
        const bool movedWhole = keyed.dropped && keyed.moved && !keyed.resized;
        keyed = {.dropped = true};
        state.dropped = DroppedSelection(movedWhole ? DroppedFrame::kMovedWhole : DroppedFrame::kDrawn);
        return true;
    }
    if (!state.keyed || !IsFrameShownHere()) return false;
    const DragState::Keyed keyed = *state.keyed;
    const int height = keyed.height == keyed.startHeight ? keyed.storedHeight : keyed.height;
    state.keyed.reset();
    EraseFrame();
    state.tracking = Tracking::Armed;
    // A top or left edge moved by whole cells moves the item; tenths make it larger.
    state.dropped = DroppedItem({.row = keyed.row - keyed.topTenths / kTenths,
                                 .column = keyed.column - keyed.leftTenths / kTenths,
                                 .width = keyed.width + keyed.leftTenths,
                                 .height = height + keyed.topTenths});
    return true;
}

void HideDragFrame() {
    if (state.shown == FrameState::Shown && state.window != nullptr && ::IsWindow(state.window)) {
        const common::WindowDC context = common::BorrowDC(state.window);
        DrawFrame(context.get());
    }
    state.shown = FrameState::Hidden;
    state.selecting = false;
    state.keyed.reset();
    state.keyedSelection.reset();
    state.grabbed = hit::kNothing;
    if (state.tracking == Tracking::Picked) state.tracking = Tracking::Armed;
}

void NoteItemDragRelease(bool doubleClick) {
    if (state.tracking == Tracking::Off) return;
    if (doubleClick) return Pick();
    if (state.tracking == Tracking::Picked) return Drop();
    state.tracking = Tracking::Armed;
}

void BeginFrameDrag(POINT point) {
    if (!IsFrameShownHere()) return NotePressForSelection(point);
    state.keyedSelection.reset();
    // The mouse takes over from the keys, from the place that the item has.
    if (state.keyed) {
        HideForMove();
        state.frame = state.keyed->frame;
        ShowAfterMove();
        state.keyed.reset();
    }
    if (!Mouse().isHeld()) return EraseFrame();
    state.scrollOrigin = ScrollOrigin();
    state.baseHeight = BaseHeightOf(state.picked);
    state.start = state.last = point;
    state.startCell = state.currentCell = CellOfPoint(point);
    const char under = HitTest(point);
    // A selection frame moves as a whole wherever it is grabbed, and a press beside it begins anew.
    const bool whole = state.picked.item == 0 && (!state.selecting || under != hit::kOutside);
    state.grabbed = whole ? hit::kInside : under;
    if (state.grabbed == hit::kOutside) {
        EraseFrame();
        state.grabbed = hit::kNothing;
        if (state.selecting) NotePressForSelection(point);
    }
}

void TrackFrameDrag(POINT point, bool buttonDown) {
    if (!IsFrameShownHere()) {
        if (!buttonDown) state.pressed = false;
        return OpenSelectionIfDragged(point);
    }
    if (!Mouse().isHeld()) {
        EraseFrame();
        ShowPointerShape(kArrowPointer);
        return;
    }
    point = KeptInWindow(point);
    if (state.grabbed == hit::kNothing && state.picked.item != 0) ShowPointerFor(point);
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
