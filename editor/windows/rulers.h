// The rulers that the form edition of the editor shows along the top and the left of the work window, in
// inches of 96 pixels, so that a form is laid out as it will be printed.
#pragma once

#include "editor/calls/blocks.h"

namespace editor {

/// Whether the editor designs printed forms: it runs under the form printer's prefix.
bool ShowsRulers();

/// Where the work window begins in its owner: clear of the rulers when they are shown.
struct WorkWindowCorner {
    std::int16_t row;
    std::int16_t column;
};
WorkWindowCorner WorkWindowCornerInOwner();

/// Opens the two rulers beside the work window, in the owner window that holds it, so that they scroll
/// along with it; each shows a panel of its own name.
void ShowRulers(runtime::WindowId owner);

}  // namespace editor
