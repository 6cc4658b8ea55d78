/*
 * Adds, changes and deletes field records together with what depends on them: the index, the field
 * order, the tab order, the panel's counts and the screen. A definition is checked first, then
 * stored under a backup of the panel, so a step that runs out of room can simply answer false.
 * Only after a successful store are the screen and the tree told. Occurrence copies take the same
 * path but store no more than a head.
 */
#include "runtime/fields/table/field_table.h"

#include "runtime/core/items/definitions.h"
#include "runtime/fields/drawing/field_state.h"
#include "runtime/fields/table/field_index.h"
#include "runtime/fields/table/field_order.h"
#include "runtime/fields/table/field_refresh.h"
#include "runtime/fields/table/tab_order.h"

namespace runtime {
namespace {

using hooks::TreeChange;

bool IsCopy(const FieldHead& head) {
    return head.occurrence >= kFirstCopyOccurrence;
}

/// The head that the field will have. Where the definition is too short for it, the stored one stays.
FieldHead HeadAfterStoring(Field field, Record definition) {
    FieldHead head = field.head();
    const std::uint32_t control = head.controlHandle;
    // Copies only as far as the definition reaches, which is why the stored head was loaded first.
    common::CopyClipped(common::BytesOf(head), definition.part(Part::Numbers));
    // The definition may carry id 0, which asks for a new id.
    head.id = field.id();
    // A block from the program may hold an old handle; a displayed field keeps the one of its live
    // control.
    if (field.state().has(FieldState::Displayed) && field.record()) head.controlHandle = control;
    return head;
}

bool NamesUsableBase(Panel panel, const FieldHead& copy) {
    const Field base(panel, copy.baseId);
    // The base must exist and be no copy itself, so a copy leads to its real definition in one
    // step.
    return copy.baseId != copy.id && base && !base.isCopy();
}

[[nodiscard]] bool WriteOwnRecord(Field field, Record definition, const FieldHead& head) {
    const RecordCopy whole = WithLaterTextsOf(field.record(), definition);
    if (!GrowFieldRecord(field, ShapeToHoldTexts(whole.record(), kFieldShape))) return false;

    // Fetched after the growth, because a view taken earlier would still have the old length.
    const Record stored = field.record();
    CopyDefinition(stored, whole.record());
    // Written after the copy, so that the settled id and control handle stand and not those in the
    // definition.
    common::Overlay<FieldHead>(stored.part(Part::Numbers)) = head;
    if (field.is(ControlType::ListBox, ControlType::ComboBox) && field.layout().itemLength == 0) {
        field.layout().itemLength = 1;
    }
    return true;
}

/// Of an occurrence copy only the head is stored.
[[nodiscard]] bool WriteRecord(Field field, Record definition, const FieldHead& head) {
    if (!IsCopy(head)) return WriteOwnRecord(field, definition, head);
    field.head() = head;
    return true;
}

void CoverInValueArea(Field field) {
    const int end = std::min<int>(field.head().programOffset + field.layout().programLength, UINT16_MAX);
    PanelGeometry& geometry = field.panel().geometry();
    // The value area only grows here: offset 100 and length 20 raise a length of 90 to 120 but
    // leave 150 alone. The end is capped at 65535, the most that the 16-bit field holds.
    geometry.programLength = static_cast<std::uint16_t>(std::max<int>(geometry.programLength, end));
}

std::size_t PlaceOfRecord(Panel panel, const FieldHead& head) {
    return InsertionPoint<FieldHead>(panel.section(Section::Fields), PositionOf(head));
}

[[nodiscard]] bool AddField(Field field, Record definition, const FieldHead& head) {
    const RecordShape shape = IsCopy(head) ? kOccurrenceShape : kFieldShape;
    if (!InsertFieldRecord(field, PlaceOfRecord(field.panel(), head), shape)) return false;
    // The head has to be stored before the field order is searched, which compares positions. A
    // failure leaves the earlier steps in place for the caller to undo.
    if (!WriteRecord(field, definition, head) || !InsertFieldOrder(field)) return false;
    if (BelongsInTabOrder(field) && !AddToTabOrder(field, head.tabNumber)) return false;

    PanelGeometry& geometry = field.panel().geometry();
    ++geometry.fieldCount;
    ++geometry.programCount;
    geometry.startField = 0;
    CoverInValueArea(field);
    return true;
}

[[nodiscard]] bool UpdateTabOrder(Field field, Protection protectionBefore) {
    const int wanted = field.head().tabNumber;
    const int present = GetTabIndex(field);
    const bool wasDisplayOnly = protectionBefore == Protection::DisplayOnly;
    if (!BelongsInTabOrder(field)) {
        // A field that was display-only before is not taken out, as it was not entered.
        if (!wasDisplayOnly) RemoveFromTabOrder(field);
        return true;
    }
    // A tab number of 0 expresses no wish: with 3 wanted and 5 present the field moves, with 0 it
    // stays where it is.
    const bool moves = wanted != 0 && wanted != present;
    const bool joins = wasDisplayOnly && present == 0 && field.attributes().protection != Protection::Greyed;
    if (!moves && !joins) return true;
    RemoveFromTabOrder(field);
    return AddToTabOrder(field, wanted);
}

/// A field that moves down or right keeps its place among the records, and so its field number.
[[nodiscard]] bool UpdateField(Field field, Record definition, const FieldHead& head) {
    // Protection and position are read now, since writing the record overwrites them.
    const Protection protectionBefore = field.attributes().protection;
    const std::size_t place = PlaceOfRecord(field.panel(), head);
    // Both tests are needed: a field that goes from row 8 to row 6 with no record between them has
    // no earlier record to pass and stays put.
    const bool movesUp = PositionOf(head) < PositionOf(field.head()) && place < field.offset();

    if (!WriteRecord(field, definition, head)) return false;
    if (movesUp) {
        // `place` still holds after the write, because a growing record moves only what lies
        // behind it. The record moves first, as the new place in the field order is searched from
        // the record before it.
        MoveFieldRecordUp(field, place);
        RemoveFromFieldOrder(field);
        if (!InsertFieldOrder(field)) return false;
    }
    AssignFieldNumber(field);
    CoverInValueArea(field);
    return UpdateTabOrder(field, protectionBefore);
}

}  // namespace

Field FindFieldByName(Panel panel, const DataName& name) {
    // A name that begins with a blank or a zero byte counts as none, so unnamed fields do not
    // match each other. The cast keeps letters above 127 from comparing as negative.
    if (static_cast<std::uint8_t>(name.whole().front()) <= ' ') return {};
    for (const Field field : FieldsOf(panel)) {
        if (!field.isCopy() && field.attributes().name == name) return field;
    }
    return {};
}

std::vector<Field> AllFieldRecordsOf(Panel panel) {
    std::vector<Field> fields;
    // Goes by the index and so answers in order of id, without any record that the index does not
    // lead to.
    const std::size_t highestId = panel.section(Section::FieldIndex).words().size();
    for (std::size_t id = 1; id <= highestId; ++id) {
        const Field field(panel, static_cast<FieldId>(id));
        if (field.record()) fields.push_back(field);
    }
    return fields;
}

Result StoreFieldDefinition(Panel panel, Record definition) {
    const FieldId askedId = NumbersOf<FieldHead>(definition).id;
    if (askedId < 0 || !AcceptsItems(panel)) return Result::Failed;
    const Field field(panel, askedId != 0 ? askedId : LowestFreeFieldId(panel));
    const FieldHead head = HeadAfterStoring(field, definition);
    if (IsCopy(head) && !NamesUsableBase(panel, head)) return Result::Failed;

    const bool isNew = !field.record();
    // The look and the protection have to be taken before the store replaces them.
    const FieldLook before = LookOf(field);
    const bool wasHidden = field.attributes().protection == Protection::Hidden;
    // The checks above change nothing, so the backup is made only when a store is really tried.
    const ObjectBackup backup(panel.object());
    if (!(isNew ? AddField(field, definition, head) : UpdateField(field, definition, head))) {
        backup.restore();
        return Result::NoMemory;
    }
    if (wasHidden && field.attributes().protection != Protection::Hidden) RevealField(field);
    if (!isNew) ShowFieldChange(field, before);
    // A field stored in another panel leaves the current field as it was.
    if (panel == CurrentPanel()) SelectField(field.id());
    hooks::TreeFieldChanged(field, isNew ? TreeChange::Added : TreeChange::Changed);
    return Result::Ok;
}

bool AddOccurrenceCopy(Panel panel, const FieldHead& head) {
    FieldHead named = head;
    named.id = LowestFreeFieldId(panel);
    // The empty definition is not read for a copy, of which only the head is written. No backup is
    // made here, so a caller that gets false has to restore the panel.
    return AddField(Field(panel, named.id), Record(), named);
}

void DeleteField(Field field) {
    if (!field.record()) return;
    hooks::TreeFieldChanged(field, TreeChange::Deleted);
    // Erasing relies on the flags and the record, so it precedes the clearing of the state; the
    // record goes last, after the lists that are searched with the field.
    RedrawFieldArea(field);
    field.state() = {};
    RemoveFromTabOrder(field);
    RemoveFromFieldOrder(field);
    EraseFieldRecord(field);

    PanelGeometry& geometry = field.panel().geometry();
    --geometry.fieldCount;
    --geometry.programCount;
    SelectNoField();
}

}  // namespace runtime
