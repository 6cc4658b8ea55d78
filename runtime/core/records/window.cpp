/*
 * Finds a window by searching the list for its id anew at each call, so a handle stays usable when
 * records before it move.
 */
#include "runtime/core/records/window.h"

namespace runtime {
namespace {

WindowId IdOf(Record record) {
    return common::Load<WindowId>(record.part(Part::Numbers), offsetof(WindowState, id));
}

}  // namespace

std::size_t Window::offset() const {
    const common::Bytes list = WindowList().bytes();
    std::size_t offset = 0;
    // An id that is not found leaves the offset at the end of the records, where recordAt answers
    // an empty record.
    for (Record record; (record = RecordAt(list, offset)) && IdOf(record) != id_;) {
        offset += record.bytes().size();
    }
    return offset;
}

Record Window::record() const {
    return id_ != 0 ? WindowList().recordAt(offset()) : Record();
}

Region WindowList() {
    const PoolObject list = WindowListRecord();
    return list ? Region(list, kListHeadSize, list.bytes().size() - kListHeadSize) : Region();
}

std::vector<Window> OpenWindows() {
    const Region list = WindowList();
    std::vector<Window> windows;
    for (const std::size_t offset : list.recordOffsets()) windows.emplace_back(IdOf(list.recordAt(offset)));
    return windows;
}

}  // namespace runtime
