#include "runtime/fields/values/value_store.h"

#include <utility>

#include "runtime/core/repeat/occurrences.h"
#include "runtime/core/store/value_mode.h"

namespace runtime {
namespace {

#pragma pack(push, 1)

/// The room for the value follows.
struct ValueEntry {
    std::uint16_t length;
    FieldId fieldId;  // Of the base field.
    std::int32_t occurrence;
    std::int16_t selectedItem;
    ColorNumber color;
    bool holdsValue;
    std::uint16_t valueLength;
};

#pragma pack(pop)

struct StoreState {
    bool hasLostValue = false;
} state;

/// What is wanted of an entry, as the bit that tells whether a field has any such.
constexpr FieldState kValue = FieldState::HasValueEntry;
constexpr FieldState kAttributes = FieldState::HasAttributeEntry;

/// Kept copies of the program's values, and images, belong to the rows on the screen. All else belongs to
/// the rows of the table.
int OccurrenceKey(Field field, FieldState kind) {
    if (field.is(ControlType::ListBox)) return 1;
    const bool mirrorsScreen = kind == kValue && (field.is(ControlType::Image) || AreValuesKept());
    return mirrorsScreen ? field.occurrence() : TableOccurrenceOf(field);
}

std::size_t StoreStart(Panel panel) {
    return RuntimeDataSize(panel.runtime().fieldStateCount);
}

common::Bytes EntryBytes(Panel panel, std::size_t offset) {
    return RecordAt(panel.runtimeRegion().bytes(), offset).bytes();
}

ValueEntry& EntryAt(Panel panel, std::size_t offset) {
    return OverlayOrBlank<ValueEntry>(EntryBytes(panel, offset));
}

/// Where the entry lies in the run-time data.
std::optional<std::size_t> Locate(Field field, FieldState kind) {
    const FieldId id = field.base().id();
    const int occurrence = OccurrenceKey(field, kind);
    const common::Bytes data = field.panel().runtimeRegion().bytes();
    std::size_t offset = StoreStart(field.panel());
    for (ValueEntry entry; (entry = common::Load<ValueEntry>(data, offset)).length != 0;
         offset += entry.length) {
        if (entry.fieldId == id && entry.occurrence == occurrence) return offset;
    }
    return std::nullopt;
}

/// The entries of a deleted field stay in the store, but its state byte no longer leads to them.
std::optional<std::size_t> Find(Field field, FieldState kind) {
    return field.base().state().has(kind) ? Locate(field, kind) : std::nullopt;
}

ValueEntry AttributesOf(Field field) {
    const std::optional<std::size_t> offset = Find(field, kAttributes);
    return offset ? EntryAt(field.panel(), *offset) : ValueEntry{};
}

/// Finds or makes the entry, with at least this room for a value.
std::optional<std::size_t> AddValueEntry(Field field, FieldState kind, std::size_t room) {
    if (!field) return std::nullopt;
    const Panel panel = field.panel();
    const std::size_t offset =
        Locate(field, kind).value_or(StoreStart(panel) + panel.runtime().valueEntryBytes);
    const std::size_t present = EntryBytes(panel, offset).size();
    const std::size_t length = std::max(present, RoundUpToEven(sizeof(ValueEntry) + room));
    if (length > present && !panel.runtimeRegion().insert(offset + present, length - present)) {
        state.hasLostValue = true;
        return std::nullopt;
    }
    panel.runtime().valueEntryBytes += length - present;
    auto& entry = common::Overlay<ValueEntry>(panel.runtimeRegion().bytes().subspan(offset));
    entry.length = length;
    entry.fieldId = field.base().id();
    entry.occurrence = OccurrenceKey(field, kind);
    field.base().state().set(kind);
    return offset;
}

bool KeepsSelectionInEntry(Field field) {
    return field.is(ControlType::ListBox) || TableOf(field);
}

}  // namespace

std::optional<std::string> FindValueEntry(Field field) {
    const std::optional<std::size_t> offset = Find(field, kValue);
    if (!offset) return std::nullopt;
    const common::Bytes bytes = EntryBytes(field.panel(), *offset);
    const auto entry = common::Load<ValueEntry>(bytes);
    if (!entry.holdsValue) return std::nullopt;
    return std::string(common::AsText(common::Slice(bytes, sizeof(ValueEntry), entry.valueLength)));
}

void SetValueEntry(Field field, std::string_view value) {
    const std::optional<std::size_t> offset = AddValueEntry(field, kValue, value.size());
    if (!offset) return;
    const common::Bytes bytes = EntryBytes(field.panel(), *offset);
    auto& entry = common::Overlay<ValueEntry>(bytes);
    entry.holdsValue = true;
    entry.valueLength = common::CopyClipped(bytes.subspan(sizeof(ValueEntry)), common::AsBytes(value));
}

ColorNumber KeptColorOf(Field field) {
    return AttributesOf(field).color;
}

void KeepColor(Field field, ColorNumber color) {
    if (color == KeptColorOf(field)) return;
    if (const auto offset = AddValueEntry(field, kAttributes, 0))
        EntryAt(field.panel(), *offset).color = color;
}

int GetFieldSelection(Field field) {
    if (KeepsSelectionInEntry(field)) return AttributesOf(field).selectedItem;
    return field.state().has(FieldState::Selected) ? 1 : 0;
}

void KeepSelection(Field field, int item) {
    if (item == GetFieldSelection(field)) return;
    if (!KeepsSelectionInEntry(field)) return field.state().set(FieldState::Selected, item != 0);
    if (const auto offset = AddValueEntry(field, kAttributes, 0)) {
        EntryAt(field.panel(), *offset).selectedItem = static_cast<std::int16_t>(item);
    }
}

bool TakeLostValueMark() {
    return std::exchange(state.hasLostValue, false);
}

}  // namespace runtime
