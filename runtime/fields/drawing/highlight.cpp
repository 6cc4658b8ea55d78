#include "runtime/fields/drawing/highlight.h"

#include "runtime/core/repeat/occurrences.h"
#include "runtime/fields/drawing/field_display.h"

namespace runtime {
namespace {

/// Nothing when there is no mark, or its occurrence is not on the screen.
Field MarkedField(Panel panel) {
    const Highlight highlight = panel.runtime().highlight;
    if (highlight.color == 0) return {};
    return FieldShowingOccurrence(Field(panel, highlight.fieldId), highlight.tableOccurrence);
}

}  // namespace

void HighlightFieldText(Field field, display::TextMark mark) {
    const Panel panel = field.panel();
    const Field previous = MarkedField(panel);
    panel.runtime().highlight = {.fieldId = field.base().id(),
                                 .tableOccurrence = static_cast<std::int16_t>(TableOccurrenceOf(field)),
                                 .start = static_cast<std::int16_t>(mark.start),
                                 .length = static_cast<std::int16_t>(mark.length),
                                 .color = mark.color};
    DisplayFieldValue(previous);
    RedrawHighlight(panel);
}

void RedrawHighlight(Panel panel) {
    const Highlight highlight = panel.runtime().highlight;
    DisplayFieldValue(MarkedField(panel),
                      display::TextMark{highlight.start, highlight.length, highlight.color});
}

void RedrawHighlight(RepeatGroup group) {
    if (TableOf(MarkedField(group.panel())) == group) RedrawHighlight(group.panel());
}

void RedrawHighlight(Field field) {
    if (MarkedField(field.panel()) == field) RedrawHighlight(field.panel());
}

}  // namespace runtime
