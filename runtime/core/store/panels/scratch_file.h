// Where definitions go when the pools have no room for a copy of a panel. The file holds one block for
// each such panel, and exists only while there is one.
#pragma once

#include <optional>

#include "runtime/core/records/panel.h"

namespace runtime {

/// Moves the definition out, leaving the head and the run-time data. False, with nothing changed, when it
/// cannot be written.
[[nodiscard]] bool SwapOutPanelBody(Panel panel);

/// Brings the definition back, if it is out. False, with nothing lost, when there is no room for it.
[[nodiscard]] bool RestorePanelBody(Panel panel);

/// A copy of the definition, whether it is in or out. Nothing when the file cannot be read.
std::optional<common::ByteBuffer> ReadPanelBody(Panel panel);

/// Forgets the definitions of panels that no longer exist.
void TidyScratchFile();

}  // namespace runtime
