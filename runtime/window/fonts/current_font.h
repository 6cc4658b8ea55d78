// The font that was selected last. It serves all drawing and new controls.
#pragma once

#include <windows.h>

#include <string>

#include "common/gdi_handles.h"
#include "runtime/core/records/resources.h"

namespace runtime::display {

/// What a font is made from.
struct FontDesign {
    FontId id = 0;
    /// That of a character, in pixels of the design screen.
    SIZE cell{kDefaultCellWidth, kDefaultCellHeight};
    FontStyle style{};
    std::string face;
    /// A percentage, for printing.
    int widthAdjustment = 0;
};

struct PanelFont {
    FontDesign design;
    /// Owned by the window layer. Null when the system refused the font.
    HFONT handle = nullptr;
};

/// The default font while no other is selected.
const PanelFont& CurrentFont();

inline HFONT CurrentFontHandle() {
    return CurrentFont().handle;
}

/// The height of its cell on the real screen, or on the device that is being painted.
int CurrentFontHeight();

/// Keeps the current font selected into a context: on a device, one that is fitted to that.
class FontSelection {
public:
    explicit FontSelection(HDC context);

private:
    common::Selection selection_;
};

/// One of the fonts below `kPreviewFont`, without selecting it.
const PanelFont& StockFont(FontId id);

}  // namespace runtime::display
