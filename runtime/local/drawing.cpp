#include "runtime/core/seams/display/drawing.h"

namespace runtime::display {

void AcquireWindowDC() {}
void ReleaseWindowDC() {}

bool IsPaintingOnDevice() {
    return false;
}

void EraseWindowBackground() {}
void FillWindowArea(PixelArea, ColorNumber) {}
void FillCellArea(CellArea, int, ColorNumber) {}
void InvalidateWindowArea(std::optional<PixelArea>) {}
void InvertCellRectangle(CellArea) {}
void PaintCellText(CellArea, std::string_view, const TextLook&) {}
void UnderlineMnemonic(int, int, std::string_view, std::size_t, ColorNumber) {}

int TextWidthInTenths(std::string_view, FontId) {
    return 0;
}

int MeasureTextTenths(std::string_view, FontId) {
    return 0;
}

void DrawVerticalLine(CellArea, ColorNumber, bool) {}
void DrawHorizontalLine(CellArea, ColorNumber, bool) {}
void DrawBoxCharacter(int, int, std::uint8_t, ColorNumber) {}
void DrawItemBorder(FramedItem, CellArea, BorderType, ColorNumber) {}
void EraseItemBorder(FramedItem, CellArea, BorderType) {}
void DrawCheckRadioOnDevice(Field, bool) {}
void DrawGroupTitle(int, int, std::string_view, BorderType) {}
void EraseGroupTitle(int, int, std::string_view, BorderType) {}
void DrawMessageLine(std::string_view, bool) {}

int CharIndexAtMouse(CellArea, std::string_view, Justify) {
    return 0;
}

bool PlaceFieldCaret(CellArea, CaretText, CursorShape) {
    return true;
}

void ForgetCaretPosition() {}

}  // namespace runtime::display
