// What the scripted display shows: the texts that were drawn, and a model of each control. A test reads
// them, and changes a control as the user would.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "runtime/core/seams/display/controls.h"
#include "runtime/core/seams/display/drawing.h"

namespace support {

/// What was last drawn at a cell.
struct DrawnItem {
    std::string text;
    runtime::display::TextLook look;
    /// The mark that was drawn over the text since.
    std::optional<runtime::display::TextMark> mark;
    std::optional<std::size_t> underlined;
    runtime::BorderType border = runtime::BorderType::None;
    int bordersDrawn = 0;
};

/// In the current window, from its origin.
const DrawnItem& DrawnAt(int row, int column);

/// These name a field of the current panel.
const DrawnItem& DrawnFor(runtime::FieldId id);
/// The text that was drawn for the field, or else that of its control, without trailing blanks.
std::string ShownText(runtime::FieldId id);

struct Screen {
    std::string messageLine;
    /// The text before the caret; nothing while there is no caret.
    std::optional<std::string> beforeCaret;
    runtime::CursorShape caretShape = runtime::CursorShape::Default;
    int invalidations = 0;
    std::optional<runtime::display::PixelArea> lastInvalidated;
    runtime::display::CellArea lastFilled{};
    /// 0 for the panel's window.
    runtime::FieldId focus = 0;
    std::vector<std::string> unloadedImages;
};

Screen& TheScreen();

struct Control {
    /// An entry's or a combo box's text, a button's caption, or the name of an image.
    std::string text;
    bool changedByUser = false;
    runtime::display::TextSelection textSelection{};
    runtime::display::ControlState state = runtime::display::ControlState::Normal;
    /// Of an image: pressed.
    bool checked = false;
    bool isDefaultButton = false;
    int position = 0;

    /// Never sorted. Those of a list of files or directories are for the test to supply.
    std::vector<std::string> items;
    /// From 0.
    std::set<std::size_t> selectedItems;
    std::vector<std::string> listedPaths;

    void type(std::string_view typed) {
        text = typed;
        changedByUser = true;
    }
};

/// A blank one for a field that has none yet.
Control& ControlOf(runtime::FieldId id);

}  // namespace support
