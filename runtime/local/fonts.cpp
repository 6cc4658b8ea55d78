/*
 * Font selection and deletion do nothing here.
 */
#include "runtime/core/seams/display/fonts.h"

namespace runtime::display {

void SelectDefaultFont(Pitch) {}
void SelectStockFont(FontId) {}
void SelectRecordFont(Record) {}
void DeleteFontObject(Record) {}
void DeleteAllFontObjects() {}
void FreePreviewColorSlots() {}

// Answers true without writing the pair, so the caller's colours stay as they were.
bool GetColorAsRgbSpecs(int, ColorPair&) {
    return true;
}

}  // namespace runtime::display
