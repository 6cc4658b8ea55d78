/*
 * Measures how much text a stored repeat group takes, so that the editor can tell when a block
 * holds it only in part, and words the messages for groups that do not fit. The check by id
 * fetches the group afresh into a far larger block, has its texts measured and compares the result
 * with the caller's room. The check by block ends in that same fetch.
 */
#include "editor/objects/object_blocks.h"

#include <algorithm>
#include <limits>

#include "editor/calls/runtime_calls.h"
#include "editor/dialogs/message_box.h"
#include "editor/properties/object_blocks.h"
#include "editor/windows/editor_windows.h"

namespace editor {
namespace {

using runtime::kWordSize;

/// The most room for texts that a get call can be asked to fill: its length word is read signed.
constexpr std::size_t kMostFetchedTexts = std::numeric_limits<std::int16_t>::max();

}  // namespace

void TellGroupHeldInPart(std::string_view title) {
    EditorMessageBox("The group has more members or a longer title than the editor can change", title,
                     {.icon = BoxIcon::Exclamation});
}

std::size_t RepeatTextsLength(std::span<const std::uint8_t> texts, std::size_t membersLength) {
    const std::size_t members = membersLength / kWordSize;
    const std::span<const std::uint8_t> behind = common::Slice(texts, membersLength);
    // A file reference and the first counts would lie in the same bytes, so the mark has to be
    // tested before these are read as tables.
    const auto reference = common::Load<runtime::RepeatFileReference>(behind);
    if (behind.size() >= sizeof reference && reference.mark == runtime::RepeatFileReference::kMark)
        return membersLength + sizeof reference + common::AsLength(reference.nameLength);
    const std::size_t heads = 2 * members * kWordSize;
    if (members == 0) return membersLength;
    if (behind.size() < heads) {
        const bool nothingBehind = std::ranges::all_of(behind, [](std::uint8_t byte) { return byte == 0; });
        return nothingBehind ? membersLength : texts.size() + 1;
    }
    std::size_t values = 0;
    for (std::size_t member = 0; member < members; ++member) {
        const auto count = common::AsLength(common::Load<std::int16_t>(behind, member * kWordSize));
        // The counts of all members come before the lengths: with 3 members, member 1 has its
        // count at byte 2 and its length at byte 8.
        const auto each =
            common::AsLength(common::Load<std::int16_t>(behind, (members + member) * kWordSize));
        values += count * each;
    }
    // Two members with counts 3 and 1 and lengths 5 and 4 take 4 + 8 + 19 = 31 bytes; with both
    // counts 0 the result is 4.
    return values > 0 ? membersLength + heads + values : membersLength;
}

bool HoldsWholeRepeatGroup(std::int16_t id, std::size_t room) {
    ObjectBlock whole(1, sizeof(runtime::RepeatLayout), sizeof(runtime::RepeatAttributes), kMostFetchedTexts);
    whole.prepareToFetch();
    whole.numbersAs<runtime::RepeatLayout>().id = id;
    SelectWorkWindow();
    if (runtime::CallFunctionQuiet(FunctionCode::GetRepeatGroupDef, whole.data()) != Result::Ok) return false;
    const runtime::Record record = whole.record();
    const std::span<const std::uint8_t> texts =
        common::Slice(record.bytes(), record.offsetOf(runtime::Part::Variable), kMostFetchedTexts);
    return RepeatTextsLength(texts, record.extraWord(runtime::kMemberListText)) <= room;
}

bool HoldsWholeRepeatGroup(const ObjectBlock& block) {
    // The lengths in the header are compared first, which spares the second fetch when they
    // already exceed the room.
    return block.holdsAllTexts() &&
           HoldsWholeRepeatGroup(block.numbersAs<runtime::RepeatLayout>().id, block.textRoom());
}

void TellRepeatHeldInPart(std::string_view title) {
    EditorMessageBox("The repeat group has more members or first values than the editor can change", title,
                     {.icon = BoxIcon::Exclamation});
}

}  // namespace editor
