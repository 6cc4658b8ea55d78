// The tables that a screen call exchanges with the program: the current field's value before and after,
// the repeat-group table, and the descriptions of the screen, the cursor and the field.
#pragma once

#include <cstdint>

#include "runtime/core/converse/converse_block.h"
#include "runtime/core/records/field.h"

namespace screenadapter {

inline constexpr std::size_t kScreenDescriptionLength = 161;
inline constexpr std::size_t kCursorDescriptionLength = 20;
inline constexpr std::size_t kFieldDescriptionLength = 70;
inline constexpr std::size_t kNameAreaLength = 6;

/// The most repeat groups that the table sets.
inline constexpr std::int16_t kHighestTableGroup = 20;

#pragma pack(push, 1)

/// One entry of the repeat-group table, parameter 25: ten words. Lengths are in bytes of the value area,
/// unless the panel keeps its table in rows.
struct RepeatTableEntry {
    static constexpr std::int16_t kRowsHeldCount = 1000;
    static constexpr char kHoldsCursor = 'x';

    std::int16_t firstShown;
    std::uint16_t unused0;
    std::int16_t mark;  // `kRowsHeldCount` in, the first row shown of the cursor's group out.
    char holdsCursor;
    std::uint8_t unused1;
    std::int16_t firstField;
    std::int16_t lastField;
    std::int16_t rowsShown;
    std::int16_t unused2;
    std::int16_t rowsHeld;
    std::int16_t rowLength;
};
static_assert(sizeof(RepeatTableEntry) == 20);

struct CursorDescription {
    std::int16_t endedField;
    std::int16_t endedTableIndex;
    std::int16_t row;
    std::int16_t column;
    std::int16_t width;  // In tenths of a cell.
    std::int16_t dataLength;
    std::int16_t editLetter;
    std::int16_t protectionLetter;
    std::int16_t unused;
    std::int16_t occurrence;
};
static_assert(sizeof(CursorDescription) == kCursorDescriptionLength);

#pragma pack(pop)

inline constexpr std::size_t kRepeatTableLength = kHighestTableGroup * sizeof(RepeatTableEntry);

/// Whether the panel keeps the repeat-group table in rows, in place of bytes.
bool CountsInRows(runtime::Panel panel);

/// Before the conversation: the first rows to show, and the rows held.
void TakeRepeatTable(runtime::Panel panel, common::Bytes table);
/// After it.
void FillRepeatTable(runtime::Panel panel, common::Bytes table, const runtime::ConverseRecord& record);

/// Parameter 23. The program's text becomes the field's value, unless it is empty.
void TakeCurrentValue(runtime::Field field, common::Bytes value);
void FillCurrentValue(runtime::Field field, common::Bytes value);

void FillScreenDescription(runtime::Panel panel, bool isSubstitute, common::Bytes target);
void FillCursorDescription(runtime::Field field, const runtime::ConverseRecord& record, common::Bytes target);
void FillFieldDescription(runtime::Field field, common::Bytes target);
/// The four bytes of the panel's properties that follow its name, at +2.
void FillNameArea(runtime::Panel panel, common::Bytes area);

/// The first field, in field order and before `start`, whose type letter is neither 0 nor 'o'. Nothing
/// when there is none.
runtime::Field FieldFromTypeLetters(runtime::Panel panel, common::ConstBytes types, runtime::Field start);

}  // namespace screenadapter
