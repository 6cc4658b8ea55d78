#include "runtime/core/repeat/file_rows.h"

#include <list>

#include "runtime/core/items/repeat_groups.h"
#include "runtime/core/repeat/buffer_slots.h"
#include "runtime/core/repeat/line_reader.h"

namespace runtime {
namespace {

/// Until the end of its file is met, a group is taken to have this many rows, and more as it nears them.
constexpr int kFirstGuessOfRows = 999;
constexpr int kRowsAhead = 100;

struct HeldLines {
    RepeatGroup group;
    std::string fileName;
    LinePlace first;
    bool endWasMet = false;
    common::ByteBuffer rows;
};

struct FileRowsState {
    File file;
    std::string fileName;
    std::list<HeldLines> groups;
} state;

std::size_t RowLengthOf(RepeatGroup group) {
    return common::AsLength(group.layout().rowLength);
}

std::size_t SizeOfShownRows(RepeatGroup group) {
    return common::AsLength(group.layout().visibleRows) * RowLengthOf(group);
}

/// Null before the first use, and when the group has since lost its slot or been given another file.
HeldLines* LinesOf(RepeatGroup group) {
    const auto found = std::ranges::find(state.groups, group, &HeldLines::group);
    const bool isValid =
        found != state.groups.end() && BufferSlotOf(group) && found->fileName == RowFileNameOf(group);
    return isValid ? &*found : nullptr;
}

bool OpenRepeatRowFile(const std::string& name) {
    state.file.reset();
    state.file = LocateFile(name, {});
    state.fileName = name;
    return static_cast<bool>(state.file);
}

HeldLines* StartReading(RepeatGroup group, const std::string& fileName) {
    std::erase_if(state.groups,
                  [group](const HeldLines& lines) { return !lines.group || lines.group == group; });
    if (!OpenRepeatRowFile(fileName)) return nullptr;
    RepeatBufferSlot* const slot = TakeBufferSlot(group);
    if (!slot) return nullptr;

    slot->values = {};
    group.layout().rows = kFirstGuessOfRows;
    return &state.groups.emplace_back(HeldLines{group, fileName});
}

/// Another group may have taken the one open file meanwhile, and then this one's may have been changed.
bool ReopenIfClosed(HeldLines& lines) {
    if (state.file && state.fileName == lines.fileName) return true;
    lines.first = {};
    lines.rows.clear();
    return OpenRepeatRowFile(lines.fileName);
}

/// Rows that stay in view stay as the user has left them.
void KeepRowsStillShown(common::Bytes rows, int firstLine, const HeldLines& before) {
    const int moved = (firstLine - before.first.number) * static_cast<int>(RowLengthOf(before.group));
    common::CopyClipped(common::Slice(rows, common::AsLength(-moved)),
                        common::Slice(common::ConstBytes(before.rows), common::AsLength(moved)));
}

/// Answers the number of lines in the file, if it ends before all rows are filled.
std::optional<int> ReadRowsFrom(HeldLines& lines, int top) {
    LineReader reader(state.file, lines.first);
    reader.moveTo(top);
    const LinePlace first = reader.place();

    const std::size_t rowLength = RowLengthOf(lines.group);
    const int count = lines.group.layout().visibleRows;
    common::ByteBuffer rows(SizeOfShownRows(lines.group), ' ');
    int filled = 0;
    while (filled < count && reader.read(common::Bytes(rows).subspan(filled * rowLength, rowLength)))
        ++filled;

    KeepRowsStillShown(rows, first.number, lines);
    lines.first = first;
    lines.rows = std::move(rows);
    return filled < count ? std::optional(reader.place().number) : std::nullopt;
}

void ReadShownRows(HeldLines& lines) {
    RepeatLayout& layout = lines.group.layout();
    layout.top = std::max<int>(layout.top, 0);
    if (const auto lineCount = ReadRowsFrom(lines, layout.top)) {
        lines.endWasMet = true;
        layout.rows = std::min(*lineCount, INT16_MAX);
        layout.top = layout.highestTop();
        ReadRowsFrom(lines, layout.top);
    } else if (!lines.endWasMet && layout.rows - layout.top < std::max(kRowsAhead, 2 * layout.visibleRows)) {
        layout.rows =
            std::min(std::max<int>(layout.rows, layout.top + layout.visibleRows) + kRowsAhead, INT16_MAX);
    }
    RepeatBufferSlot& slot = *BufferSlotOf(lines.group);
    slot.firstRowHeld = layout.top;
    slot.rowsHeld = layout.visibleRows;
}

}  // namespace

void RedisplayRepeatGroup(RepeatGroup group) {
    const auto fileName = RowFileNameOf(group);
    if (!fileName || HoldsShownLines(group)) return;
    HeldLines* lines = LinesOf(group);
    if (!lines) lines = StartReading(group, *fileName);
    if (lines && ReopenIfClosed(*lines)) ReadShownRows(*lines);
}

bool HoldsShownLines(RepeatGroup group) {
    const HeldLines* const lines = LinesOf(group);
    return lines && lines->first.number == group.layout().top && lines->rows.size() == SizeOfShownRows(group);
}

common::Bytes HeldLinesOf(RepeatGroup group) {
    HeldLines* const lines = LinesOf(group);
    return lines ? common::Bytes(lines->rows) : common::Bytes();
}

void CloseRowFile() {
    state = {};
}

}  // namespace runtime
