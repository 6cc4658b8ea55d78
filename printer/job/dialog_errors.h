#pragma once

#include <cstdint>

namespace printer {

/// Shows what the common dialog's extended error code means; nothing for 0, the user's cancelling.
void ShowDialogError(std::uint32_t code);

}  // namespace printer
