#pragma once

#include <vector>

#include "runtime/core/records/field_record.h"
#include "runtime/core/records/panel.h"

namespace runtime {

/// Names a field of a loaded panel, or nothing. It may be kept; what it answers is good until
/// something is resized. An occurrence copy whose base field is gone counts as nothing.
class Field {
public:
    Field() = default;
    Field(Panel panel, FieldId id) : panel_(panel), id_(id) {}

    explicit operator bool() const { return static_cast<bool>(baseRecord()); }
    friend bool operator==(Field, Field) = default;

    Panel panel() const { return panel_; }
    FieldId id() const { return id_; }

    /// The field's own record, which for an occurrence copy holds only its head.
    Record record() const;
    /// Where that starts in the panel's `Section::Fields`.
    std::size_t offset() const;
    FieldHead& head() const { return OverlayOrBlank<FieldHead>(record().part(Part::Numbers)); }
    common::Flags<FieldState>& state() const { return panel_.fieldState(id_); }

    bool isCopy() const { return head().occurrence >= kFirstCopyOccurrence; }
    /// Among the occurrences shown, counted from 1.
    int occurrence() const { return std::max<int>(head().occurrence, 1); }
    /// The field that a copy repeats; otherwise this one.
    Field base() const { return isCopy() ? Field(panel_, head().baseId) : *this; }

    /// These are the base field's. For the field's own position and offset use `head()`.
    Record baseRecord() const;
    FieldLayout& layout() const { return OverlayOrBlank<FieldLayout>(baseRecord().part(Part::Numbers)); }
    FieldAttributes& attributes() const {
        return OverlayOrBlank<FieldAttributes>(baseRecord().part(Part::Letters));
    }
    std::string_view text(FieldText text) const {
        return common::AsText(baseRecord().text(static_cast<std::size_t>(text)));
    }

    ControlType controlType() const { return attributes().controlType; }

    template <typename... Types>
    bool is(Types... types) const {
        const ControlType type = controlType();
        return ((type == types) || ...);
    }
    bool isEntry() const { return is(ControlType::Drawn, ControlType::Edit); }
    /// These stand for a key.
    bool isButton() const { return is(ControlType::PushButton, ControlType::Image); }
    bool isScrollBar() const { return is(ControlType::VerticalScrollBar, ControlType::HorizontalScrollBar); }
    /// Its input gives the keyboard focus to a control of its own: every kind but a drawn field and an
    /// image, and of images a custom control and a windowed one. The others leave it on the panel window.
    bool takesFocusOnControl() const {
        if (is(ControlType::Drawn)) return false;
        if (!is(ControlType::Image)) return true;
        return attributes().dataType == DataType::CustomControl || attributes().usage == Usage::WindowedImage;
    }

private:
    Panel panel_;
    FieldId id_ = 0;
};

/// The panel's fields and occurrence copies, in the order of their records: by row and column.
std::vector<Field> FieldsOf(Panel panel);

/// The first of those that passes the test, or nothing.
template <typename Test>
Field FindField(Panel panel, Test test) {
    const std::vector<Field> fields = FieldsOf(panel);
    const auto found = std::ranges::find_if(fields, test);
    return found != fields.end() ? *found : Field();
}

}  // namespace runtime
