// The colour editor: the list of the colours that panels may use, a user colour defined or redefined with a
// name and a foreground and a background (each a system colour, a palette colour or an RGB colour), shown
// on a sample as it is edited, previewed and deleted. The property sheet's colour picker calls these.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "common/padded_text.h"
#include "editor/calls/blocks.h"
#include "runtime/core/records/resources.h"

namespace editor {

#pragma pack(push, 1)

/// "$colrpan": the colour's name and the texts of its two parts (fields 1 to 3).
struct ColourDialogValues {
    std::array<char, 30> name;
    std::array<char, 20> foreground;
    std::array<char, 20> background;
    std::array<char, 130> unused;
};
static_assert(sizeof(ColourDialogValues) == 200);

/// "$rgbcolr": the shares of red, green and blue in percent.
struct RgbDialogValues {
    std::array<char, 3> red;
    std::array<char, 3> green;
    std::array<char, 3> blue;
};
static_assert(sizeof(RgbDialogValues) == 9);

/// A colour record, as the colour codes exchange it: its number, its two parts and its name.
struct ColourRecordBlock {
    static constexpr std::size_t kNameRoom = 30;

    std::int16_t returnCode = 0;
    std::uint16_t lengths[4]{sizeof lengths, sizeof number, sizeof colours, 0};
    std::int16_t number = 0;
    runtime::ColorPair colours{};
    std::array<char, kNameRoom> name{};
    std::array<char, 2> unused{};

    /// Stores the name, padded with blanks, and states its length.
    void setName(std::string_view text) {
        common::CopyPadded(name, text);
        lengths[kTextsLengthWord] = static_cast<std::uint16_t>(text.size());
    }
};
static_assert(sizeof(ColourRecordBlock) == 60);

#pragma pack(pop)

/// The rows of the colour list, 60 characters each.
inline constexpr std::size_t kColourRowLength = 60;
inline constexpr std::size_t kMostColourRows = 200;

/// Fills `list` with a row for each colour (the built-in ones first), and `numbers` with the colour of each
/// row. Answers the row, from 1, of `current`; 1 when it is not listed.
std::size_t ListPanelColors(std::vector<runtime::ColorNumber>& numbers, runtime::ColorNumber current,
                            std::span<char> list);

/// What a colour's part is called in the list and the dialog.
std::string ColourSpecText(const runtime::ColorSpec& spec);

/// Defines a new colour (`number` 0) or redefines a user colour, which starts from the defaults. True when
/// one was stored; `number` then holds its number.
bool EditColour(runtime::ColorNumber& number);

enum class ColourSide { Foreground, Background };

/// The shares of red, green and blue of one side of the colour being edited.
void EditRgbColour(ColourSide side);

/// Shows a colour on a sample.
void PreviewColour(runtime::ColorNumber number);

/// Asks first; true when the user colour was deleted.
bool ConfirmDeleteColour(runtime::ColorNumber number);

/// The colour being edited or previewed, which the runtime draws as colour 6.
const runtime::ColorSpec* PreviewedColourPart(bool foreground);

}  // namespace editor
