#pragma once

#include "panelcompiler/statement.h"
#include "runtime/core/records/panel_header.h"

namespace panelcompiler {

struct HeaderDraft {
    runtime::PanelGeometry geometry{};
    runtime::PanelProperties properties{};
    std::vector<std::string> texts = std::vector<std::string>(runtime::kPanelTextCount);

    std::string& text(runtime::PanelText which) { return texts[static_cast<std::size_t>(which)]; }

    /// Makes the key return to the program, unless it does already.
    void addControlKey(runtime::KeyCode key, bool cancels);
};

/// Reads a `panel` statement.
HeaderDraft ReadHeader(Statement& statement);

}  // namespace panelcompiler
