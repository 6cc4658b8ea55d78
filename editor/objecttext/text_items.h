// The texts of a field that the object text line writes in a form of their own: the items of a list, the
// names of an image and the mnemonic of a caption.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace editor {

inline constexpr std::size_t kListRoom = 10000;
inline constexpr std::size_t kFirstImageName = 8;
inline constexpr std::size_t kSecondImageName = 12;
/// Of a list whose field has none.
inline constexpr std::size_t kDefaultItemLength = 10;

/// Whether a list's value names where its items come from, by a source word at its start ("FONTLIST",
/// "OCXLIST", ...), as the display reads it: such a list is filled by the system and holds no items.
bool NamesListSource(std::string_view value);

std::string JoinedByCommas(const std::vector<std::string>& items);

/// The parts between the commas, and the one after the last.
std::vector<std::string_view> SplitAtCommas(std::string_view text);

/// The character after the first "~" that is followed by one above the blank, in upper case.
std::optional<char> FindMnemonic(std::string_view text);

/// Whether a list or combo box takes a picture as it is: one of letters only, X or A. An empty picture
/// counts as X.
bool IsListPicture(std::string_view expandedPicture);

/// A list's items as its value holds them: one of the list-source keywords, or the comma-separated items
/// each in a slot of `itemLength` bytes. Items that would end past the value's room are dropped. Nothing
/// when anything but blanks and commas follows a keyword, which the value cannot keep.
std::optional<std::string> ListItemsValue(std::string_view text, std::size_t itemLength);

/// An image field's names as its value holds them: the first in 8 bytes, the second in 12, the rest as
/// typed.
std::string ImageNamesValue(std::string_view text);
/// Whether the first name fits its 8 bytes and the second its 12, which the value would cut.
bool ImageNamesFit(std::string_view text);

/// The other way round: the items or names as comma-separated text, each without its padding.
std::string ListItemsText(std::string_view value, std::size_t itemLength);
std::string ImageNamesText(std::string_view value);

}  // namespace editor
