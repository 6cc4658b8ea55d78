// The state of one run of a template, and what its parts share: the line and block machinery in
// template_run.cpp, the value macros in value_macros.cpp.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "generator/template/template_run.h"
#include "generator/template/text_forms.h"

namespace generator {

/// The macros by their numbers. The loops and the record macros are numbered by `LoopKind` and `RecordKind`.
namespace macro {
// Targets, blocks and lines.
inline constexpr int kOpenTarget = 0;
inline constexpr int kOpenNewTarget = 29;
inline constexpr int kEndOfLoop = 8;
inline constexpr int kCondition = 27;
inline constexpr int kEndOfBlock = 28;
inline constexpr int kElse = 31;
inline constexpr int kAssignVariable = 50;
inline constexpr int kRepeatBlock = 51;
inline constexpr int kLeave = 52;
inline constexpr int kEndOfRepeat = 53;
inline constexpr int kToolbarBlock = 60;
inline constexpr int kEndOfToolbar = 61;
inline constexpr int kShowProgress = 20;
inline constexpr int kLiteralFormsOff = 100;

// What only a loop's body knows.
inline constexpr int kRepeatFirst = 11;
inline constexpr int kRepeatElse = 12;
inline constexpr int kRepeatOccurrence = 14;
inline constexpr int kRepeatNothing = 15;
inline constexpr int kRepeatEnd = 16;
inline constexpr int kFirstItemOnly = 21;
inline constexpr int kIfGap = 23;
inline constexpr int kGapEnd = 25;

// Values.
inline constexpr int kPanelName = 1;
inline constexpr int kPanelProgramLength = 2;
inline constexpr int kPanelProgramCount = 3;
inline constexpr int kFieldDataName = 9;
inline constexpr int kProgramPicture = 10;
inline constexpr int kOccurrences = 13;
inline constexpr int kFieldId = 17;
inline constexpr int kPanelFileName = 22;
inline constexpr int kGap = 24;
inline constexpr int kDollar = 36;
inline constexpr int kForegroundName = 58;
inline constexpr int kBackgroundName = 59;
inline constexpr int kDecimalCharacter = 87;
inline constexpr int kShownValue = 90;
inline constexpr int kGroupDataName = 98;
inline constexpr int kCloseParenthesis = 102;
inline constexpr int kFirstVariable = 40;
inline constexpr int kFirstLaterVariable = 70;

// The layout grid.
inline constexpr int kGridColumnWidth = 92;
inline constexpr int kGridRowHeight = 93;
inline constexpr int kGridColumnSpan = 94;
inline constexpr int kGridRowSpan = 95;
inline constexpr int kGridFirstColumn = 96;
inline constexpr int kGridEmptyColumns = 99;
/// The variable that numbers the grid column of `kGridColumnWidth`.
inline constexpr int kGridColumnVariable = 70;

// Modifiers, which change the value of the operand macro behind them.
inline constexpr int kTenths = 35;
inline constexpr int kPlusOne = 37;
inline constexpr int kCellWidths = 38;
inline constexpr int kCellHeights = 39;
inline constexpr int kAmpersands = 55;
inline constexpr int kColorAttribute = 80;
inline constexpr int kForegroundAttribute = 81;
inline constexpr int kBackgroundAttribute = 82;
inline constexpr int kRowFromOne = 83;
inline constexpr int kColumnFromOne = 84;
inline constexpr int kWidthInCells = 85;
inline constexpr int kHeightInCells = 86;
inline constexpr int kColumnFromNought = 88;
inline constexpr int kRowFromNought = 89;
inline constexpr int kWithoutTildes = 97;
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
    for (const RecordKind kind : {RecordKind::Field, RecordKind::Group, RecordKind::Panel, RecordKind::Static,
                                  RecordKind::Menu, RecordKind::Font}) {
        if (number == static_cast<int>(kind)) return kind;
    }
    return std::nullopt;
}

inline bool IsOperand(int number) {
    return IsVariable(number) || RecordOf(number).has_value();
}

inline bool IsModifier(int number) {
    using namespace macro;
    switch (number) {
        case kTenths:
        case kPlusOne:
        case kCellWidths:
        case kCellHeights:
        case kAmpersands:
        case kColorAttribute:
        case kForegroundAttribute:
        case kBackgroundAttribute:
        case kRowFromOne:
        case kColumnFromOne:
        case kWidthInCells:
        case kHeightInCells:
        case kColumnFromNought:
        case kRowFromNought:
        case kWithoutTildes: return true;
        default: return false;
    }
}

inline std::optional<LoopKind> LoopOf(int number) {
    for (const LoopKind kind : {LoopKind::ProgramOffsets, LoopKind::ProgramNumbers, LoopKind::RecordOrder,
                                LoopKind::TabOrder, LoopKind::Layout, LoopKind::Statics, LoopKind::Groups}) {
        if (number == static_cast<int>(kind)) return kind;
    }
    return std::nullopt;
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

    /// Tells the user why the run ends here: from then on no line is read and every block fails.
    void stop(std::string_view text, std::string_view title);
    int processLines(int mode);
    int processEachLine(int mode);
    /// False, having said so, when blocks lie too deeply one inside another; otherwise `leaveBlock` must
    /// follow.
    bool enterBlock();
    void leaveBlock() { --nesting_; }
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

    /// How a scan of a macro's arguments takes a macro among them that writes nothing.
    enum class EmptyMacro { EndsScan, Skipped };
    /// Adds the line's characters from the position to `text` up to one that `ends`, which is left unread,
    /// with macros expanded. False when a macro that wrote nothing ended the scan.
    bool collectArgument(std::string_view line, std::size_t& position, std::string& text, bool (*ends)(char),
                         bool output, EmptyMacro empty);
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
    /// The block file in use, to be replayed; null, having said so, when it cannot be read.
    std::unique_ptr<ByteInput> openBlockFile();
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
    int replayEachLine(bool output, bool isFirstItem, bool isFieldLoop);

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
    bool stopped_ = false;
    /// The blocks being processed, the template's own lines included.
    int nesting_ = 0;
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
