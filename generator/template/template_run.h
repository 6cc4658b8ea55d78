// One run of a template: its lines are copied to the targets that it opens, with its macros replaced by
// what the panel model says and its blocks chosen, repeated or replayed for the panel's items.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "generator/template/layout_grid.h"
#include "generator/template/model.h"
#include "generator/template/storage.h"

namespace generator {

/// What outlives a run, for as long as the library stays loaded.
struct GeneratorMemory {
    static constexpr std::size_t kVariableCount = 20;
    static constexpr std::size_t kLongestVariable = 80;

    std::array<std::string, kVariableCount> variables;
    /// Once off, "LV" and "SP" are not written again.
    bool literalFormsOff = false;
    /// The number of the most recent block file still in use; 0 for none.
    int blockNumber = 0;
};

/// The user's side: messages, questions and the progress of a run.
class Host {
public:
    virtual ~Host() = default;
    virtual void tell(std::string_view text, std::string_view title) = 0;
    /// True for Yes. No is the default answer.
    virtual bool ask(std::string_view text, std::string_view title) = 0;
    /// `target` is at most the last 12 characters of the target's name.
    virtual void showProgress(std::string_view target, int lineCount) = 0;
};

/// The messages of a run.
namespace message {
inline constexpr std::string_view kNoTemplate = "Cannot open template file";
inline constexpr std::string_view kOverwrite = "Target file already exists - overwrite?";
inline constexpr std::string_view kNoTarget = "Failed to open target file";
inline constexpr std::string_view kNoBlockFile = "Failed to open temp file";
inline constexpr std::string_view kUnendedBlock = "Template ends inside a block";
inline constexpr std::string_view kTooDeep = "Blocks nest too deeply";
inline constexpr std::string_view kEndlessBlock = "Repeat block never leaves";
inline constexpr std::string_view kTooManyFields = "Too many fields for a loop";
inline constexpr std::string_view kGridOverflow = "Too many places for the layout grid";
}  // namespace message

/// How often a repeat block may be passed through before the run stops.
inline constexpr int kMostRepeatPasses = 65'536;
/// How deeply conditions, toolbar, repeat and loop blocks may lie one inside another. Each level is a call
/// of its own, so the bound keeps a template from using up the caller's stack.
inline constexpr int kMostNesting = 200;

/// 0, or -1 when the template cannot be opened.
int RunTemplate(const std::string& templateName, GeneratorMemory& memory, Storage& storage, PanelModel& model,
                Host& host, const RuntimeSettings& settings);

}  // namespace generator
