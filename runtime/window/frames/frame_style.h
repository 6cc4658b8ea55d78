// What a window's record says about its frame and its place.
#pragma once

#include <windows.h>

#include "runtime/core/records/window.h"

namespace runtime::display {

inline constexpr DWORD kCaptionFrame = WS_CAPTION | WS_SYSMENU;

/// `WS_OVERLAPPEDWINDOW`, `kCaptionFrame`, `WS_BORDER` or 0.
DWORD WindowFrameStyle(Window window);

/// The extended style bits that go with that frame.
DWORD WindowEdgeStyle(Window window);

/// Whether it gets scroll bars when its panel is larger than it.
bool MayHaveScrollBars(Window window);

bool IsSplitterPane(Window window);

/// The top left corner that the record asks for, in pixels of the real screen.
POINT CornerOf(Window window);

/// Writes a corner in such pixels into the record.
void StoreCorner(Window window, POINT corner);

}  // namespace runtime::display
