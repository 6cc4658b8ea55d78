// Where an item of a panel lies in the current window.
#pragma once

#include "runtime/core/seams/display/drawing.h"

namespace runtime {

/// In pixels: the height of an item whose own is 0. Some kinds get the taller one.
inline constexpr int kLineHeight = 16;
inline constexpr int kTallLineHeight = 24;

/// For any layout that has a row, a column, a width and a height.
display::CellArea AreaInWindow(Panel panel, const auto& layout) {
    const PanelGeometry& origin = panel.geometry();
    return {origin.row + layout.row, origin.column + layout.column, layout.width, layout.height};
}

inline display::CellArea AreaInWindow(Field field) {
    const display::CellArea own{field.head().row, field.head().column, field.layout().width,
                                field.layout().height};
    return AreaInWindow(field.panel(), own);
}

/// A height in pixels as tenths of the current window's cells.
int HeightInTenths(int pixels);

/// An area without a height of its own is about `lineHeight` pixels high.
display::PixelArea AreaInPixels(display::CellArea area, int lineHeight);

/// A field's data type or a static's type, with or without the mark `kBeingErased`.
template <typename Type>
Type WithErasedMark(Type type, bool marked) {
    const auto plain = static_cast<std::uint8_t>(static_cast<std::uint8_t>(type) & ~kBeingErased);
    return static_cast<Type>(marked ? plain | kBeingErased : plain);
}

template <typename Type>
bool IsBeingErased(Type type) {
    return type == WithErasedMark(type, true);
}

}  // namespace runtime
