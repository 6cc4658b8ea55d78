/*
 * Holds one search state for the whole preview and compares drawn texts with the text sought. A
 * pass starts by clearing two candidates, takes in static and field texts as they are drawn, and
 * then answers the earlier match. The cell found last is a lower bound that stays until it is set
 * anew or the state is reset, which is how a repeated search moves forward.
 */
#include "printer/preview/preview_find.h"

#include "common/padded_text.h"

namespace printer {
namespace {

struct {
    FindState find = FindState::None;
    std::string text;
    std::optional<FoundCell> found;
    std::optional<FoundCell> staticCandidate;
    std::optional<FoundCell> fieldCandidate;
} state;

bool IsBefore(FoundCell left, FoundCell right) {
    return left.row < right.row || (left.row == right.row && left.column < right.column);
}

/// The first place of the search text in `text`, letters A to Z of either case being alike, that lies
/// after the cell found before.
std::optional<FoundCell> Match(FoundCell cell, std::string_view text) {
    // An empty search text would match at the start of every text, so it is refused here.
    if (state.text.empty() || state.text.size() > text.size()) return std::nullopt;
    for (std::size_t at = 0; at + state.text.size() <= text.size(); ++at) {
        if (!common::EqualsIgnoringCase(text.substr(at, state.text.size()), state.text)) continue;
        // With "ab" sought in "ab ab" drawn from column 10 and column 10 found before, the first
        // place is not later, so column 13 is answered.
        const FoundCell candidate{cell.row, cell.column + static_cast<int>(at)};
        if (!state.found || IsBefore(*state.found, candidate)) return candidate;
    }
    return std::nullopt;
}

void Note(std::optional<FoundCell>& candidate, FoundCell cell, std::string_view text) {
    // Within one kind the first match drawn wins; later ones are not compared with it.
    if (state.find != FindState::Searching || candidate) return;
    candidate = Match(cell, text);
}

}  // namespace

FindState CurrentFindState() {
    return state.find;
}

void SetFindState(FindState find) {
    state.find = find;
}

void StartSearch(std::string_view text) {
    // Cutting comes before trimming, so blanks that end up last through the cut go too.
    state.text = common::Trimmed(text.substr(0, kLongestSearch));
    state.find = FindState::Searching;
}

void BeginSearchPass() {
    state.staticCandidate.reset();
    state.fieldCandidate.reset();
}

std::optional<FoundCell> SearchPassCandidate() {
    if (!state.staticCandidate) return state.fieldCandidate;
    if (!state.fieldCandidate) return state.staticCandidate;
    // When both candidates lie in the same cell, the static one is answered.
    return IsBefore(*state.fieldCandidate, *state.staticCandidate) ? state.fieldCandidate
                                                                   : state.staticCandidate;
}

std::optional<FoundCell> FoundPosition() {
    return state.found;
}

void SetFoundPosition(std::optional<FoundCell> cell) {
    state.found = cell;
}

void NoteStaticText(FoundCell cell, std::string_view text) {
    Note(state.staticCandidate, cell, text);
}

void NoteFieldText(FoundCell cell, std::string_view text) {
    Note(state.fieldCandidate, cell, text);
}

void ResetFind() {
    state = {};
}

}  // namespace printer
