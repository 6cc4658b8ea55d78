#pragma once

#include "runtime/core/records/region.h"

namespace runtime {

/// A record with bytes of its own, which stay where they are whatever happens to the pools.
class RecordCopy {
public:
    explicit RecordCopy(Record source) : bytes_(source.bytes().begin(), source.bytes().end()) {}

    /// Each part is cut, or filled up with zero bytes, to fit `shape`.
    RecordCopy(Record source, RecordShape shape) : bytes_(shape.recordLength()) {
        const Record copy = FormatRecord(bytes_, shape);
        copy.copyExtraWordsFrom(source);
        for (const Part part : {Part::Numbers, Part::Letters, Part::Variable})
            copy.copyPartFrom(source, part);
    }

    Record record() const { return Record(bytes_); }

private:
    mutable common::ByteBuffer bytes_;
};

}  // namespace runtime
