// What lies at a place of the current panel.
#pragma once

#include "runtime/core/records/cell.h"
#include "runtime/core/records/groups.h"
#include "runtime/core/records/static_item.h"

namespace runtime {

/// With the mouse, its place within the cell counts too, and hidden fields are never hit.
enum class HitBy { Cursor, Mouse };

/// `cell` counts from the panel's origin.
bool CellInFieldRect(Field field, Cell cell, HitBy by);

/// These take a cell of the window, and answer nothing when nothing lies there.

/// The first field, or on a panel with overlaid icons the last.
Field FieldAtCell(Cell cell, HitBy by);
StaticItem StaticAtCell(Cell cell);

/// A group that Tab passes as a whole is one tab stop.
enum class GroupFilter { All, TabbedWithin, OneTabStop };

/// The last of the groups.
Group GroupAtCell(Cell cell, GroupFilter filter);
RepeatGroup RepeatGroupAtCell(Cell cell);

/// The field that the down or up key leads to from a cell counted from the panel's origin. Past the last
/// row the search wraps round, or if the panel forbids that answers the current field.
Field FieldBelow(Cell cell);
Field FieldAbove(Cell cell);

}  // namespace runtime
