// The code tables between ASCII and EBCDIC. Each is the inverse of the other, for all 256 values.
#pragma once

#include "common/bytes.h"

namespace sockmsg {

/// These translate in place.
void TranslateAscii2Ebcdic(common::Bytes bytes);
void TranslateEbcdic2Ascii(common::Bytes bytes);

}  // namespace sockmsg
