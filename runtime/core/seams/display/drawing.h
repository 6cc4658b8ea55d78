// The display: drawing in the current window. Positions count from the window's origin, not the panel's.
#pragma once

#include <optional>
#include <string_view>
#include <variant>

#include "runtime/core/records/groups.h"

namespace runtime::display {

struct CellArea {
    int row;
    int column;
    int width;   // In tenths of a cell.
    int height;  // Likewise; 0 is one line.
};

/// In the pixels that the window was designed in.
struct PixelArea {
    int top;
    int left;
    int width;
    int height;
};

/// Keeps the window's device context, and its caret hidden, from the outermost acquire to its release.
/// Each drawing operation does this itself; a caller holds it only to save time over many.
void AcquireWindowDC();
void ReleaseWindowDC();

class HeldWindowDC {
public:
    HeldWindowDC() { AcquireWindowDC(); }
    HeldWindowDC(const HeldWindowDC&) = delete;
    HeldWindowDC& operator=(const HeldWindowDC&) = delete;
    ~HeldWindowDC() { ReleaseWindowDC(); }
};

/// Whether a panel is being painted onto a caller's device context in place of its window.
bool IsPaintingOnDevice();

/// The window in which the form printer previews its pages. The default frame of its page group is left
/// off, as it is on paper.
inline constexpr char kPrintPreviewWindowName[] = "$$VMTPVW";

void EraseWindowBackground();
void FillWindowArea(PixelArea area, ColorNumber color);
void FillCellArea(CellArea area, int rowOffsetInTenths, ColorNumber color);

/// Has the area repainted from the panels; the whole window for nothing.
void InvalidateWindowArea(std::optional<PixelArea> area);

/// Inverts the area in the current window; a second call restores what was there.
void InvertCellRectangle(CellArea area);

enum class TextStyle { Plain, Aligned, MultiLine, PrinterEscape };

/// A stretch of a text that is drawn in a colour of its own.
struct TextMark {
    int start;
    int length;
    ColorNumber color;
};

struct TextLook {
    ColorNumber color = 0;
    TextStyle style = TextStyle::Plain;
    Justify justify = Justify::None;
    bool isStatic = false;
    /// That of a field, which decides the margins around its text.
    BorderType border = BorderType::None;
    /// With a mark, only that stretch is drawn, over the text that is there.
    std::optional<TextMark> mark;
};

/// Draws in the selected font.
void PaintCellText(CellArea area, std::string_view text, const TextLook& look);

/// Underlines one character of a text that is drawn at this cell.
void UnderlineMnemonic(int row, int column, std::string_view text, std::size_t index, ColorNumber color);

/// The width of a text in this font, in tenths of a column.
int TextWidthInTenths(std::string_view text, FontId font);
/// The width of a caption as it is drawn, its mnemonic mark taken away, in tenths of a column and one more.
/// The font may be -1, the default fixed-pitch one, or -2, the one under preview.
int MeasureTextTenths(std::string_view caption, FontId font);

void DrawVerticalLine(CellArea area, ColorNumber color, bool in3D);
void DrawHorizontalLine(CellArea area, ColorNumber color, bool in3D);
/// A corner or junction, by its character of code page 437.
void DrawBoxCharacter(int row, int column, std::uint8_t character, ColorNumber color);

/// What a border surrounds. Some follow a field's control, or take in a repeat group's scroll bar.
using FramedItem = std::variant<Field, Group, RepeatGroup>;

/// Fills the area too, unless `fill` is 0.
void DrawItemBorder(FramedItem item, CellArea area, BorderType style, ColorNumber fill);
void EraseItemBorder(FramedItem item, CellArea area, BorderType style);

/// A device has no controls, so the mark and the caption of a check box or radio button are drawn on it.
void DrawCheckRadioOnDevice(Field field, bool checked);

void DrawGroupTitle(int row, int column, std::string_view title, BorderType style);
void EraseGroupTitle(int row, int column, std::string_view title, BorderType style);

/// Shows a text in the current panel's message line or status bar.
void DrawMessageLine(std::string_view text, bool withSeparator);

/// The text that a field shows, from its left edge on.
struct CaretText {
    std::string_view text;
    /// How many characters lie before the caret.
    int position = 0;
    Justify justify = Justify::None;
};

/// Puts the caret into a field that is drawn at `area`. False, with nothing placed, when it would lie outside
/// the area.
bool PlaceFieldCaret(CellArea area, CaretText text, CursorShape shape);

/// The index of the character under the latest click, at most the text's length. In a justified text it is
/// the index behind that character.
int CharIndexAtMouse(CellArea area, std::string_view text, Justify justify);

/// No caret is shown until one is placed again.
void ForgetCaretPosition();

}  // namespace runtime::display
