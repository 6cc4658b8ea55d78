#include "screenadapter/screen_tables.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "common/padded_text.h"
#include "runtime/core/base/code_page.h"
#include "runtime/core/base/number_text.h"
#include "runtime/core/items/definitions.h"
#include "runtime/core/records/current.h"
#include "runtime/core/records/groups.h"
#include "runtime/core/repeat/occurrences.h"
#include "runtime/core/repeat/row_buffers.h"
#include "runtime/fields/drawing/field_display.h"
#include "runtime/fields/values/field_values.h"
#include "runtime/fields/values/value_store.h"
#include "screenadapter/debug_log.h"
#include "screenadapter/property_changes.h"
#include "screenadapter/runtime_requests.h"

namespace screenadapter {
namespace {

using runtime::Field;
using runtime::Panel;
using runtime::PanelOption;
using runtime::PropertyObject;
using runtime::RepeatGroup;

/// Offsets in a repeat group's numbers.
constexpr std::size_t kRowsOffset = offsetof(runtime::RepeatLayout, rows);
constexpr std::size_t kTopOffset = offsetof(runtime::RepeatLayout, top);

constexpr char kSubstituteMark = 'm';
constexpr char kDescriptionKind = 'p';
constexpr char kOutOnlyType = 'o';

/// The words of the panel's key table that the screen description holds, in its order.
constexpr std::array<std::size_t, 16> kKeyTableOrder{9, 4, 6, 5, 7, 2, 0, 1, 3, 11, 8, 10, 14, 15, 16, 17};
constexpr std::size_t kKeyListWords = 20;

#pragma pack(push, 1)

struct ScreenDescription {
    char kind;
    std::uint8_t unused1;
    std::int16_t top;
    std::int16_t bottom;
    std::int16_t left;
    std::int16_t right;
    char blank;
    std::uint8_t focusColor;
    std::uint8_t cursorShape;
    std::uint8_t cursorSkip;
    std::uint8_t cursorMovement;
    char no;
    std::uint8_t formatNumerics;
    std::uint8_t cursorWrap;
    std::uint8_t initializeNumerics;
    char yes;
    std::int16_t keyTable[16];
    std::uint8_t zeros[14];
    std::int16_t keyList[kKeyListWords];
    std::uint8_t unused2[54];
    char substitute;
};
static_assert(sizeof(ScreenDescription) == kScreenDescriptionLength);
static_assert(offsetof(ScreenDescription, keyTable) == 20 && offsetof(ScreenDescription, keyList) == 66);

struct FieldDescription {
    std::uint8_t attributes[30];
    std::uint8_t unused[38];
    std::int16_t messageNumber;
};
static_assert(sizeof(FieldDescription) == kFieldDescriptionLength);

/// Parameter 45.
struct NameArea {
    std::uint8_t unused[2];
    char menuLetters[4];  // The first of the panel's menu name.
};
static_assert(sizeof(NameArea) == kNameAreaLength);

#pragma pack(pop)

std::vector<RepeatGroup> GroupsOf(Panel panel) {
    return RepeatGroup::allOf(panel);
}

/// A row length of 0 counts no rows.
int RowsOf(std::int64_t bytes, int rowLength) {
    return rowLength > 0 ? static_cast<int>(bytes / rowLength) : 0;
}

template <common::Packed Item>
void Put(common::Bytes target, const Item& item) {
    common::CopyClipped(target, common::BytesOf(item));
}

bool IsMissingRow(RepeatGroup group) {
    return runtime::RowsOutsideBuffer(group);
}

}  // namespace

bool CountsInRows(Panel panel) {
    return panel.properties().options.has(PanelOption::OldScrollingPanel);
}

void TakeRepeatTable(Panel panel, common::Bytes table) {
    const bool inRows = CountsInRows(panel);
    std::size_t place = 0;
    for (const RepeatGroup group : GroupsOf(panel)) {
        if (!common::Holds(table, place, sizeof(RepeatTableEntry))) break;
        const auto entry = common::Load<RepeatTableEntry>(table, place);
        place += sizeof(RepeatTableEntry);
        if (group.id() > kHighestTableGroup) continue;

        const int rowLength = group.layout().rowLength;
        const int firstShown = inRows ? entry.firstShown : RowsOf(entry.firstShown, rowLength);
        // No row lies before the first.
        if ((inRows || rowLength > 0) && firstShown >= 0 && firstShown != group.layout().top) {
            SetNumbers(PropertyObject::RepeatGroupRecord, kTopOffset, {static_cast<std::int16_t>(firstShown)},
                       group.id());
            if (IsMissingRow(group)) {
                const runtime::Field current = runtime::CurrentField();
                if (runtime::SelectField(group.memberIds()[0]))
                    std::ignore = RequestWindowStep(WindowStep::RedisplayRepeatGroup);
                if (current) std::ignore = runtime::SelectField(current.id());
            }
        }
        // The mark lets a table in rows still give the rows held.
        const bool givesRowsHeld = !inRows || entry.mark == RepeatTableEntry::kRowsHeldCount;
        const int rowsHeld = inRows ? entry.rowsHeld : RowsOf(entry.rowsHeld, rowLength);
        if (givesRowsHeld && rowsHeld != 0) {
            SetNumbers(PropertyObject::RepeatGroupRecord, kRowsOffset, {static_cast<std::int16_t>(rowsHeld)},
                       group.id());
        }
    }
}

void FillRepeatTable(Panel panel, common::Bytes table, const runtime::ConverseRecord& record) {
    const bool inRows = CountsInRows(panel);
    const RepeatGroup cursorGroup = runtime::RepeatGroupOf(Field(panel, record.ended.id));
    std::size_t place = 0;
    for (const RepeatGroup group : GroupsOf(panel)) {
        if (!common::Holds(table, place, sizeof(RepeatTableEntry))) break;
        auto entry = common::Load<RepeatTableEntry>(table, place);
        const runtime::RepeatLayout& layout = group.layout();
        const bool countsHeld = entry.mark == RepeatTableEntry::kRowsHeldCount;
        entry.firstShown = static_cast<std::int16_t>(inRows ? layout.top : layout.top * layout.rowLength);
        if (!inRows) {
            entry.mark = static_cast<std::int16_t>(layout.rowLength * record.endedTop);
            entry.holdsCursor = group == cursorGroup ? RepeatTableEntry::kHoldsCursor : '\0';
            const Field first(panel, group.memberIds()[0]);
            entry.firstField = first.head().fieldNumber;
            entry.lastField =
                static_cast<std::int16_t>(layout.memberCount * layout.visibleRows + entry.firstField - 1);
            entry.rowsShown = layout.visibleRows;
        }
        if (!inRows || countsHeld) entry.rowLength = layout.rowLength;
        common::Store(table, place, entry);
        place += sizeof(RepeatTableEntry);
    }
}

void TakeCurrentValue(Field field, common::Bytes value) {
    const common::Bytes inArea = runtime::FieldValueAddress(field);
    const std::size_t length = common::AsLength(field.layout().programLength);
    const common::Bytes given = common::Slice(value, 0, length);
    if (!inArea.empty()) {
        if (!given.empty() && given.front() != 0) common::CopyClipped(inArea, given);
    } else if (!given.empty() && given.front() != 0) {
        runtime::SetValueEntry(field, runtime::OemToAnsiText(common::AsText(given)));
    } else if (const std::optional<std::string> kept = runtime::FindValueEntry(field);
               kept && !kept->empty()) {
        common::CopyClipped(value, common::AsBytes(runtime::AnsiToOemText(*kept)));
    } else {
        const bool numeric = field.attributes().dataType == runtime::DataType::Numeric ||
                             field.attributes().dataType == runtime::DataType::Date;
        // The field's or the panel's letters may keep an empty number blank.
        const bool zeros = numeric && !runtime::FormatOf(field).emptyStaysBlank;
        std::ranges::fill(given, zeros ? '0' : ' ');
    }
    runtime::DisplayFieldValue(field);
}

void FillCurrentValue(Field field, common::Bytes value) {
    const common::Bytes inArea = runtime::FieldValueAddress(field);
    const common::Bytes target = common::Slice(value, 0, common::AsLength(field.layout().programLength));
    if (!inArea.empty()) {
        common::CopyClipped(target, inArea);
    } else if (const std::optional<std::string> kept = runtime::FindValueEntry(field)) {
        std::ranges::fill(target, ' ');
        common::CopyClipped(target, common::AsBytes(runtime::AnsiToOemText(*kept)));
    }
}

void FillScreenDescription(Panel panel, bool isSubstitute, common::Bytes target) {
    const runtime::PanelGeometry& geometry = panel.geometry();
    const runtime::PanelProperties& properties = panel.properties();
    const auto byte = [](auto letter) { return static_cast<std::uint8_t>(letter); };
    ScreenDescription description{};
    description.kind = kDescriptionKind;
    description.top = geometry.row;
    description.bottom = static_cast<std::int16_t>(geometry.row + geometry.height - 1);
    description.left = geometry.column;
    description.right = static_cast<std::int16_t>(geometry.column + geometry.width - 1);
    description.blank = ' ';
    description.focusColor = byte(properties.focusColor);
    description.cursorShape = byte(properties.cursorShape);
    description.cursorSkip = byte(properties.cursorSkip);
    description.cursorMovement = byte(properties.cursorMovement);
    description.no = static_cast<char>(runtime::YesNo::No);
    description.formatNumerics = byte(properties.formatNumerics);
    description.cursorWrap = byte(properties.cursorWrap);
    description.initializeNumerics = byte(properties.initializeNumerics);
    description.yes = static_cast<char>(runtime::YesNo::Yes);
    const runtime::WordList keys(panel.text(runtime::PanelText::CursorKeys));
    for (std::size_t place = 0; place < kKeyTableOrder.size(); ++place) {
        if (kKeyTableOrder[place] < keys.size()) description.keyTable[place] = keys[kKeyTableOrder[place]];
    }
    // The list of keys that return follows the key table; a negated key there returns without the input.
    const runtime::WordList returning(panel.text(runtime::PanelText::ControlKeys));
    for (std::size_t place = 0; place < kKeyListWords && place < returning.size(); ++place) {
        description.keyList[place] = static_cast<std::int16_t>(std::abs(returning[place]));
    }
    description.substitute = isSubstitute ? kSubstituteMark : '\0';
    Put(target, description);
}

void FillCursorDescription(Field field, const runtime::ConverseRecord& record, common::Bytes target) {
    CursorDescription description{.endedField = record.ended.fieldNumber,
                                  .endedTableIndex = record.ended.tabNumber};
    if (field) {
        const runtime::PanelGeometry& geometry = field.panel().geometry();
        description.row = static_cast<std::int16_t>(geometry.row + field.head().row);
        description.column = static_cast<std::int16_t>(geometry.column + field.head().column);
        description.width = field.layout().width;
        description.dataLength = field.layout().programLength;
        description.editLetter = static_cast<std::int16_t>(field.attributes().dataType);
        description.protectionLetter = static_cast<std::uint8_t>(field.attributes().protection);
        description.occurrence = field.head().occurrence;
    }
    Put(target, description);
}

void FillFieldDescription(Field field, common::Bytes target) {
    FieldDescription description{};
    std::copy_n(common::BytesOf(field.attributes()).begin(), sizeof description.attributes,
                description.attributes);
    description.messageNumber = runtime::ParseNumber(field.text(runtime::FieldText::Message));
    LogLine("msg_def=" + runtime::FormatNumber(description.messageNumber, 5));
    Put(target, description);
}

void FillNameArea(Panel panel, common::Bytes area) {
    const std::size_t letters = offsetof(NameArea, menuLetters);
    common::CopyClipped(common::Slice(area, letters, sizeof NameArea::menuLetters),
                        common::AsBytes(panel.properties().menuName.whole()));
}

Field FieldFromTypeLetters(Panel panel, common::ConstBytes types, Field start) {
    for (const Field field : runtime::FieldsOf(panel)) {
        if (start && field.head().fieldNumber >= start.head().fieldNumber) break;
        const int number = field.layout().programNumber;
        if (field.isCopy() || number < 1 || !common::Holds(types, number - 1, 1)) continue;
        const std::uint8_t letter = types[number - 1];
        if (letter != 0 && letter != kOutOnlyType) return field;
    }
    return {};
}

}  // namespace screenadapter
