/*
 * Looks settings up in layers over one shared state: the prefix, the option text, the open file
 * and the last answer. GetOption puts the prefix in front of the name to form a key and works down
 * the layers with it. The options file is opened on demand from within a lookup. Since opening a
 * file asks for an option in turn, a flag in the state breaks that circle by answering nothing
 * meanwhile.
 */
#include "runtime/core/base/options.h"

#include <array>
#include <vector>

#include "common/environment.h"
#include "common/padded_text.h"
#include "runtime/core/base/option_search.h"
#include "runtime/core/seams/build_traits.h"

namespace runtime {
namespace {

constexpr std::size_t kLongestOptionText = 512;
constexpr std::size_t kLongestEnvironmentValue = 254;
constexpr std::size_t kOptionBlockSize = 512;
constexpr std::size_t kCachedLetters = 3;
/// The letters that stand for the options file.
constexpr std::string_view kOptionFileLetters = "CFG";

/// In the variable that names the options file: try the usual file before the name that follows.
constexpr std::string_view kUsualFileFirst = ".;";

struct OptionCache {
    std::string letters;
    std::string value;
};

struct Options {
    std::optional<common::PaddedText<3>> prefix;
    std::string text;
    File file;
    // Also true after a search that found nothing, so that a missing file is not sought again at
    // each lookup.
    bool fileSought = false;
    /// The file layer asks for "?DIR" at every open, also of the file that would answer it.
    bool openingFile = false;
    std::optional<OptionCache> cache;
} state;

// With the prefix PLD the first name is PLDMYOWN.CFG and the second PLD.CFG. If the variable
// PLDCFG holds X.CFG, that name takes the place of PLD.CFG; if it holds .;X.CFG, then X.CFG is
// tried after PLD.CFG.
std::vector<std::string> OptionFileCandidates() {
    const std::string prefix = GetRuntimePrefix();
    const std::string own = prefix + "MYOWN.CFG";
    const std::string usual = prefix + ".CFG";
    const std::optional<std::string> named = GetEnvironmentText(prefix + "CFG");
    if (!named) return {own, usual};
    if (named->starts_with(kUsualFileFirst)) return {own, usual, named->substr(kUsualFileFirst.size())};
    return {own, *named};
}

/// Nothing when the key does not occur. A key without a value gives an empty text.
std::optional<std::string> SearchOptionText(const std::string& key) {
    if (state.text.empty()) return std::nullopt;
    // A text that begins with a control character ends its values there, so that they may hold blanks.
    OptionSearch search(key, std::min<std::uint8_t>(state.text.front(), ' '));
    search.feed(state.text);
    return search.value();
}

std::optional<std::string> SearchOptionFile(const std::string& key) {
    const File& file = OpenOptionFile();
    // The file stays open between lookups, so each search has to go back to its start.
    if (!file || !FileSeek(file, 0)) return std::nullopt;

    OptionSearch search(key, '\r');
    std::array<std::uint8_t, kOptionBlockSize> block;
    // The count starts at the block size so that the first read takes place. A file of 1200 bytes
    // is read as 512, 512 and 176, and the short count ends the loop after its bytes have been
    // fed.
    for (std::size_t count = block.size(); count == block.size() && !search.isDone();) {
        count = FileRead(file, block);
        search.feed(common::AsText({block.data(), count}));
    }
    return search.value();
}

}  // namespace

std::optional<std::string> GetOption(std::string_view name) {
    if (!name.starts_with('?')) return GetEnvironmentText(std::string(name));
    if (state.openingFile) return std::nullopt;

    const std::string letters(name.substr(1, kCachedLetters));
    if (state.cache && state.cache->letters == letters) return state.cache->value;
    state.cache.reset();
    if (letters == kOptionFileLetters) return std::to_string(FileSlotNumber(OpenOptionFile()));

    const std::string key = GetRuntimePrefix().append(name.substr(1));
    std::optional<std::string> value = SearchOptionText(key);
    if (!value) value = SearchOptionFile(key);
    // A key without a value counts as found above, so an empty value in the text keeps the file
    // from being searched and leads straight here. The environment's answer is not cached.
    if (!value || value->empty()) return GetEnvironmentText(key);

    state.cache = OptionCache{letters, *value};
    return value;
}

std::optional<char> GetOptionLetter(std::string_view name) {
    const std::optional<std::string> value = GetOption(name);
    return value ? std::optional(value->front()) : std::nullopt;
}

bool IsOptionOn(std::string_view name) {
    return GetOptionLetter(name) == '1';
}

void SetOptionText(std::string_view text) {
    state.text = text.substr(0, kLongestOptionText);
    // An answer remembered from the old text would otherwise outlive it.
    state.cache.reset();
}

const File& OpenOptionFile() {
    if (std::exchange(state.fileSought, true)) return state.file;

    state.openingFile = true;
    for (const std::string& name : OptionFileCandidates()) {
        state.file = FileOpen(name, {.shared = true});
        if (state.file) break;
    }
    state.openingFile = false;
    return state.file;
}

void CloseOptionFile() {
    state.file.reset();
    state.fileSought = false;
    state.text.clear();
}

std::optional<std::string> GetEnvironmentText(const std::string& name) {
    const std::optional<std::string> value = common::ReadEnvironment(name);
    return value ? std::optional(value->substr(0, kLongestEnvironmentValue)) : std::nullopt;
}

std::string GetRuntimePrefix() {
    return std::string(state.prefix ? state.prefix->whole() : kBuildTraits.defaultPrefix);
}

void SetRuntimePrefix(std::string_view prefix) {
    state.prefix = prefix;
}

std::string_view GetRuntimeVersion() {
    return kBuildTraits.version;
}

}  // namespace runtime
