// What a program that sets or reads a property of the designed panel meets while the editor's windows are
// open: a change goes through the property list when the list shows that object, so that the list, the
// object text line and the editor's copy of the object never go stale; a change of the panel's header
// values is made to its own ones, whatever the list shows, and a read of them gives those, not the working
// ones that lay it out in the work window.
#pragma once

#include "runtime/core/seams/editor_hooks.h"

namespace editor {

/// Asked before `set-property` changes anything.
runtime::hooks::PropertyVerdict ProgramSetsProperty(runtime::ParameterBlock block);

/// After the runtime has set a property of the object that the list shows: it is fetched and listed again.
void AfterProgramSetProperty();

/// The designed panel's header with its own values, in place of `stored`, until `ReleaseDesignedHeader`.
runtime::Record DesignedHeaderFor(runtime::Record stored);
void ReleaseDesignedHeader();

}  // namespace editor
