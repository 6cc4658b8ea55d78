// The two packed forms of an argument: runs of equal bytes, and differences from a saved copy.
#pragma once

#include <optional>

#include "common/bytes.h"
#include "remotecall/wire/frame.h"

namespace remotecall {

/// The run-length records of `value`; nothing unless they are shorter than it.
std::optional<common::ByteBuffer> CompressArgument(common::ConstBytes value);

/// The records that turn `saved` into `value`, which has the same size; nothing if they are longer than it.
std::optional<common::ByteBuffer> CreateDeltaData(common::ConstBytes saved, common::ConstBytes value);

/// Both decoders fail on a record that is empty or reaches beyond `target`, and write only inside it.
[[nodiscard]] bool UncompressArgument(ByteSource& source, common::Bytes target);
[[nodiscard]] bool ApplyDeltaData(ByteSource& source, common::Bytes target);

}  // namespace remotecall
