// The font editor: the list of the fonts that panels may use, a font created or changed in the system's
// font dialog or in the editor's own, previewed on a sample, and deleted. The property sheet's font picker
// calls these; every change reaches the font file at once.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "common/padded_text.h"
#include "editor/calls/blocks.h"
#include "runtime/core/records/record.h"
#include "runtime/core/records/resources.h"

namespace editor {

#pragma pack(push, 1)

/// "$fontpan": the face, the cell size, the styles and the width adjustment of a font.
struct FontDialogValues {
    std::array<char, 30> face;
    std::array<char, 2> width;
    std::array<char, 2> height;
    /// 'b' bold, 'n' regular.
    char weight;
    char italic;
    char strikeout;
    char underline;
    std::array<char, 2> widthAdjustment;
    std::array<char, 60> unused;
};
static_assert(sizeof(FontDialogValues) == 100);

/// A font record as the font codes exchange it: its numbers, its style and its face in `FaceRoom`
/// characters.
template <std::uint16_t FaceRoom>
struct FontRecordBlock {
    std::int16_t returnCode = 0;
    std::uint16_t lengths[4]{sizeof lengths, sizeof metrics, sizeof style, FaceRoom};
    runtime::FontMetrics metrics{};
    runtime::FontStyle style{};
    std::array<char, FaceRoom> face{};

    /// The face as long as the header states, within its room.
    std::string_view faceName() const {
        return {face.data(), std::min<std::size_t>(lengths[kTextsLengthWord], FaceRoom)};
    }
    /// Stores the face, padded with blanks, and states its length.
    void setFaceName(std::string_view name) {
        common::CopyPadded(face, name);
        lengths[kTextsLengthWord] = static_cast<std::uint16_t>(name.size());
    }

    /// The record as the runtime reads it: a runtime record begins with the word that a block uses for its
    /// return code, and its part lengths follow.
    runtime::Record record() {
        return runtime::Record(common::Bytes(reinterpret_cast<std::uint8_t*>(this), sizeof *this));
    }
};

/// The fonts of the font list have faces of up to 30 characters.
using FontListRecord = FontRecordBlock<30>;
static_assert(sizeof(FontListRecord) == 60);
/// The system's font dialog gives faces of up to 80.
using FontDialogRecord = FontRecordBlock<80>;
static_assert(sizeof(FontDialogRecord) == 110);

#pragma pack(pop)

inline constexpr std::size_t kFontRowLength = 60;
inline constexpr std::size_t kMostFontRows = 200;

/// Fills `rows` with a row for each font (the built-in ones first) and `ids` with the font of each row.
/// Answers the row, from 1, of `current`; 1 when it is not listed.
std::size_t ListFontRows(std::vector<runtime::FontId>& ids, runtime::FontId current, std::span<char> rows);

/// The row of one font record.
std::string FontRowText(std::span<const std::uint8_t> bytes);

/// Creates a font (`id` 0) or changes one. True when one was stored; `id` then holds its id.
bool EditFont(runtime::FontId& id);

/// Shows a font on a sample.
void PreviewFont(runtime::FontId id);

/// Asks first; true when the font was deleted.
bool DeleteFontRow(runtime::FontId id);

/// The font being edited or previewed, which the runtime draws as font -2; its system font is forgotten,
/// so that the runtime makes it anew.
runtime::Record PreviewedFont();

}  // namespace editor
