// The font list and the colour list, which all panels share. Each is read from the font file ("fonts."
// and the runtime prefix) when it is first needed. Every record of either begins with its id.
#pragma once

#include <optional>
#include <vector>

#include "runtime/core/records/region.h"

namespace runtime {

enum class ResourceKind : std::int16_t { Fonts = 1, Colors = 2 };

/// The list's records, in the order in which they were added. Without a font file there are none.
/// Loading a list moves the records of the other one, and the windows' menus.
std::vector<Record> ResourcesOf(ResourceKind kind);

/// The same, but none when the list has not been loaded.
std::vector<Record> LoadedResourcesOf(ResourceKind kind);

std::int16_t ResourceId(Record record);
Record FindResource(ResourceKind kind, int id);

/// The lowest id of the range that is not in use.
std::optional<std::int16_t> FreeResourceId(ResourceKind kind, int first, int last);

/// Adds the block's record, or replaces the one with its id.
Result StoreResource(ResourceKind kind, Record block);

/// Fills the block from the record with its id.
Result FetchResource(ResourceKind kind, Record block);

Result DeleteResource(ResourceKind kind, int id);

/// Writes the list to the font file. A program that failed to read the file cannot wipe it: an empty list
/// is written only if deletions emptied it, and replacing a list that could not be opened is `Failed`.
Result SaveResourceTable(ResourceKind kind);

/// Forgets the list, so that it is read again when next needed.
void ClearResourceList(ResourceKind kind);

}  // namespace runtime
