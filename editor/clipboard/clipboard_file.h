// The editor's own clipboard: a file in the current directory into which cut, copy, a moved selection and
// aligning write the definitions of the selected objects, and from which paste adds them to the edited
// panel, rescaled to its cells and with new ids where the old ones are taken. The system's clipboard is
// not used.
#pragma once

#include <cstdint>
#include <string>

#include "editor/dialogs/dialog_values.h"
#include "editor/properties/current_object.h"

namespace editor {

#pragma pack(push, 1)

/// Cells of the edited panel: the objects whose top-left cell lies inside are selected. A width of 0
/// selects nothing; -1 selects the current object alone.
struct Selection {
    std::int16_t column = 0;
    std::int16_t row = 0;
    std::int16_t width = 0;
    std::int16_t height = 0;

    bool isEmpty() const { return width == 0; }
    bool isCurrentObject() const { return width < 0; }
};

/// How aligned objects are placed: against the first of them, the anchor.
struct AlignSpec {
    std::int16_t anchorColumn = 0;
    std::int16_t anchorRow = 0;
    std::int16_t anchorWidth = 0;
    std::int16_t anchorHeight = 0;
    Alignment alignment = Alignment::Unchanged;
    runtime::YesNo stack = runtime::YesNo::Default;
    runtime::YesNo sideBySide = runtime::YesNo::Default;
    std::uint8_t rowGap = 0;
    std::uint8_t columnGap = 0;
    runtime::YesNo sameHeight = runtime::YesNo::Default;
    runtime::YesNo sameWidth = runtime::YesNo::Default;
};
static_assert(sizeof(AlignSpec) == 15);

#pragma pack(pop)

/// Chooses the clipboard file's name, the first of the library's prefix with .000, .001... (PLD.000 for
/// the editor's own) in the current directory that is free, and claims it by creating it empty.
void MakeClipboardFileName();
const std::string& ClipboardFileName();
void ResetClipboardFile();
void DeleteClipboardFile();

enum class ClipboardLayout { Plain, Tagged };

/// Writes the objects of the `given` selection into the clipboard file; with the tagged layout (aligning)
/// also fills the anchor of `spec`. False when the file could not be written in full: the user is told, the
/// file is emptied, and nothing may then be deleted. An empty selection leaves the file as it was and
/// answers true.
[[nodiscard]] bool CopySelection(ClipboardLayout layout, const Selection& given, AlignSpec* spec = nullptr);

/// Writes one object of the edited panel into the clipboard file, as a copy of it made current would,
/// without making it current. False when the panel has no such object or the file could not be written.
[[nodiscard]] bool CopyObject(const ObjectChoice& object);

/// How many objects the last copy wrote.
int ObjectsCopied();

/// Whether the selection takes any object at all.
bool HoldsObjects(const Selection& given);

enum class DeleteMode { Plain, Align };
void DeleteSelection(DeleteMode mode, const Selection& given);

/// Whether a delete of the selection (and for an align, the paste that follows it) stores no group or repeat
/// group again from a block that holds it only in part; the user is told of the first such group. Cut,
/// delete, a dragged selection and align ask it before anything is copied or deleted.
[[nodiscard]] bool SelectionLeavesGroupsWhole(DeleteMode mode, const Selection& given);

/// Adds the clipboard's objects, their places counted from this cell; with `spec`, placed as it says.
/// Answers how many it placed, not counting the members of groups and repeat groups.
int PasteClipboard(std::int16_t column, std::int16_t row, const Selection& selection,
                   AlignSpec* spec = nullptr);

/// The align dialog, and the selected objects aligned as it was answered.
void AlignSelection(const Selection& selection);

}  // namespace editor
