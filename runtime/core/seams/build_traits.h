#pragma once

#include <string_view>

namespace runtime {

/// What sets one library's runtime apart from the others', beyond what is linked into its seams.
struct BuildTraits {
    /// Codes from this number on answer 1.
    int functionCodeCount;
    std::string_view version;
    std::string_view defaultPrefix;
    std::string_view traceLineEnd;
    /// Whether a trace that had to reuse the last file name begins by saying so.
    bool warnsOfOverwrittenTrace;
    /// Whether `set-property` takes the block of `SetLocalProperty`.
    bool takesLocalPropertyBlock = false;

    /// Whether edit controls and combo boxes go to the entry editor too, which then has no right-aligned
    /// mode, and images take no names from the program.
    bool hasOlderFieldEngine = false;

    /// Whether, with option "?END", the program is told that Windows ends the session and may finish its
    /// work first. Calls from several threads then take turns.
    bool holdsEndSessionHandshake = false;
    /// Whether a conversation can let the user pick an item and drag its frame.
    bool dragsItems = false;
    /// Whether, while items can be dragged, a drag over the panel where no frame is shown opens a
    /// selection frame over the cells that it covers, which can then be dragged as a whole.
    bool selectsByDragging = false;
};

/// Defined once in each folder of libraries/.
extern const BuildTraits kBuildTraits;

}  // namespace runtime
