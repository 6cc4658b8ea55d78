// What every picker of a property row does around its own work: the window at the row, its value area,
// the conversation, and what it leaves in the row.
#pragma once

#include <cstddef>
#include <string_view>

#include "editor/calls/blocks.h"
#include "editor/celledit/picker_window.h"
#include "editor/properties/object_blocks.h"

namespace editor {

/// The picker's panel open in its window at the row, until it is closed.
class PickerFrame {
public:
    PickerFrame(EventBlock& events, const Name& panel, ShownRow place);

    std::int16_t width() const { return width_; }
    std::int16_t cellWidth() const { return cellWidth_; }

    /// Gives a field of the picker a width up to `rightMargin` columns short of the window's right edge.
    void widenField(runtime::FieldId field, int rightMargin) const;
    /// Moves a field, such as a button, so that it ends `rightMargin` columns short of the window's right
    /// edge: the window is as wide as the properties window, which may be narrower than the panel.
    void alignRight(runtime::FieldId field, int rightMargin) const;
    /// How many columns a field of the picker takes.
    int fieldColumns(runtime::FieldId field) const;

    /// Displays the window and converses it from the field, at the occurrence.
    void converse(runtime::FieldId field, std::int16_t occurrence = 0);

    runtime::KeyCode key() const { return events_.record.key; }
    /// Whether the user changed a value of the picker.
    bool modified() const { return modified_; }
    std::int16_t endedOccurrence() const { return events_.record.ended.occurrence; }
    /// Where the runtime would go on: the row that the key moved to.
    std::int16_t nextOccurrence() const { return events_.record.next.occurrence; }

    /// Closes the window; the properties window, or the one the user went to, is current again.
    void close();

private:
    EventBlock& events_;
    Name panel_;
    std::int16_t width_ = 0;
    std::int16_t cellWidth_ = 1;
    bool open_ = true;
    bool modified_ = false;
};

/// The block of the object whose row is edited: the current field, static, group or repeat group.
ObjectBlock* CurrentObjectBlock();

/// After a picker has stored the row's text in the object: the row shows its beginning, is marked
/// stored and changed.
void MarkStoredText(EventBlock& events, std::size_t row, std::string_view text);

/// The row's value becomes the text, marked changed.
void SetChangedValue(EventBlock& events, std::size_t row, std::string_view text);

/// A picker's text that does not fit the object is refused, and the object keeps what it had.
void RefusePickedText();

}  // namespace editor
