/*
 * Walks a chain by the length word that begins each record; a length of 0 gives an empty record,
 * which ends the walk.
 */
#include "runtime/core/records/record_chain.h"

namespace runtime {

Record RecordAt(common::Bytes chain, std::size_t offset) {
    return Record(common::Slice(chain, offset, common::Load<std::uint16_t>(chain, offset)));
}

std::vector<std::size_t> RecordOffsets(common::Bytes chain) {
    std::vector<std::size_t> offsets;
    for (std::size_t offset = 0; const Record record = RecordAt(chain, offset);) {
        offsets.push_back(offset);
        offset += record.bytes().size();
    }
    return offsets;
}

}  // namespace runtime
