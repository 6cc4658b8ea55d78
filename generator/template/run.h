// The state of one run of a template, and what its parts share: the line and block machinery in
// template_run.cpp, the value macros in value_macros.cpp.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "generator/template/template_run.h"
#include "generator/template/text_forms.h"

namespace generator {

/// The macros that the machinery itself knows by number; value macros are numbered in the dispatch.
namespace macro {
inline constexpr int kOpenTarget = 0;
inline constexpr int kEndOfLoop = 8;
inline constexpr int kRepeatFirst = 11;
inline constexpr int kRepeatElse = 12;
inline constexpr int kOccurrences = 13;
inline constexpr int kRepeatOccurrence = 14;
inline constexpr int kRepeatNothing = 15;
inline constexpr int kRepeatEnd = 16;
inline constexpr int kFirstItemOnly = 21;
inline constexpr int kIfGap = 23;
inline constexpr int kGapEnd = 25;
inline constexpr int kEndOfBlock = 28;
inline constexpr int kOpenNewTarget = 29;
inline constexpr int kElse = 31;
inline constexpr int kRepeatBlock = 51;
inline constexpr int kLeave = 52;
inline constexpr int kEndOfRepeat = 53;
inline constexpr int kEndOfToolbar = 61;
inline constexpr int kFirstVariable = 40;
inline constexpr int kFirstLaterVariable = 70;
inline constexpr int kGridColumnVariable = 70;
}  // namespace macro

inline constexpr std::size_t kMacroLength = 4;
/// The editor's dialog block holds the line being built from byte 1000 on, with its ending zero.
inline constexpr std::size_t kLongestOutput = 30'182 - 1'000 - 1;
inline constexpr std::size_t kLongestTargetName = 79;
inline constexpr std::size_t kShownTargetName = 12;
inline constexpr int kMostBlockNumber = 999;

/// 1, 2 or 4: the kinds of loop that run.
enum LoopFlag : unsigned { kFieldLoop = 1, kStaticsLoop = 2, kGroupsLoop = 4 };

enum class RepeatState { None, First, Same, Skip, FirstOccurrence, LaterOccurrence };
enum class GapState { None, Gap, NoGap };

inline bool IsVariable(int number) {
    return (number >= macro::kFirstVariable && number < macro::kFirstVariable + 10) ||
           (number >= macro::kFirstLaterVariable && number < macro::kFirstLaterVariable + 10);
}

inline std::size_t VariableIndex(int number) {
    return number < macro::kFirstLaterVariable ? number - macro::kFirstVariable
                                               : number - macro::kFirstLaterVariable + 10;
}

inline std::optional<RecordKind> RecordOf(int number) {
    switch (number) {
        case 26: return RecordKind::Field;
        case 30: return RecordKind::Group;
        case 32: return RecordKind::Panel;
        case 34: return RecordKind::Static;
        case 54: return RecordKind::Menu;
        case 101: return RecordKind::Font;
        default: return std::nullopt;
    }
}

inline bool IsOperand(int number) {
    return IsVariable(number) || RecordOf(number).has_value();
}

inline bool IsModifier(int number) {
    switch (number) {
        case 35:
        case 37:
        case 38:
        case 39:
        case 55:
        case 80:
        case 81:
        case 82:
        case 83:
        case 84:
        case 85:
        case 86:
        case 88:
        case 89:
        case 97: return true;
        default: return false;
    }
}

inline std::optional<LoopKind> LoopOf(int number) {
    switch (number) {
        case 7: return LoopKind::ProgramOffsets;
        case 18: return LoopKind::ProgramNumbers;
        case 19: return LoopKind::RecordOrder;
        case 56: return LoopKind::TabOrder;
        case 91: return LoopKind::Layout;
        case 33: return LoopKind::Statics;
        case 57: return LoopKind::Groups;
        default: return std::nullopt;
    }
}

inline bool IsLineEnd(char character) {
    return character == '\r' || character == '\n';
}

/// The three characters behind a "$" as a number, skipping those that are no digits.
inline int MacroNumberAt(std::string_view line, std::size_t dollar) {
    return ReadDigits(line.substr(dollar + 1, kMacroLength - 1));
}

/// The number behind a "$" in the first column; 0 for a line that does not begin with one.
inline int LeadingMacro(std::string_view line) {
    return line.starts_with('$') ? MacroNumberAt(line, 0) : 0;
}

class Run {
public:
    Run(GeneratorMemory& memory, Storage& storage, PanelModel& model, Host& host,
        const RuntimeSettings& settings)
        : memory_(memory), storage_(storage), model_(model), host_(host), settings_(settings) {}

