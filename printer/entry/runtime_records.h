// The blocks in which the printer asks its runtime for panels and their items, as any program of the
// runtime lays them out. Only what the printer reads or sets is named.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "common/padded_text.h"
#include "runtime/core/calls/parameter_block.h"
#include "runtime/core/records/panel_header.h"
#include "runtime/core/records/window.h"

namespace printer {

using runtime::Name;

/// A header's own length, then the lengths of the parts and texts of the block.
template <std::size_t Words>
using LengthHeader = std::array<std::uint16_t, Words>;

/// The letter that asks for a line drawn or a frame: of statics, groups, repeat groups and fields.
inline constexpr char kLineLetter = 'l';
inline constexpr char kFrame3D = '3';
/// Of the printer's own window: it has no system window.
inline constexpr char kNoSystemWindow = 'y';
/// The id of a group that is never framed.
inline constexpr std::int16_t kUnframedGroup = 999;

enum class ItemControl : char { Entry = 0, CheckBox = 'c', RadioButton = 'r', Image = 'i' };
enum class EditLetter : char { None = 0, Number = 'n', Date = 'd' };
enum class Alignment : char { Left = 0, Centre = 'c', Right = 'r' };
enum class Protection : char { Secure = 's' };

#pragma pack(push, 1)

struct WindowBlock {
    static constexpr LengthHeader<5> kHeader{10, 38, 34, 80, 80};

    std::int16_t returnCode;
    LengthHeader<5> header;
    std::uint8_t carried1[8];
    std::int16_t width;  // In cells.
    std::int16_t height;
    std::int16_t row;
    std::int16_t column;
    std::uint8_t carried2[22];
    std::uint8_t carried3[29];
    char show;
    std::uint8_t carried4[4];
    char title[80];
};
static_assert(sizeof(WindowBlock) == 2 + 10 + 38 + 34 + 80);

struct PanelHeaderBlock {
    static constexpr LengthHeader<11> kHeader{22, 40, 76, 172, 40, 40, 50, 40, 0, 1, 1};

    std::int16_t returnCode;
    LengthHeader<11> header;
    std::uint8_t carried1[34];
    std::int16_t cellWidth;  // In pixels of the screen.
    std::int16_t cellHeight;
    std::int16_t fontId;
    Name name;
    std::uint8_t carried2[23];
    char pixelMode;  // 'p': frames are not widened.
    std::uint8_t carried3[44];
    char texts[172];
};
static_assert(sizeof(PanelHeaderBlock) == 2 + 22 + 40 + 76 + 172);
inline constexpr char kPixelMode = 'p';

struct GroupBlock {
    static constexpr LengthHeader<4> kRestartHeader{8, 12, 48, 20};

    std::int16_t returnCode;
    LengthHeader<4> header;
    std::int16_t id;
    std::int16_t row;
    std::int16_t column;
    std::int16_t width;  // In tenths of a cell.
    std::int16_t height;
    std::uint8_t carried1[2];
    std::uint8_t carried2[46];
    char border;
    std::uint8_t carried3;
    char name[20];

    std::uint16_t& nameArea() { return header[3]; }
};
static_assert(sizeof(GroupBlock) == 2 + 8 + 12 + 48 + 20);

struct RepeatGroupBlock {
    static constexpr LengthHeader<5> kHeader{10, 44, 2, 104, 20};

    std::int16_t returnCode;
    LengthHeader<5> header;
    std::int16_t id;
    std::int16_t row;
    std::int16_t column;
    std::int16_t width;
    std::int16_t height;
    std::uint8_t carried1[34];
    char border;
    std::uint8_t carried2;
    std::uint8_t members[104];
};
static_assert(sizeof(RepeatGroupBlock) == 2 + 10 + 44 + 2 + 104);

struct StaticBlock {
    static constexpr LengthHeader<5> kRestartHeader{10, 12, 2, 80, 0};
    static constexpr std::size_t kTextLength = 80;

    std::int16_t returnCode;
    LengthHeader<5> header;  // The last word is the length of the text.
    std::int16_t id;
    std::int16_t row;
    std::int16_t column;
    std::int16_t width;
    std::int16_t height;
    std::int16_t fontId;
    std::uint8_t color;
    char type;
    char text[kTextLength];

    std::uint16_t& textArea() { return header[3]; }
    std::uint16_t& textLength() { return header[4]; }
    std::uint16_t textLength() const { return header[4]; }
};
static_assert(sizeof(StaticBlock) == 2 + 10 + 12 + 2 + 80);

struct FieldBlock {
    static constexpr std::size_t kTextArea = 2000;
    static constexpr LengthHeader<12> kRestartHeader{24, 44, 74, kTextArea, 0, 0, 0, 0, 0, 0, 0, 0};
    enum Text { Picture, Caption, Value };
    /// The header's word of the text area, which the lengths of the texts follow.
    static constexpr std::size_t kTextAreaWord = 3;

