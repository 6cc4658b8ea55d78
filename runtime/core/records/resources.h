// The records of the program's own fonts and colours. They are also the blocks of their codes.
#pragma once

#include "runtime/core/records/letters.h"
#include "runtime/core/records/record.h"

namespace runtime {

enum class Pitch : char { Variable = 0, Fixed = 'f' };
enum class Weight : char { Normal = 0, Bold = 'b' };

enum class ColorKind : char { System = 0, GreyPattern = 'g', Table = 't', Rgb = 'r' };

#pragma pack(push, 1)

struct FontMetrics {
    FontId id;
    std::int16_t cellWidth;  // In pixels.
    std::int16_t cellHeight;
    std::uint32_t systemHandle;    // 0 until the font is first used.
    std::int16_t pointSize;        // In tenths of a point, as the font dialog chose it.
    std::int16_t widthAdjustment;  // A percentage, for printing.
};
static_assert(sizeof(FontMetrics) == 14);

struct FontStyle {
    Pitch pitch;
    Weight weight;
    std::uint8_t italic;
    std::uint8_t strikeout;
    std::uint8_t underline;
    /// Serves twice: as a flag when the font is made, and as the character set in the font dialog.
    std::uint8_t exactSizeOrCharset;
};
static_assert(sizeof(FontStyle) == 6);

struct ColorSpec {
    std::uint8_t slot;  // The display's cache; 0 until it is looked up.
    ColorKind kind;
    std::uint8_t systemColor;
    std::uint8_t tableIndex;
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
    std::uint8_t carried;

    bool isSameColorAs(const ColorSpec& other) const {
        return kind == other.kind && systemColor == other.systemColor && tableIndex == other.tableIndex &&
               red == other.red && green == other.green && blue == other.blue;
    }
};
static_assert(sizeof(ColorSpec) == 8);

struct ColorPair {
    ColorSpec foreground;
    ColorSpec background;
};

#pragma pack(pop)

/// The variable part is the face's name, filled up with blanks or zero bytes.
inline constexpr RecordShape kFontShape{HeaderSize(0), sizeof(FontMetrics), sizeof(FontStyle)};

/// The one number is the colour's, and the variable part its name.
inline constexpr RecordShape kColorShape{HeaderSize(0), kWordSize, sizeof(ColorPair)};

}  // namespace runtime
