#pragma once

#include "common/bytes.h"

namespace sockmsg {

/// Sends `message` to the point's host: as a record where end of record was agreed, else as it is.
/// False when there is no connection, no memory, or the send fails.
[[nodiscard]] bool SendHostMessage(common::ConstBytes message);

}  // namespace sockmsg
