#include "runtime/fields/table/program_layout.h"

#include "runtime/core/records/groups.h"

namespace runtime {
namespace {

/// Fields that take their places together.
struct Run {
    /// Both are nothing for a field on its own.
    RepeatGroup table;
    Group group;
    std::vector<Field> fields;

    bool isAlone() const { return !table && !group; }
    bool hasFixed(ProgramData what) const {
        return isAlone() && fields[0].attributes().programData.has(what);
    }
    int furtherRows() const { return table ? table.layout().rows * table.layout().columns - 1 : 0; }
};

bool StandsApart(Field field) {
    return field.attributes().programData.has(ProgramData::OldGroupOrScrollBar);
}

Run RunStartedBy(Field field) {
    if (StandsApart(field)) return {.fields{field}};
    // A repeat group's scroll bars bear its id, but are no part of its rows.
    const RepeatGroup table = RepeatGroupOf(field);
    if (table.memberIds().placeOf(field.id()) != 0) return {.table = table, .fields{field}};
    return {.group = GroupOf(field) ? GroupOf(field) : Group(), .fields{field}};
}

std::vector<Run> RunsOf(Panel panel) {
    std::vector<Run> runs;
    for (const Field field : FieldsOf(panel)) {
        if (field.isCopy()) continue;
        const Run own = RunStartedBy(field);
        const auto begun = std::ranges::find_if(
            runs, [&](const Run& run) { return run.table == own.table && run.group == own.group; });
        if (own.isAlone() || begun == runs.end()) {
            runs.push_back(own);
        } else {
            begun->fields.push_back(field);
        }
    }
    return runs;
}

bool IsOneChoice(Group group) {
    const GroupSelectType type = group.attributes().selectType;
    return type == GroupSelectType::AutoSelect || type == GroupSelectType::SingleSelect;
}

/// These two answer where the run ends.
int PlaceValues(const Run& run, int start) {
    if (run.hasFixed(ProgramData::FixedOffset)) start = run.fields[0].head().programOffset;
    int end = start;
    for (const Field field : run.fields) {
        if (field.layout().programLength <= 0) continue;
        const int offset = IsOneChoice(run.group) ? start : end;
        field.head().programOffset = offset;
        end = std::max(end, offset + field.layout().programLength);
    }
    if (!run.table) return end == start ? 0 : end;

    // Members may have grown since the group was defined.
    RepeatLayout& table = run.table.layout();
    table.rowLength = std::max<int>(table.rowLength, end - start);
    return end + run.furtherRows() * table.rowLength;
}

int PlaceNumbers(const Run& run, int start) {
    if (run.hasFixed(ProgramData::FixedNumber)) start = run.fields[0].layout().programNumber;
    for (const Field field : run.fields) {
        field.layout().programNumber = field.isScrollBar() && StandsApart(field) ? 0 : start++;
    }
    return start + run.furtherRows() * run.table.layout().memberCount;
}

/// A fixed place may lie before the places already given, and then takes nothing back.
int PlaceRuns(Panel panel, int start, int (*place)(const Run&, int)) {
    for (const Run& run : RunsOf(panel)) start = std::max(start, place(run, start));
    return start;
}

}  // namespace

void AssignProgramOffsets(Panel panel, int start) {
    panel.geometry().programLength = PlaceRuns(panel, start, PlaceValues);
    for (const Field field : FieldsOf(panel)) {
        if (!field.isCopy() || field.layout().programLength <= 0) continue;
        const int rowLength = RepeatGroupOf(field).layout().rowLength;
        field.head().programOffset = field.base().head().programOffset + (field.occurrence() - 1) * rowLength;
    }
}

void AssignProgramNumbers(Panel panel, int start) {
    panel.geometry().programCount = PlaceRuns(panel, start, PlaceNumbers) - 1;
}

}  // namespace runtime
