// The program's own fonts.
#pragma once

#include "runtime/core/records/resources.h"

namespace runtime {

/// The record with this id, or nothing. The first use reads the list, which moves the windows' menus.
Record FindFont(FontId id);

/// Has the display draw with an item's font from now on. A font that is not defined is the default one.
void SelectItemFont(FontId id);

/// Deletes the system fonts and forgets the list, so that it is read again when next needed.
void ResetFontList();

/// A font record. An id of 0 is replaced by that of an equal font, or else by the lowest free one.
Result OnSetFontDef(ParameterBlock block);
Result OnGetFontDef(ParameterBlock block);
Result OnDeleteFont(ParameterBlock block);

Result OnSaveFonts(ParameterBlock block);

}  // namespace runtime