    int run(const std::string& templateName);

private:
    /// The answer of a macro: characters written, 0 to drop the line, or a failure.
    static constexpr int kDropLine = 0;
    static constexpr int kFailed = -1;

    int processLines(int mode);
    int expand(std::string_view line, std::size_t& position, bool output);
    int write(std::string_view text);
    void writeOutputLine();

    std::optional<std::string> expandAside(std::string_view line, std::size_t& position, bool output);
    int valueMacro(int number, bool output);
    int writeDataName(std::string name);
    int writeProgramPicture(bool output);
    int writeShownValue();
    int writeGridMacro(int number, const PanelFacts& panel);

    int recordAccess(RecordKind kind, std::string_view line, std::size_t& position);
    std::optional<std::string> recordText(const RecordBytes& record, std::string_view line,
                                          std::size_t& position);
    std::optional<int> recordOperand(const RecordBytes& record, std::string_view line, std::size_t& position);
    RecordBytes recordFor(RecordKind kind);

    int condition(std::string_view line, std::size_t& position, bool output);
    int assignVariable(std::string_view line, std::size_t& position, bool output);
    int modifier(int number, std::string_view line, std::size_t& position);
    std::string modified(int number, const std::string& operand);
    std::string colorName(bool background);
    int colorAttribute(int number, int color);

    int openTarget(int number, std::string_view line, std::size_t& position, bool output);
    void closeTarget() { target_.reset(); }

    // Blocks.
    std::string blockName() const;
    int copyBlock(int endMacro);
    void dropBlock(int previous);
    int repeatBlock(bool output);
    int toolbarBlock(bool output);
    /// The items of the loop; in gap mode, one for each place in the program's area.
    std::vector<LoopItem> loopItems(LoopKind kind);
    /// False, having said why, when the items are too many or cannot be laid out.
    bool canLoopOver(LoopKind kind, const std::vector<LoopItem>& items);
    /// Sets `gap_`: what lies between the item and the one before it, in program bytes or numbers.
    void measureGap(LoopKind kind, const LoopItem& item, const LoopItem* before,
                    const std::optional<RepeatFacts>& previousRepeat);
    int loop(LoopKind kind, bool output);
    int replayBody(bool output, bool isFirstItem, bool isFieldLoop);

    /// What a macro of a field loop's body does to its line: the ones that steer through repeat groups and
    /// gaps drop the line; that of the occurrences is skipped inside a repeat group that is left out.
    enum class LoopMacro { Other, DropsLine, Skipped };
    LoopMacro steerFieldLoop(int number, bool isRepeatMember);
    /// Where the item of a loop's body stands.
    struct BodyPlace {
        bool isFirstItem;
        bool isFieldLoop;
        bool isRepeatMember;
    };
    enum class BodyLine { Kept, Dropped, EndOfLoop, Failed };
    BodyLine replayLine(std::string_view line, bool output, const BodyPlace& place);
    bool buildGrid();
    std::vector<LoopItem> layoutSequence();

    GeneratorMemory& memory_;
    Storage& storage_;
    PanelModel& model_;
    Host& host_;
    const RuntimeSettings& settings_;

    std::string templateName_;
    LineReader* input_ = nullptr;
    std::unique_ptr<ByteOutput> target_;
    std::string targetShown_;
    int lineCount_ = 0;
    std::string output_;

    bool leave_ = false;
    bool gapMode_ = false;
    unsigned loops_ = 0;
    bool staticItem_ = false;
    int gap_ = 0;
    LayoutGrid grid_;
    GridCell cell_;
    RepeatState repeatState_ = RepeatState::None;
    GapState gapState_ = GapState::None;
    const LoopItem* item_ = nullptr;
    const LoopItem* previousItem_ = nullptr;
};

}  // namespace generator
