/*
 * Finds the field to go to when the focus moves up or down by occurrence. The group's tab stops
 * are sorted by the occurrence that they show; the search goes through the shown occurrences
 * first, then shifts the group's top row by row and tests the edge occurrence again at each
 * position. A scroll that finds a field is displayed and noted in the bound record; one that finds
 * none puts the old top back.
 */
#include "runtime/core/repeat/adjacent_occurrence.h"

#include <map>

#include "runtime/core/converse/converse_block.h"
#include "runtime/core/repeat/occurrences.h"
#include "runtime/core/repeat/repeat_display.h"
#include "runtime/fields/table/tab_order.h"
#include "runtime/fields/validation/protection.h"

namespace runtime {
namespace {

/// The group's fields in tab order, by the occurrence that they show.
std::map<int, std::vector<Field>> TabStopsOf(RepeatGroup group) {
    std::map<int, std::vector<Field>> stops;
    for (int index = 1; index <= TabOrderLength(group.panel()); ++index) {
        const Field field = FieldAtTabIndex(group.panel(), index);
        if (TableOf(field) == group) stops[field.occurrence()].push_back(field);
    }
    return stops;
}

// The list comes by value because fields that cannot take the focus are struck off it, while the
// caller needs the full list again for the next top that it tries.
Field LandingField(std::vector<Field> stops, Field from, Direction direction, Landing landing) {
    std::erase_if(stops, [](Field field) { return !CanTakeFocus(field); });
    if (stops.empty()) return {};
    if (landing == Landing::Nearest && direction == Direction::Up) return stops.back();
    const auto same = std::ranges::find(stops, from.base(), &Field::base);
    return landing == Landing::SameMember && same != stops.end() ? *same : stops.front();
}

}  // namespace

Field MoveToAdjacentOccurrence(Field from, Direction direction, Landing landing) {
    const RepeatGroup group = RepeatGroupOf(from);
    auto stops = TabStopsOf(group);
    if (stops.empty()) return from;
    const int step = static_cast<int>(direction);
    const int edge = direction == Direction::Up ? stops.begin()->first : stops.rbegin()->first;

    // Multiplying by the step makes one test serve both directions: going up from 3 with edge 1,
    // occurrence 2 gives (1 - 2) * -1 = 1, occurrence 1 gives 0, and occurrence 0 gives -1, which
    // ends the loop.
    for (int occurrence = from.occurrence() + step; (edge - occurrence) * step >= 0; occurrence += step) {
        if (const Field target = LandingField(stops[occurrence], from, direction, landing)) return target;
    }

    // Whether a field can take the focus depends on the row that it shows.
    const RepeatLayout before = group.layout();
    for (int top = before.top + step; direction == Direction::Up ? top >= 0 : top <= before.highestTop();
         top += step) {
        group.layout().top = static_cast<std::int16_t>(top);
        if (const Field target = LandingField(stops[edge], from, direction, landing)) {
            SyncRepeatGroupDisplay(group);
            BoundRecord().nextTop = group.layout().top;
            return target;
        }
    }
    group.layout().top = before.top;
    return from;
}

}  // namespace runtime
