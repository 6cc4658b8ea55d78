// What follows from a changed property: a field's lengths and list items from its picture, its size from
// its caption or its control, the panel's control keys from a button's key, and the cells of the whole
// panel from its cell geometry.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "editor/calls/blocks.h"
#include "editor/properties/object_blocks.h"

namespace editor {

/// 0 for a field that is no entry field, 1 for an entry field of one line, 2 for one of several lines.
int EntryValueKind(const runtime::FieldAttributes& field);

/// An entry field of one line shows a value of at most 512 characters in its picture's form, and is typed
/// in that form; the value is stored in the runtime's form.
bool IsTypedAsShown(const runtime::FieldAttributes& field, std::size_t valueLength);

/// The length of each item of a list field: a list without an item length holds items of the default
/// length, as the items picker and the object text line show them.
std::size_t ListItemLength(const runtime::FieldLayout& layout);

/// A list or combo field stored without an item length takes the default one in its block, as it is read,
/// before anything hands it back to the runtime, which would give it items of one letter.
void SettleListItemLength(ObjectBlock& block);

/// The items of a list, each cut or padded to the new length; a last part shorter than an item stays an
/// item of its own.
std::string ResizedItems(std::string_view value, std::size_t oldLength, std::size_t newLength);

/// Whether the user is told that a list's picture of other than letters is replaced.
enum class ListPictureNotice { Quiet, Told };

/// Fits the field's lengths to its picture; a list's items are cut or padded to the new item length. A
/// list or combo box takes only letters, and its picture is made one of them when it holds anything else.
/// False when the picture or the items would not fit the block: the caller puts the field back as it was.
[[nodiscard]] bool FitFieldToFormat(ObjectBlock& block, ListPictureNotice notice = ListPictureNotice::Quiet);

/// Widens a radio button or check box to its caption.
void FitButtonCaption(ObjectBlock& block);

/// A push button takes the length and width of its caption, which is its value; an entry field of one
/// line takes its typed value in the stored form of its picture. False when that does not fit.
[[nodiscard]] bool FitPushButtonCaption(ObjectBlock& block);

/// After a row of the panel's cell geometry: the panel gets the cell size that its units and divisions
/// give, its size in the new cells, every object rescaled to them, and the work window shows it so.
void ApplyCellGeometry(PanelBlock& panel);

}  // namespace editor