    std::int16_t returnCode;
    LengthHeader<12> header;  // Words 4 on are the lengths of the texts.
    std::uint8_t carried1[10];
    std::int16_t row;
    std::int16_t column;
    std::uint16_t valueOffset;  // In the caller's value area.
    std::uint8_t carried2[4];
    std::int16_t
        programNumber;   // The field's byte in the caller's colour and state areas, from 1; 0 for none.
    std::int16_t width;  // In tenths of a cell.
    std::int16_t height;
    std::uint8_t carried3[2];
    std::uint16_t valueLength;
    std::uint8_t carried4[10];
    std::int16_t repeatId;
    std::int16_t fontId;
    std::uint8_t carried5[30];
    EditLetter edit;
    Protection protection;
    std::uint8_t carried6[26];
    Alignment alignment;
    std::uint8_t carried7[9];
    char suppression;
    ItemControl control;
    std::uint8_t color;
    std::uint8_t carried8;
    char border;
    std::uint8_t carried9;
    char texts[kTextArea];

    /// For the next field: the whole text area offered again, and no texts in it.
    void offerTextArea() {
        std::copy(kRestartHeader.begin() + kTextAreaWord, kRestartHeader.end(),
                  header.begin() + kTextAreaWord);
    }
};
static_assert(sizeof(FieldBlock) == 2 + 24 + 44 + 74 + 2000);

struct FontBlock {
    static constexpr LengthHeader<4> kHeader{8, 10, 6, 30};
    static constexpr char kFixedPitch = 'f';
    static constexpr char kBold = 'b';

    std::int16_t returnCode;
    LengthHeader<4> header;
    std::int16_t id;
    std::int16_t width;  // In pixels of the screen.
    std::int16_t height;
    std::uint8_t carried1[4];
    char pitch;
    char weight;
    char italic;  // 'y' for each of these.
    char strikeout;
    char underline;
    std::uint8_t carried2;
    char face[30];
};
static_assert(sizeof(FontBlock) == 2 + 8 + 10 + 6 + 30);

struct Rgb {
    std::uint8_t red, green, blue;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

struct ColorBlock {
    static constexpr LengthHeader<4> kHeader{8, 2, 16, 30};

    std::int16_t returnCode;
    LengthHeader<4> header;
    std::int16_t number;
    std::uint8_t carried1[4];
    Rgb text;
    std::uint8_t carried2[5];
    Rgb background;
    std::uint8_t carried3[1];
    char name[30];
};
static_assert(sizeof(ColorBlock) == 2 + 8 + 2 + 16 + 30);
inline constexpr Rgb kNoBackground{255, 255, 255};

/// The block of `open-file`, with room for the name only.
struct FileBlock {
    static constexpr LengthHeader<5> kHeader{10, 0, 2, 80, 80};
    static constexpr char kWritable = 'w';

    std::int16_t returnCode;
    LengthHeader<5> header;
    char access;  // `kWritable`, or 0 for reading only.
    char locking;
    char name[80];
    char carried[80];
};
static_assert(sizeof(FileBlock) == 2 + 10 + 2 + 80 + 80);

/// The block of `get-window-def` and `set-window-def` for the preview's own windows, found by name.
struct PreviewWindowBlock {
    static constexpr std::size_t kTitleLength = 80;
    static constexpr LengthHeader<5> kHeader{10, sizeof(runtime::WindowState),
                                             sizeof(runtime::WindowDefinition), kTitleLength, kTitleLength};

    std::int16_t returnCode;
    LengthHeader<5> header;  // The last word is the length of the title.
    runtime::WindowState state;
    runtime::WindowDefinition definition;
    char title[kTitleLength];

    std::uint16_t& titleLength() { return header[4]; }
};
static_assert(offsetof(PreviewWindowBlock, definition) == 54);
static_assert(offsetof(PreviewWindowBlock, title) == 92);

/// The block of `get-panel-def` and `set-panel-def` with the whole header: its texts come back with their
/// lengths when the block gives none, so that the header can be written back as it was.
struct PanelSectionBlock {
    static constexpr std::size_t kTextArea = 2000;
    static constexpr LengthHeader<12> kHeader{24, sizeof(runtime::PanelGeometry),
                                              sizeof(runtime::PanelProperties), kTextArea};

    std::int16_t returnCode;
    LengthHeader<12> header;
    runtime::PanelGeometry geometry;
    runtime::PanelProperties properties;
    char texts[kTextArea];
};
static_assert(offsetof(PanelSectionBlock, properties) + offsetof(runtime::PanelProperties, options) == 132);

#pragma pack(pop)

}  // namespace printer
