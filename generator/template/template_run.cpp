#include "generator/template/template_run.h"

#include <algorithm>
#include <cstring>
#include <set>
#include <utility>

#include "generator/template/text_forms.h"

namespace generator {
namespace {

/// The macros that the machinery itself knows by number; value macros are numbered in the dispatch.
namespace macro {
constexpr int kOpenTarget = 0;
constexpr int kEndOfLoop = 8;
constexpr int kRepeatFirst = 11;
constexpr int kRepeatElse = 12;
constexpr int kOccurrences = 13;
constexpr int kRepeatOccurrence = 14;
constexpr int kRepeatNothing = 15;
constexpr int kRepeatEnd = 16;
constexpr int kFirstItemOnly = 21;
constexpr int kIfGap = 23;
constexpr int kGapEnd = 25;
constexpr int kEndOfBlock = 28;
constexpr int kOpenNewTarget = 29;
constexpr int kElse = 31;
constexpr int kRepeatBlock = 51;
constexpr int kLeave = 52;
constexpr int kEndOfRepeat = 53;
constexpr int kEndOfToolbar = 61;
constexpr int kFirstVariable = 40;
constexpr int kFirstLaterVariable = 70;
constexpr int kGridColumnVariable = 70;
}  // namespace macro

constexpr std::size_t kMacroLength = 4;
constexpr std::size_t kLongestOutput = 1000;
constexpr std::size_t kLongestTargetName = 79;
constexpr std::size_t kShownTargetName = 12;
constexpr int kMostBlockNumber = 999;

constexpr const char* kPaletteNames[] = {
    "Black",     "Blue",       "Green",       "Cyan",       "Red",  "Magenta",       "Brown",  "Light grey",
    "Dark grey", "Light blue", "Light green", "Light cyan", "Pink", "Light magenta", "Yellow", "White",
};

/// 1, 2 or 4: the kinds of loop that run.
enum LoopFlag : unsigned { kFieldLoop = 1, kStaticsLoop = 2, kGroupsLoop = 4 };

enum class RepeatState { None, First, Same, Skip, FirstOccurrence, LaterOccurrence };
enum class GapState { None, Gap, NoGap };

bool IsVariable(int number) {
    return (number >= macro::kFirstVariable && number < macro::kFirstVariable + 10) ||
           (number >= macro::kFirstLaterVariable && number < macro::kFirstLaterVariable + 10);
}

std::size_t VariableIndex(int number) {
    return number < macro::kFirstLaterVariable ? number - macro::kFirstVariable
                                               : number - macro::kFirstLaterVariable + 10;
}

std::optional<RecordKind> RecordOf(int number) {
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

bool IsOperand(int number) {
    return IsVariable(number) || RecordOf(number).has_value();
}

bool IsModifier(int number) {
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

std::optional<LoopKind> LoopOf(int number) {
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

bool IsLineEnd(char character) {
    return character == '\r' || character == '\n';
}

/// The three characters behind a "$" as a number, skipping those that are no digits.
int MacroNumberAt(std::string_view line, std::size_t dollar) {
    return ReadDigits(line.substr(dollar + 1, kMacroLength - 1));
}

/// The number behind a "$" in the first column; 0 for a line that does not begin with one.
int LeadingMacro(std::string_view line) {
    return line.starts_with('$') ? MacroNumberAt(line, 0) : 0;
}

std::string TwoDigits(long long value) {
    value = std::clamp(value, 0LL, 99LL);
    return std::string{static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10)};
}

/// The views of a record as macros address them.
class RecordViews {
public:
    explicit RecordViews(const RecordBytes& bytes) : bytes_(bytes) {}

    bool hasNumbers() const { return word(1) > 0; }

    /// Where a view starts in the record; the text items are asked for by their letter.
    std::size_t viewStart(char view, int item) const {
        const std::size_t numbers = word(0);
        const std::size_t letters = numbers + word(1);
        const std::size_t texts = letters + word(2);
        switch (view) {
            case 'L': return 0;
            case 'N': return numbers;
            case 'C': return letters;
            default: break;
        }
        std::size_t start = texts;
        const std::size_t counted = word(0) / 2;
        for (std::size_t k = 0; k < static_cast<std::size_t>(item) && 4 + k < counted; ++k)
            start += word(4 + k);
        return start;
    }

    /// As much of the range as lies in the record.
    std::span<const std::uint8_t> range(std::size_t start, std::size_t length) const {
        if (start >= bytes_.size()) return {};
        return std::span(bytes_).subspan(start, std::min(length, bytes_.size() - start));
    }

    std::optional<std::int16_t> wordAt(std::size_t start) const {
        if (start + 2 > bytes_.size()) return std::nullopt;
        return static_cast<std::int16_t>(bytes_[start] | bytes_[start + 1] << 8);
    }

private:
    std::size_t word(std::size_t index) const {
        return static_cast<std::uint16_t>(wordAt(index * 2).value_or(0));
    }

    const RecordBytes& bytes_;
};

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
    int valueMacro(int number, std::string_view line, std::size_t& position, bool output);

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
    int loop(LoopKind kind, bool output);
    int replayBody(bool output, bool isFirstItem, bool isFieldLoop);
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

int Run::run(const std::string& templateName) {
    templateName_ = templateName;
    std::unique_ptr<ByteInput> file = storage_.openForReading(templateName);
    if (!file) {
        host_.tell(message::kNoTemplate, templateName);
        return -1;
    }
    model_.layOut();
    LineReader reader(std::move(file));
    input_ = &reader;
    // A leave macro outside any repeat block must not silence later runs.
    leave_ = false;
    (void)processLines(1);
    closeTarget();
    return 0;
}

int Run::processLines(int mode) {
    while (std::optional<std::string> read = input_->next()) {
        const std::string_view line = *read;
        const bool output = mode != 2 && !leave_ && mode != 0;
        output_.clear();
        bool dropped = false;
        for (std::size_t position = 0; position < line.size() && !dropped;) {
            if (line[position] != '$') {
                (void)write(line.substr(position++, 1));
                continue;
            }
            switch (MacroNumberAt(line, position)) {
                case macro::kElse:
                    mode = mode == 2 ? 1 : 0;
                    dropped = true;
                    continue;
                case macro::kEndOfBlock:
                case macro::kEndOfRepeat:
                case macro::kEndOfToolbar: return 0;
                case macro::kLeave:
                    if (output) {
                        leave_ = true;
                        dropped = true;
                        continue;
                    }
                    break;
                default: break;
            }
            const int written = expand(line, position, output);
            if (written < 0) return kFailed;
            if (written == kDropLine) dropped = true;
        }
        if (output && !dropped) writeOutputLine();
    }
    return 0;
}

int Run::write(std::string_view text) {
    const std::size_t room = kLongestOutput - std::min(kLongestOutput, output_.size());
    output_.append(text.substr(0, room));
    return static_cast<int>(text.size());
}

void Run::writeOutputLine() {
    if (!target_) return;
    (void)target_->write(output_);
    ++lineCount_;
}

std::optional<std::string> Run::expandAside(std::string_view line, std::size_t& position, bool output) {
    std::string kept = std::exchange(output_, {});
    const int written = expand(line, position, output);
    std::string text = std::exchange(output_, std::move(kept));
    if (written <= 0) return std::nullopt;
    return text;
}

int Run::expand(std::string_view line, std::size_t& position, bool output) {
    const std::size_t start = position;
    const int number = MacroNumberAt(line, start);
    position = std::min(line.size(), start + kMacroLength);

    if (const std::optional<RecordKind> kind = RecordOf(number)) return recordAccess(*kind, line, position);
    if (IsModifier(number)) return modifier(number, line, position);
    if (const std::optional<LoopKind> kind = LoopOf(number)) return loop(*kind, output);
    switch (number) {
        case macro::kOpenTarget:
        case macro::kOpenNewTarget: return openTarget(number, line, position, output);
        case 27: return condition(line, position, output);
        case 50: return assignVariable(line, position, output);
        case macro::kRepeatBlock: return repeatBlock(output);
        case 60: return toolbarBlock(output);
        default: break;
    }
    const int written = valueMacro(number, line, position, output);
    if (written >= 0) return written;
    // Not a macro: the four characters stand for themselves.
    return write(line.substr(start, position - start));
}

/// Answers -1 for a number that is no value macro.
int Run::valueMacro(int number, std::string_view line, std::size_t& position, bool output) {
    const PanelFacts panel = model_.panel();
    const bool inField = !staticItem_;
    const auto writeNumber = [this](int value) { return write(NumberText(value)); };
    const auto writeText = [this](std::string_view text) { return text.empty() ? kDropLine : write(text); };
    switch (number) {
        case 1: return writeText(panel.name);
        case 2: return writeNumber(panel.programLength);
        case 3: return writeNumber(panel.programCount);
        case 9: {
            if (!inField) return write(" ");
            std::string name = model_.fieldDataName();
            if (settings_.underscoreNames) std::ranges::replace(name, '-', '_');
            return writeText(name);
        }
        case 10: {
            if (!inField) return kDropLine;
            const std::size_t column = output_.size();
            const std::string picture = model_.programPicture();
            if (picture.empty()) return kDropLine;
            (void)write(picture);
            if (output && settings_.separateSign && picture.starts_with('S')) {
                (void)write("\r\n");
                writeOutputLine();
                output_.assign(column, ' ');
                (void)write("SIGN TRAILING SEPARATE");
            }
            return static_cast<int>(picture.size());
        }
        case macro::kOccurrences: {
            if (!inField) return kDropLine;
            const std::optional<RepeatFacts> repeat = model_.repeatGroup();
            return writeNumber(repeat ? repeat->occurrences : 1);
        }
        case 17: return inField ? writeNumber(model_.fieldId()) : kDropLine;
        case 20: host_.showProgress(targetShown_, lineCount_); return kDropLine;
        case 22: return writeText(settings_.panelFileName);
        case 24: return writeNumber(gap_);
        case 36: return write("$");
        case 58:
        case 59: return write(colorName(number == 59));
        case 87: return write(settings_.decimalComma ? "," : ".");
        case 90: {
            if (!inField) return kDropLine;
            std::string shown = model_.shownValue().substr(0, std::max(0, model_.maximumLength()));
            if (model_.isNumericField()) {
                std::string kept;
                for (const char character : shown) {
                    if ((character >= '0' && character <= '9') || character == '.' || character == '-' ||
                        character == '+')
                        kept += character;
                }
                kept.resize(shown.size(), ' ');
                shown = kept;
            }
            return writeText(TrimmedText(shown));
        }
        case 92:
        case 93:
        case 94:
        case 95:
        case 96:
        case 99: {
            if (!grid_.isBuilt() && !buildGrid()) return kFailed;
            switch (number) {
                case 92: {
                    const std::string& variable =
                        memory_.variables[VariableIndex(macro::kGridColumnVariable)];
                    return writeNumber(grid_.columnWidth(ReadDigits(variable), panel.gridCellWidth));
                }
                case 93: return writeNumber(cell_.rowHeight);
                case 94: return writeNumber(cell_.columnSpan);
                case 95: return writeNumber(cell_.rowSpan);
                case 96: return writeNumber(cell_.firstColumn);
                default: return writeNumber(cell_.emptyColumnsBefore);
            }
        }
        case 98: {
            if (!inField) return kDropLine;
            std::string name = model_.groupDataName();
            if (settings_.underscoreNames) std::ranges::replace(name, '-', '_');
            return writeText(name);
        }
        case 100: memory_.literalFormsOff = true; return kDropLine;
        case 102: return write(")");
        default: break;
    }
    if (IsVariable(number)) return writeText(memory_.variables[VariableIndex(number)]);
    (void)line;
    (void)position;
    return -1;
}

RecordBytes Run::recordFor(RecordKind kind) {
    switch (kind) {
        case RecordKind::Field:
        case RecordKind::Group:
            if (staticItem_) return {};
            break;
        case RecordKind::Static:
            if (!staticItem_) return {};
            break;
        case RecordKind::Font:
            if (!staticItem_ && (loops_ & kFieldLoop) == 0) return {};
            break;
        default: break;
    }
    return model_.record(kind, staticItem_);
}

int Run::recordAccess(RecordKind kind, std::string_view line, std::size_t& position) {
    const RecordBytes record = recordFor(kind);
    const std::optional<std::string> text = recordText(record, line, position);
    return text ? write(*text) : kDropLine;
}

std::optional<int> Run::recordOperand(const RecordBytes& record, std::string_view line,
                                      std::size_t& position) {
    if (position < line.size() && line[position] == '$') {
        const int number = MacroNumberAt(line, position);
        position = std::min(line.size(), position + kMacroLength);
        if (IsVariable(number)) return ReadDigits(memory_.variables[VariableIndex(number)]);
        if (RecordOf(number)) {
            const std::optional<std::string> text = recordText(record, line, position);
            return text ? std::optional<int>(ReadDigits(*text)) : std::nullopt;
        }
        return std::nullopt;
    }
    const std::size_t digitsEnd = line.find_first_not_of("0123456789", position);
    const std::size_t end = digitsEnd == std::string_view::npos ? line.size() : digitsEnd;
    const int value = ReadDigits(line.substr(position, end - position));
    position = end;
    return value;
}

std::optional<std::string> Run::recordText(const RecordBytes& record, std::string_view line,
                                           std::size_t& position) {
    if (position >= line.size()) return std::nullopt;
    const char view = line[position++];
    int item = 0;
    if (view == 'V' && position < line.size()) item = line[position++] - 'A';
    const std::optional<int> offset = recordOperand(record, line, position);
    if (position >= line.size() || line[position] != '(') return std::nullopt;
    ++position;
    std::optional<int> length;
    bool wordLength = false;
    if (position < line.size() && line[position] == 'N') {
        wordLength = true;
        ++position;
    } else {
        length = recordOperand(record, line, position);
    }
    if (position >= line.size() || line[position] != ')') return std::nullopt;
    ++position;

    const RecordViews views(record);
    if (!offset || (!wordLength && !length) || !views.hasNumbers()) return std::nullopt;
    if (!wordLength && *length <= 0) return std::nullopt;
    if (item < 0) return std::nullopt;
    const std::size_t start = views.viewStart(view, item) + static_cast<std::size_t>(std::max(0, *offset));
    const bool literalForms = !memory_.literalFormsOff;
    switch (view) {
        case 'N':
        case 'L': {
            if (!wordLength && *length != 2) return "0";
            const std::optional<std::int16_t> word = views.wordAt(start);
            return word ? std::optional(NumberText(*word)) : std::nullopt;
        }
        case 'C':
            if (wordLength) return std::nullopt;
            return CharacterItemText(views.range(start, *length), literalForms);
        case 'V': {
            if (wordLength) {
                const std::optional<std::int16_t> word = views.wordAt(start);
                return word ? std::optional(NumberText(*word)) : std::nullopt;
            }
            return CharacterItemText(views.range(start, *length), literalForms);
        }
        default: return std::nullopt;
    }
}

int Run::condition(std::string_view line, std::size_t& position, bool output) {
    enum class Operator { None, Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual };
    Operator op = Operator::None;
    std::string left;
    std::string right;
    bool stopped = false;
    // The operator is found only among the template's own characters.
    while (position < line.size() && !stopped && op == Operator::None) {
        const char character = line[position];
        if (character == '$') {
            const std::optional<std::string> text = expandAside(line, position, false);
            if (text)
                left += *text;
            else
                stopped = true;
            continue;
        }
        ++position;
        switch (character) {
            case '=': op = Operator::Equal; break;
            case '!': op = Operator::NotEqual; break;
            case '<': op = Operator::Less; break;
            case '>': op = Operator::Greater; break;
            default: left += character;
        }
        if ((op == Operator::Less || op == Operator::Greater) && position < line.size() &&
            line[position] == '=') {
            op = op == Operator::Less ? Operator::LessOrEqual : Operator::GreaterOrEqual;
            ++position;
        }
    }
    while (!stopped && position < line.size() && line[position] != '(') ++position;
    if (position < line.size()) ++position;
    while (!stopped && position < line.size() && line[position] != ')') {
        if (line[position] == '$') {
            const std::optional<std::string> text = expandAside(line, position, false);
            if (text)
                right += *text;
            else
                stopped = true;
            continue;
        }
        right += line[position++];
    }

    bool holds = false;
    if (op != Operator::None && !right.empty()) {
        const auto isNumber = [](const std::string& text) {
            return std::ranges::all_of(text, [](char c) { return (c >= '0' && c <= '9') || c == '-'; });
        };
        int order = 0;
        if (isNumber(left) && isNumber(right)) {
            const int a = ReadSignedDigits(left);
            const int b = ReadSignedDigits(right);
            order = a < b ? -1 : a > b ? 1 : 0;
        } else {
            const std::size_t length = std::max(left.size(), right.size());
            std::string a = left;
            std::string b = right;
            a.resize(length, ' ');
            b.resize(length, ' ');
            const int compared = std::memcmp(a.data(), b.data(), length);
            order = compared < 0 ? -1 : compared > 0 ? 1 : 0;
        }
        switch (op) {
            case Operator::Equal: holds = left == right; break;
            case Operator::NotEqual: holds = left != right; break;
            case Operator::Less: holds = order < 0; break;
            case Operator::LessOrEqual: holds = order <= 0; break;
            case Operator::Greater: holds = order > 0; break;
            case Operator::GreaterOrEqual: holds = order >= 0; break;
            case Operator::None: break;
        }
    }
    const int mode = !output ? 0 : holds ? 1 : 2;
    return processLines(mode) < 0 ? kFailed : kDropLine;
}

int Run::assignVariable(std::string_view line, std::size_t& position, bool output) {
    if (!output || position >= line.size() || line[position] != '$') return kDropLine;
    const int number = MacroNumberAt(line, position);
    if (!IsVariable(number)) return kDropLine;
    position = std::min(line.size(), position + kMacroLength);
    std::string& variable = memory_.variables[VariableIndex(number)];

    constexpr std::string_view kOperators = "=+-*/%#&";
    while (position < line.size() && kOperators.find(line[position]) == std::string_view::npos) ++position;
    if (position >= line.size()) {
        variable.clear();
        return kDropLine;
    }
    const char op = line[position++];
    while (position < line.size() && line[position] != '(') ++position;
    if (position < line.size()) ++position;
    std::string operand;
    while (position < line.size() && line[position] != ')' && !IsLineEnd(line[position])) {
        if (line[position] == '$') {
            if (const std::optional<std::string> text = expandAside(line, position, true)) operand += *text;
            continue;
        }
        operand += line[position++];
    }

    const int a = ReadDigits(variable);
    const int b = ReadDigits(operand);
    const auto asNumber = [](int value) { return NumberText(static_cast<std::int16_t>(value)); };
    switch (op) {
        case '=': variable = operand; break;
        case '#': variable = NumberText(CharacterLiteralCode(operand)); break;
        case '+': variable = asNumber(a + b); break;
        case '-': variable = asNumber(a - b); break;
        case '*': variable = asNumber(a * b); break;
        case '/': variable = asNumber(b == 0 ? 0 : a / b); break;
        case '%': variable = asNumber(b == 0 ? 0 : a % b); break;
        default: variable = asNumber(a & b); break;
    }
    if (variable.size() > GeneratorMemory::kLongestVariable)
        variable.resize(GeneratorMemory::kLongestVariable);
    return kDropLine;
}

int Run::modifier(int number, std::string_view line, std::size_t& position) {
    if (position >= line.size() || line[position] != '$' || !IsOperand(MacroNumberAt(line, position)))
        return kDropLine;
    const std::optional<std::string> operand = expandAside(line, position, true);
    if (!operand) return kDropLine;
    return write(modified(number, *operand));
}

std::string Run::modified(int number, const std::string& operand) {
    const PanelFacts panel = model_.panel();
    const long long v = ReadDigits(operand);
    const std::string point = settings_.decimalComma ? "," : ".";
    // Row and column positions in divided cells, with hundredths.
    const auto divided = [&](int division, bool fromOne) {
        const int d = std::clamp(division, 0, 31);
        const long long q = v >> d;
        return NumberText(static_cast<int>(q + (fromOne ? 1 : 0))) + point +
               TwoDigits(((v - (q << d)) * 100) >> d);
    };
    // Sizes in tenths of divided cells, with hundredths.
    const auto sized = [&](int division) {
        const int d = std::clamp(division, 0, 31);
        const long long q = (v / 10) >> d;
        return NumberText(static_cast<int>(q)) + point + TwoDigits(((v - ((q * 10) << d)) * 10) >> d);
    };
    switch (number) {
        case 35: return NumberText(static_cast<int>(v / 10)) + point + NumberText(static_cast<int>(v % 10));
        case 37: return NumberText(static_cast<int>(v + 1));
        case 38: return NumberText(static_cast<int>(panel.cellWidth * v / 10));
        case 39: return NumberText(static_cast<int>(panel.cellHeight * v / 10));
        case 55: {
            std::string text = operand;
            std::ranges::replace(text, '~', '&');
            return text;
        }
        case 83: return divided(panel.heightDivision, true);
        case 84: return divided(panel.widthDivision, true);
        case 85: return sized(panel.widthDivision);
        case 86: return sized(panel.heightDivision);
        case 88: return divided(panel.widthDivision, false);
        case 89: return divided(panel.heightDivision, false);
        case 97: {
            std::string text;
            bool leading = true;
            for (const char character : operand) {
                if (leading && static_cast<unsigned char>(character) <= ' ') continue;
                leading = false;
                if (character != '~') text += character;
            }
            return text;
        }
        default: return NumberText(colorAttribute(number, CharacterLiteralCode(operand)));
    }
}

std::string Run::colorName(bool background) {
    const ColorOwner owner = (loops_ & kGroupsLoop)                     ? ColorOwner::Group
                             : ((loops_ & kStaticsLoop) || staticItem_) ? ColorOwner::Static
                             : (loops_ & kFieldLoop)                    ? ColorOwner::Field
                                                                        : ColorOwner::Panel;
    const int number = model_.colorNumber(owner);
    if (number < 10) return "Default";
    const std::optional<int> index = model_.paletteIndex(number, background);
    return index && *index >= 0 && *index < 16 ? kPaletteNames[*index] : "Default";
}

int Run::colorAttribute(int number, int color) {
    if (color < 10) return 0;
    int sum = 0;
    const std::optional<int> own = model_.paletteIndex(color, number == 82);
    if (own) sum += (*own % 8) + 1 + (*own < 8 ? 2048 : 4096);
    if (number == 80) {
        if (const std::optional<int> back = model_.paletteIndex(color, true))
            sum += ((*back % 8) + 1) * 32 + (*back < 8 ? 65536 : 131072);
    }
    return sum;
}

int Run::openTarget(int number, std::string_view line, std::size_t& position, bool output) {
    if (!output) return kDropLine;
    closeTarget();
    std::string name;
    bool redirects = false;
    while (position < line.size() && static_cast<unsigned char>(line[position]) >= ' ') {
        if (line[position] != '$') {
            name += line[position++];
            continue;
        }
        const bool isPanelFileName = MacroNumberAt(line, position) == 22;
        const std::optional<std::string> text = expandAside(line, position, false);
        if (!text) break;
        // Only the template itself may name directories: not what a panel's texts bring.
        if (!isPanelFileName && text->find_first_of("\\/:") != std::string::npos) redirects = true;
        name += *text;
    }
    name = std::string(TrimmedText(name));

    if (number == macro::kOpenNewTarget && storage_.exists(name, false) &&
        !host_.ask(message::kOverwrite, name))
        return kDropLine;
    if (!redirects && name.size() <= kLongestTargetName && !name.empty()) target_ = storage_.create(name);
    if (!target_) {
        host_.tell(message::kNoTarget, name);
        return kDropLine;
    }
    const std::size_t slash = name.find_last_of('\\');
    const std::string last = slash == std::string::npos ? name : name.substr(slash + 1);
    targetShown_ = last.substr(last.size() - std::min(last.size(), kShownTargetName));
    lineCount_ = 0;
    host_.showProgress(targetShown_, lineCount_);
    return kDropLine;
}

std::string Run::blockName() const {
    const std::string digits = std::to_string(1000 + memory_.blockNumber).substr(1);
    return settings_.prefix.substr(0, 3) + "gen." + digits;
}

/// Answers the number that the block file name had before, or -1.
int Run::copyBlock(int endMacro) {
    const int previous = memory_.blockNumber;
    int number = previous + 1;
    for (;; ++number) {
        memory_.blockNumber = number;
        if (number > kMostBlockNumber || !storage_.exists(blockName(), true)) break;
    }
    std::unique_ptr<ByteOutput> file = number > kMostBlockNumber ? nullptr : storage_.create(blockName());
    if (!file) {
        host_.tell(message::kNoBlockFile, blockName());
        memory_.blockNumber = previous;
        return -1;
    }
    int depth = 0;
    for (;;) {
        const std::optional<std::string> line = input_->next();
        if (!line) {
            file.reset();
            dropBlock(previous);
            host_.tell(message::kUnendedBlock, templateName_);
            return -1;
        }
        (void)file->write(*line);
        if (line->starts_with("$023")) gapMode_ = true;
        const int leading = LeadingMacro(*line);
        if (endMacro == macro::kEndOfRepeat && leading == macro::kRepeatBlock) {
            ++depth;
        } else if (leading == endMacro) {
            if (depth == 0) break;
            --depth;
        }
    }
    return previous;
}

void Run::dropBlock(int previous) {
    storage_.remove(blockName());
    memory_.blockNumber = previous;
}

int Run::repeatBlock(bool output) {
    const int previous = copyBlock(macro::kEndOfRepeat);
    if (previous < 0) return kFailed;
    LineReader* const outer = input_;
    int result = kDropLine;
    for (int pass = 0; output && !leave_; ++pass) {
        if (pass == kMostRepeatPasses) {
            host_.tell(message::kEndlessBlock, templateName_);
            result = kFailed;
            break;
        }
        std::unique_ptr<ByteInput> file = storage_.openForReading(blockName());
        if (!file) {
            result = kFailed;
            break;
        }
        LineReader reader(std::move(file));
        input_ = &reader;
        const int processed = processLines(1);
        input_ = outer;
        if (processed < 0) {
            result = kFailed;
            break;
        }
    }
    input_ = outer;
    leave_ = false;
    dropBlock(previous);
    return result;
}

int Run::toolbarBlock(bool output) {
    if (!model_.enterToolbar()) return processLines(0) < 0 ? kFailed : kDropLine;
    const int result = processLines(output ? 1 : 0);
    model_.leaveToolbar();
    return result < 0 ? kFailed : kDropLine;
}

bool Run::buildGrid() {
    if (grid_.build(model_.items(LoopKind::Layout))) return true;
    host_.tell(message::kGridOverflow, templateName_);
    return false;
}

int Run::loop(LoopKind kind, bool output) {
    const int previous = copyBlock(macro::kEndOfLoop);
    if (previous < 0) return kFailed;
    const bool isFieldLoop = kind != LoopKind::Statics && kind != LoopKind::Groups;
    const unsigned flag = kind == LoopKind::Statics  ? kStaticsLoop
                          : kind == LoopKind::Groups ? kGroupsLoop
                                                     : kFieldLoop;

    std::vector<LoopItem> items = model_.items(kind);
    if (kind == LoopKind::ProgramOffsets && gapMode_) {
        std::set<int> taken;
        std::erase_if(items, [&](const LoopItem& item) { return !taken.insert(item.programOffset).second; });
    }
    const auto fieldCount =
        std::ranges::count_if(items, [](const LoopItem& i) { return i.kind == LoopItem::Kind::Field; });
    int result = kDropLine;
    if (static_cast<std::size_t>(fieldCount) > kLongestItemList) {
        host_.tell(message::kTooManyFields, templateName_);
        result = kFailed;
    }
    if (result == kDropLine && kind == LoopKind::Layout && !grid_.isBuilt() && !buildGrid()) result = kFailed;

    loops_ |= flag;
    grid_.clearCells();
    std::optional<RepeatFacts> previousRepeat;
    const PanelFacts panel = model_.panel();
    for (std::size_t index = 0; index < items.size() && result == kDropLine; ++index) {
        const LoopItem& item = items[index];
        const LoopItem* const before = index > 0 ? &items[index - 1] : nullptr;
        staticItem_ = kind == LoopKind::Statics || item.kind == LoopItem::Kind::Static;
        model_.select(item);

        if (isFieldLoop && !staticItem_) {
            const bool leaves = before && before->repeatId != 0 && before->repeatId != item.repeatId;
            const int carryOffset =
                leaves && previousRepeat ? (previousRepeat->occurrences - 1) * previousRepeat->rowLength : 0;
            const int carryNumber = leaves && previousRepeat
                                        ? (previousRepeat->occurrences - 1) * previousRepeat->memberCount
                                        : 0;
            if (kind == LoopKind::ProgramOffsets) {
                gap_ = before ? item.programOffset -
                                    (before->programOffset + before->programLength + carryOffset)
                              : item.programOffset;
            } else if (kind == LoopKind::ProgramNumbers) {
                gap_ = before ? item.programNumber - (before->programNumber + 1 + carryNumber)
                              : item.programNumber - 1;
            } else {
                gap_ = 0;
            }
            previousRepeat = model_.repeatGroup();
        }
        if (kind == LoopKind::Layout) {
            const LoopItem* const next = index + 1 < items.size() ? &items[index + 1] : nullptr;
            if (!grid_.place(item, next, panel.gridCellHeight, cell_)) {
                host_.tell(message::kGridOverflow, templateName_);
                result = kFailed;
                break;
            }
        }
        item_ = &item;
        previousItem_ = before;
        if (replayBody(output, index == 0, isFieldLoop) < 0) result = kFailed;
    }
    staticItem_ = false;
    item_ = previousItem_ = nullptr;
    loops_ &= ~flag;
    dropBlock(previous);
    return result;
}

int Run::replayBody(bool loopOutput, bool isFirstItem, bool isFieldLoop) {
    std::unique_ptr<ByteInput> file = storage_.openForReading(blockName());
    if (!file) return kFailed;
    LineReader reader(std::move(file));
    LineReader* const outer = input_;
    input_ = &reader;
    repeatState_ = RepeatState::None;
    gapState_ = GapState::None;
    const auto result = [&](int answer) {
        input_ = outer;
        return answer;
    };

    const bool isRepeatMember = item_->kind == LoopItem::Kind::Field && item_->repeatId != 0;
    while (std::optional<std::string> read = input_->next()) {
        const std::string_view line = *read;
        const bool silenced = repeatState_ == RepeatState::Skip || repeatState_ == RepeatState::Same ||
                              repeatState_ == RepeatState::LaterOccurrence || gapState_ == GapState::NoGap;
        const bool output = loopOutput && !silenced;
        output_.clear();
        bool dropped = false;
        for (std::size_t position = 0; position < line.size() && !dropped;) {
            if (line[position] != '$') {
                (void)write(line.substr(position++, 1));
                continue;
            }
            const int number = MacroNumberAt(line, position);
            if (number == macro::kEndOfLoop) return result(0);
            if (number == macro::kFirstItemOnly) {
                if (!isFirstItem) {
                    dropped = true;
                    continue;
                }
                position += kMacroLength;
                (void)write("    ");
                continue;
            }
            if (isFieldLoop) {
                bool handled = true;
                switch (number) {
                    case macro::kRepeatFirst:
                        if (!isRepeatMember)
                            repeatState_ = RepeatState::Skip;
                        else if (previousItem_ && previousItem_->repeatId == item_->repeatId)
                            repeatState_ = RepeatState::Same;
                        else
                            repeatState_ = RepeatState::First;
                        break;
                    case macro::kRepeatElse:
                        repeatState_ = repeatState_ == RepeatState::Skip   ? RepeatState::None
                                       : repeatState_ == RepeatState::None ? RepeatState::None
                                                                           : RepeatState::Skip;
                        break;
                    case macro::kRepeatOccurrence:
                        if (isRepeatMember)
                            repeatState_ = item_->occurrence < 2 ? RepeatState::FirstOccurrence
                                                                 : RepeatState::LaterOccurrence;
                        break;
                    case macro::kRepeatNothing: break;
                    case macro::kRepeatEnd: repeatState_ = RepeatState::None; break;
                    case macro::kIfGap: gapState_ = gap_ != 0 ? GapState::Gap : GapState::NoGap; break;
                    case macro::kGapEnd: gapState_ = GapState::None; break;
                    case macro::kOccurrences:
                        if (repeatState_ == RepeatState::Skip) {
                            position += kMacroLength;
                            continue;
                        }
                        handled = false;
                        break;
                    default: handled = false;
                }
                if (handled) {
                    dropped = true;
                    continue;
                }
            }
            const int written = expand(line, position, output);
            if (written < 0) return result(kFailed);
            if (written == kDropLine) dropped = true;
        }
        if (output && !dropped) writeOutputLine();
    }
    return result(0);
}

}  // namespace

int RunTemplate(const std::string& templateName, GeneratorMemory& memory, Storage& storage, PanelModel& model,
                Host& host, const RuntimeSettings& settings) {
    Run run(memory, storage, model, host, settings);
    return run.run(templateName);
}

}  // namespace generator
