#include "runtime/fields/table/tab_walk.h"

#include "runtime/core/seams/display/input.h"
#include "runtime/core/seams/editor_hooks.h"
#include "runtime/fields/table/tab_order.h"
#include "runtime/fields/validation/protection.h"

namespace runtime {
namespace {

using display::TabControlStop;

/// The tab index that follows `index`; nothing when the walk is to stop where it started.
std::optional<int> Step(Panel panel, int index, int step) {
    const int length = TabOrderLength(panel);
    const int beginning = step > 0 ? 1 : length;
    const int next = index + step;
    const bool pastTheEnd = next < 1 || next > length;

    const TabControlStop stop = display::CheckTabControlStop(pastTheEnd);
    if (stop != TabControlStop::None && hooks::IsEditorBuild()) return std::nullopt;
    if (!pastTheEnd) return stop == TabControlStop::RestartWalk ? beginning : next;
    if (stop == TabControlStop::FocusGoesToTabControl || panel.properties().cursorWrap == YesNo::No)
        return std::nullopt;
    return beginning;
}

Field Walk(Field from, int step) {
    const Panel panel = from.panel();
    const int start = std::max(GetTabIndex(from), 1);
    std::optional<int> index = start;
    for (int stepsLeft = TabOrderLength(panel); stepsLeft > 0 && (index = Step(panel, *index, step));
         --stepsLeft) {
        const Field field = FieldAtTabIndex(panel, *index);
        if (field && CanTakeFocus(field)) return field;
    }
    return FieldAtTabIndex(panel, start);
}

}  // namespace

Field NextTabField(Field from) {
    return Walk(from, 1);
}

Field PreviousTabField(Field from) {
    return Walk(from, -1);
}

}  // namespace runtime
