// The display: fonts and colours. A font that is selected serves all drawing and new controls from then on.
#pragma once

#include "runtime/core/records/resources.h"

namespace runtime::display {

void SelectDefaultFont(Pitch pitch);

/// For the ids below `kPreviewFont`.
void SelectStockFont(FontId id);

/// Makes the record's system font first, if it has none yet.
void SelectRecordFont(Record font);

/// Deletes the record's system font, if it has one.
void DeleteFontObject(Record font);

/// Deletes the system fonts of the default fonts and of every record in the font list, if that is loaded.
void DeleteAllFontObjects();

/// Frees the colours made for the editor's preview colour, so that the next use asks the editor again.
void FreePreviewColorSlots();

/// Writes what a built-in colour looks like, as RGB. False for the editor's preview colour.
bool GetColorAsRgbSpecs(int number, ColorPair& colors);

}  // namespace runtime::display
