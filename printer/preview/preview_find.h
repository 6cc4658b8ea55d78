// Finding a text in the previewed pages. The runtime reports each text that it draws; while a search is
// under way, the first that holds the text, on either side of the statics and fields, is the candidate.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace printer {

/// A cell of the preview's window, counted from the window's origin.
struct FoundCell {
    int row;
    int column;
    friend bool operator==(const FoundCell&, const FoundCell&) = default;
};

enum class FindState { None, Requested, Searching, Found };

/// The longest text that the find dialog gives; a longer one is cut.
inline constexpr std::size_t kLongestSearch = 80;

FindState CurrentFindState();
void SetFindState(FindState find);

/// Searching for the text, without its trailing blanks, begins; a cell found before stays, so that the
/// search goes on after it.
void StartSearch(std::string_view text);

/// A page is about to be drawn for the search.
void BeginSearchPass();

/// The earlier of the two candidates of the pass.
std::optional<FoundCell> SearchPassCandidate();

/// The cell of the text found last, where the mark is drawn.
std::optional<FoundCell> FoundPosition();
void SetFoundPosition(std::optional<FoundCell> cell);

/// What the runtime has drawn: `cell` is where the text begins.
void NoteStaticText(FoundCell cell, std::string_view text);
void NoteFieldText(FoundCell cell, std::string_view text);

/// Drops the search and what it found, for a new job.
void ResetFind();

}  // namespace printer
