/*
 * Supplies what single macros write, and evaluates conditions, assignments and modifiers. Results
 * go through write() into the line being built, while kDropLine tells the caller to leave the line
 * out. Arguments that contain macros are expanded through expandAside(), which keeps their text
 * apart from that line. Which values are available depends on state set by the loops: staticItem_,
 * loops_, gap_ and cell_, along with the item selected in the model. Template variables are texts
 * in memory_, read as 16-bit numbers wherever arithmetic needs them.
 */
#include <algorithm>
#include <cstring>

#include "common/padded_text.h"
#include "generator/template/run.h"

namespace generator {
namespace {

constexpr const char* kPaletteNames[] = {
    "Black",     "Blue",       "Green",       "Cyan",       "Red",  "Magenta",       "Brown",  "Light grey",
    "Dark grey", "Light blue", "Light green", "Light cyan", "Pink", "Light magenta", "Yellow", "White",
};

// Keeps the result at two characters: 7 gives "07", 123 gives "99" and a negative value "00".
std::string TwoDigits(long long value) {
    value = std::clamp(value, 0LL, 99LL);
    return std::string{static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10)};
}

/// The letters that name the views of a record: its header of part lengths, its numbers, its letters, and
/// its texts, each of which is named by a second letter from 'A' on.
enum class View : char { Lengths = 'L', Numbers = 'N', Letters = 'C', Texts = 'V' };
constexpr char kFirstTextLetter = 'A';
/// The length of a record macro that reads a 16-bit word.
constexpr char kWordLength = 'N';

/// The words of a record's header of part lengths: its own length, then those of its parts, the texts'
/// one by one from `kFirstTextLength`.
enum LengthWord : std::size_t {
    // These are indexes of 16-bit words, not byte offsets: the first text's length, word 4, stands
    // at byte 8.
    kHeaderLength = 0,
    kNumbersLength = 1,
    kLettersLength = 2,
    kFirstTextLength = 4
};

/// The views of a record as macros address them.
class RecordViews {
public:
    // Holds only a reference, so the record has to outlive the views.
    explicit RecordViews(const RecordBytes& bytes) : bytes_(bytes) {}

    // False for an empty record as well, since words beyond its end read as 0. recordText() relies
    // on this to answer nothing for a record that does not apply.
    bool hasNumbers() const { return word(kNumbersLength) > 0; }

    /// Where a view starts in the record; the text items are asked for by their place, from 0.
    std::size_t viewStart(View view, int item) const {
        // With header words 12, 20, 6, 0, 5, 9 the numbers start at byte 12, the letters at 12 +
        // 20 = 32 and the texts at 32 + 6 = 38. The second text then starts at 38 + 5 = 43 and the
        // third at 43 + 9 = 52.
        const std::size_t numbers = word(kHeaderLength);
        const std::size_t letters = numbers + word(kNumbersLength);
        const std::size_t texts = letters + word(kLettersLength);
        switch (view) {
            case View::Lengths: return 0;
            case View::Numbers: return numbers;
            case View::Letters: return letters;
            case View::Texts: break;
        }
        // A text beyond those that the header counts begins where the last counted one ends.
        std::size_t start = texts;
        // The header's own length in words bounds the sum. In the example above 12 / 2 = 6 words
        // are counted, so texts from the third on all start at 52.
        const std::size_t counted = word(kHeaderLength) / 2;
        for (std::size_t k = 0; k < static_cast<std::size_t>(item) && kFirstTextLength + k < counted; ++k)
            start += word(kFirstTextLength + k);
        return start;
    }

    /// As much of the range as lies in the record.
    std::span<const std::uint8_t> range(std::size_t start, std::size_t length) const {
        // A start at or behind the end has to be caught first, because subspan() requires an
        // offset within the span and the subtraction below would wrap.
        if (start >= bytes_.size()) return {};
        return std::span(bytes_).subspan(start, std::min(length, bytes_.size() - start));
    }

    std::optional<std::int16_t> wordAt(std::size_t start) const {
        // Both bytes have to lie in the record.
        if (start + 2 > bytes_.size()) return std::nullopt;
        // The low byte comes first: bytes 0x34 0x12 give 0x1234.
        return static_cast<std::int16_t>(bytes_[start] | bytes_[start + 1] << 8);
    }

private:
    std::size_t word(std::size_t index) const {
        // Lengths are taken as unsigned, so a word above 32767 does not move a view backwards.
        return static_cast<std::uint16_t>(wordAt(index * 2).value_or(0));
    }

    const RecordBytes& bytes_;
};

/// Marks the mnemonic letter of a caption, as the panel language writes it.
constexpr char kMnemonicMark = '~';

enum class Operator { None, Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual };

bool IsOperatorCharacter(char character) {
    return character == '=' || character == '!' || character == '<' || character == '>';
}

bool IsClosingParenthesis(char character) {
    return character == ')';
}

/// An assigned operand ends at ")" or with its line.
bool EndsOperand(char character) {
    return IsClosingParenthesis(character) || IsLineEnd(character);
}

/// The operator at the position, which is one of its characters, and the position behind it.
Operator TakeOperator(std::string_view line, std::size_t& position) {
    if (position >= line.size()) return Operator::None;
    const char first = line[position++];
    // Only "<" and ">" look at a following "=". In "!=" the "=" is left unread, and condition()
    // passes over it on its way to the "(".
    if (first == '=') return Operator::Equal;
    if (first == '!') return Operator::NotEqual;
    const bool orEqual = position < line.size() && line[position] == '=';
    if (orEqual) ++position;
    if (first == '<') return orEqual ? Operator::LessOrEqual : Operator::Less;
    return orEqual ? Operator::GreaterOrEqual : Operator::Greater;
}

/// Numbers are compared as numbers; other texts as texts padded with blanks to the same length.
bool Holds(Operator op, const std::string& left, const std::string& right) {
    const auto isNumber = [](const std::string& text) {
        // An empty text passes this test too and is read as 0.
        return std::ranges::all_of(text, [](char c) { return (c >= '0' && c <= '9') || c == '-'; });
    };
    int order = 0;
    if (isNumber(left) && isNumber(right)) {
        const int a = ReadSignedDigits(left);
        const int b = ReadSignedDigits(right);
        order = a < b ? -1 : a > b ? 1 : 0;
    } else {
        const std::size_t length = std::max(left.size(), right.size());
        // memcmp() needs equal lengths: "AB" against "ABC" is compared as "AB " and comes first,
        // since a blank is below "C".
        std::string a = left;
        std::string b = right;
        a.resize(length, ' ');
        b.resize(length, ' ');
        const int compared = std::memcmp(a.data(), b.data(), length);
        order = compared < 0 ? -1 : compared > 0 ? 1 : 0;
    }
    switch (op) {
        case Operator::Equal: return left == right;
        case Operator::NotEqual: return left != right;
        case Operator::Less: return order < 0;
        case Operator::LessOrEqual: return order <= 0;
        case Operator::Greater: return order > 0;
        case Operator::GreaterOrEqual: return order >= 0;
        case Operator::None: break;
    }
    return false;
}

}  // namespace

int Run::writeDataName(std::string name) {
    if (settings_.underscoreNames) std::ranges::replace(name, '-', '_');
    // A nameless item takes its whole line out of the output.
    return name.empty() ? kDropLine : write(name);
}

/// With the option, a signed picture goes on in a line of its own that says where the sign is.
int Run::writeProgramPicture(bool output) {
    // Taken before the picture is appended, so the sign clause can start in the same column on the
    // next line.
    const std::size_t column = output_.size();
    const std::string picture = model_.programPicture();
    if (picture.empty()) return kDropLine;
    (void)write(picture);
    if (output && settings_.separateSign && picture.starts_with('S')) {
        (void)write("\r\n");
        // The first line goes out here with its own line end. output_ then starts over with the
        // sign clause, and whatever follows the macro in the template line is appended behind it.
        writeOutputLine();
        output_.assign(column, ' ');
        (void)write("SIGN TRAILING SEPARATE");
    }
    return static_cast<int>(picture.size());
}

/// A numeric field's value keeps only the characters of a number, in their places.
int Run::writeShownValue() {
    // The limit is held at 0 because a negative one, converted to an unsigned count, would let the
    // whole value through.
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
    const std::string_view trimmed = common::Trimmed(shown);
    return trimmed.empty() ? kDropLine : write(trimmed);
}

int Run::writeGridMacro(int number, const PanelFacts& panel) {
    // The grid is built at its first use, so these macros also work outside a layout loop. If that
    // fails, stop() has already been called.
    if (!grid_.isBuilt() && !buildGrid()) return kFailed;
    const auto writeNumber = [this](int value) { return write(NumberText(value)); };
    switch (number) {
        case macro::kGridColumnWidth: {
            // The column is not an argument of the macro: the template has to put its number into
            // this variable beforehand.
            const std::string& variable = memory_.variables[VariableIndex(macro::kGridColumnVariable)];
            return writeNumber(grid_.columnWidth(ReadDigits(variable), panel.gridCellWidth));
        }
        // cell_ holds what place() found for the current item of a layout loop.
        case macro::kGridRowHeight: return writeNumber(cell_.rowHeight);
        case macro::kGridColumnSpan: return writeNumber(cell_.columnSpan);
        case macro::kGridRowSpan: return writeNumber(cell_.rowSpan);
        case macro::kGridFirstColumn: return writeNumber(cell_.firstColumn);
        default: return writeNumber(cell_.emptyColumnsBefore);
    }
}

/// Answers -1 for a number that is no value macro.
int Run::valueMacro(int number, bool output) {
    const PanelFacts panel = model_.panel();
    // While a static item is selected the field macros have no field to ask about; most of them
    // then drop the line, and the data name writes one blank.
    const bool inField = !staticItem_;
    const auto writeNumber = [this](int value) { return write(NumberText(value)); };
    const auto writeText = [this](std::string_view text) { return text.empty() ? kDropLine : write(text); };
    using namespace macro;
    switch (number) {
        case kPanelName: return writeText(panel.name);
        case kPanelProgramLength: return writeNumber(panel.programLength);
        case kPanelProgramCount: return writeNumber(panel.programCount);
        case kFieldDataName: return inField ? writeDataName(model_.fieldDataName()) : write(" ");
        case kProgramPicture: return inField ? writeProgramPicture(output) : kDropLine;
        case kOccurrences: {
            if (!inField) return kDropLine;
            const std::optional<RepeatFacts> repeat = model_.repeatGroup();
            // A field outside any repeat group counts as occurring once.
            return writeNumber(repeat ? repeat->occurrences : 1);
        }
        case kFieldId: return inField ? writeNumber(model_.fieldId()) : kDropLine;
        case kShowProgress: host_.showProgress(targetShown_, lineCount_); return kDropLine;
        case kPanelFileName: return writeText(settings_.panelFileName);
        case kGap: return writeNumber(gap_);
        case kDollar: return write("$");
        case kForegroundName:
        case kBackgroundName: return write(colorName(number == kBackgroundName));
        case kDecimalCharacter: return write(settings_.decimalComma ? "," : ".");
        case kShownValue: return inField ? writeShownValue() : kDropLine;
        case kGridColumnWidth:
        case kGridRowHeight:
        case kGridColumnSpan:
        case kGridRowSpan:
        case kGridFirstColumn:
        case kGridEmptyColumns: return writeGridMacro(number, panel);
        case kGroupDataName: return inField ? writeDataName(model_.groupDataName()) : kDropLine;
        // Kept in the memory that outlives the run, so later runs write no "LV" or "SP" either.
        case kLiteralFormsOff: memory_.literalFormsOff = true; return kDropLine;
        case kCloseParenthesis: return write(")");
        default: break;
    }
    // An empty variable drops its line, like the other empty texts.
    if (IsVariable(number)) return writeText(memory_.variables[VariableIndex(number)]);
    return -1;
}

// Answers an empty record when the kind does not fit the selected item. recordText() then finds no
// numbers in it, and the line of the macro is dropped.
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
            // A font needs an item to belong to: a static one, or a field inside a field loop.
            if (!staticItem_ && (loops_ & kFieldLoop) == 0) return {};
            break;
        default: break;
    }
    return model_.record(kind, staticItem_);
}

// Behind the macro stand a view letter, for texts a second letter, an offset and a length in
// parentheses. "N4(2)" reads the word at byte 4 of the numbers, "VB0(10)" up to 10 bytes of the
// second text, and "N" in place of the length asks for a word.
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
        // Variables allow offsets that are computed while the template runs.
        if (IsVariable(number)) return ReadDigits(memory_.variables[VariableIndex(number)]);
        if (RecordOf(number)) {
            // A nested record macro reads from the record of the outer macro, whatever kind it
            // names itself.
            const std::optional<std::string> text = recordText(record, line, position);
            return text ? std::optional<int>(ReadDigits(*text)) : std::nullopt;
        }
        return std::nullopt;
    }
    // Without any digit the value is 0 and the position stays put, so "N(2)" reads at offset 0.
    const std::size_t digitsEnd = line.find_first_not_of("0123456789", position);
    const std::size_t end = digitsEnd == std::string_view::npos ? line.size() : digitsEnd;
    const int value = ReadDigits(line.substr(position, end - position));
    position = end;
    return value;
}

std::optional<std::string> Run::recordText(const RecordBytes& record, std::string_view line,
                                           std::size_t& position) {
    if (position >= line.size()) return std::nullopt;
    const auto view = static_cast<View>(line[position++]);
    int item = 0;
    // "A" gives 0 and "C" gives 2. A character below "A" gives a negative place, which is turned
    // down further on.
    if (view == View::Texts && position < line.size()) item = line[position++] - kFirstTextLetter;
    const std::optional<int> offset = recordOperand(record, line, position);
    if (position >= line.size() || line[position] != '(') return std::nullopt;
    ++position;
    std::optional<int> length;
    bool wordLength = false;
    // Tested before the operand, which knows only digits and macros and would stop at the letter
    // with a length of 0.
    if (position < line.size() && line[position] == kWordLength) {
        wordLength = true;
        ++position;
    } else {
        length = recordOperand(record, line, position);
    }
    if (position >= line.size() || line[position] != ')') return std::nullopt;
    ++position;

    const RecordViews views(record);
    // Checked only once the macro has been read to its ")", so an assignment that skips an empty
    // macro goes on scanning behind it.
    if (!offset || (!wordLength && !length) || !views.hasNumbers()) return std::nullopt;
    // The length has to be positive here, because range() takes it as an unsigned count.
    if (!wordLength && *length <= 0) return std::nullopt;
    if (item < 0) return std::nullopt;
    // A negative offset counts as 0, so a macro cannot reach into the part before its view. It can
    // run past the view's end, as reads are bounded only by the record.
    const std::size_t start = views.viewStart(view, item) + static_cast<std::size_t>(std::max(0, *offset));
    const bool literalForms = !memory_.literalFormsOff;
    switch (view) {
        case View::Numbers:
        case View::Lengths: {
            // Numbers are read as whole words only; any other length gives "0" and does not drop
            // the line.
            if (!wordLength && *length != 2) return "0";
            const std::optional<std::int16_t> word = views.wordAt(start);
            return word ? std::optional(NumberText(*word)) : std::nullopt;
        }
        case View::Letters:
            // Letters have no word form.
            if (wordLength) return std::nullopt;
            return CharacterItemText(views.range(start, *length), literalForms);
        case View::Texts: {
            if (wordLength) {
                const std::optional<std::int16_t> word = views.wordAt(start);
                return word ? std::optional(NumberText(*word)) : std::nullopt;
            }
            // Bytes beyond the record are left out, so the text may come from fewer bytes than
            // were asked for.
            return CharacterItemText(views.range(start, *length), literalForms);
        }
        default: return std::nullopt;
    }
}

bool Run::collectArgument(std::string_view line, std::size_t& position, std::string& text, bool (*ends)(char),
                          bool output, EmptyMacro empty) {
    // Stops on the ending character without consuming it; TakeOperator() depends on finding it
    // there. Characters that come from expanded macros are not tested, so a ")" in a field's text
    // does not end the argument. Reaching the end of the line counts as complete.
    while (position < line.size() && !ends(line[position])) {
        if (line[position] != '$') {
            text += line[position++];
            continue;
        }
        if (const std::optional<std::string> expanded = expandAside(line, position, output))
            text += *expanded;
        else if (empty == EmptyMacro::EndsScan)
            return false;
    }
    return true;
}

int Run::condition(std::string_view line, std::size_t& position, bool output) {
    // The operator is found only among the template's own characters, not in what macros write.
    // A macro that writes nothing ends the scan: on the left, before any operator; on the right, the text
    // so far is compared.
    std::string left;
    std::string right;
    const bool leftComplete =
        collectArgument(line, position, left, IsOperatorCharacter, false, EmptyMacro::EndsScan);
    // A left side that ran to the end of the line without an operator also gives None here.
    const Operator op = leftComplete ? TakeOperator(line, position) : Operator::None;
    if (op != Operator::None) {
        while (position < line.size() && line[position] != '(') ++position;
        if (position < line.size()) ++position;
        (void)collectArgument(line, position, right, IsClosingParenthesis, false, EmptyMacro::EndsScan);
    }
    // A condition without an operator or with an empty right side does not hold.
    const bool holds = op != Operator::None && !right.empty() && Holds(op, left, right);
    // Inside silent text both parts stay silent (0). Otherwise a condition that holds writes the
    // first part (1), and one that fails waits for the else macro (2).
    const int mode = !output ? 0 : holds ? 1 : 2;
    // Called even for a condition that could not be read, because the lines up to the block's end
    // have to be consumed. The rest of the opening line is dropped.
    return processLines(mode) < 0 ? kFailed : kDropLine;
}

int Run::assignVariable(std::string_view line, std::size_t& position, bool output) {
    // Silent lines must not change variables, so nothing is evaluated without output.
    if (!output || position >= line.size() || line[position] != '$') return kDropLine;
    const int number = MacroNumberAt(line, position);
    if (!IsVariable(number)) return kDropLine;
    position = std::min(line.size(), position + kMacroLength);
    // The array has a fixed size, so this reference stays valid while the operand's macros are
    // expanded.
    std::string& variable = memory_.variables[VariableIndex(number)];

    constexpr std::string_view kOperators = "=+-*/%#&";
    while (position < line.size() && kOperators.find(line[position]) == std::string_view::npos) ++position;
    // Naming a variable without an operator empties it.
    if (position >= line.size()) {
        variable.clear();
        return kDropLine;
    }
    // What stands between the operator and the "(" is passed over.
    const char op = line[position++];
    while (position < line.size() && line[position] != '(') ++position;
    if (position < line.size()) ++position;
    std::string operand;
    (void)collectArgument(line, position, operand, EndsOperand, true, EmptyMacro::Skipped);

    // Read only after the operand has been collected; text without digits, as in an empty
    // variable, counts as 0.
    const int a = ReadDigits(variable);
    const int b = ReadDigits(operand);
    // Results wrap to 16 bits: 32767 + 1 is stored as "-32768". Two 16-bit factors still fit an
    // int before they are cut down.
    const auto asNumber = [](int value) { return NumberText(static_cast<std::int16_t>(value)); };
    switch (op) {
        case '=': variable = operand; break;
        // Stores a character's code: "A" gives "65" and "SP" gives "32".
        case '#': variable = NumberText(CharacterLiteralCode(operand)); break;
        case '+': variable = asNumber(a + b); break;
        case '-': variable = asNumber(a - b); break;
        case '*': variable = asNumber(a * b); break;
        // Division by zero gives 0, as does the remainder below, and the run goes on.
        case '/': variable = asNumber(b == 0 ? 0 : a / b); break;
        case '%': variable = asNumber(b == 0 ? 0 : a % b); break;
        // Only "&" is left for this case, the bitwise and: 12 & 10 gives 8.
        default: variable = asNumber(a & b); break;
    }
    // Only a plain assignment can get this long, as the other operators store a 16-bit number or a
    // character code.
    if (variable.size() > GeneratorMemory::kLongestVariable)
        variable.resize(GeneratorMemory::kLongestVariable);
    return kDropLine;
}

int Run::modifier(int number, std::string_view line, std::size_t& position) {
    // The operand has to follow the modifier directly; a blank between them already drops the
    // line.
    if (position >= line.size() || line[position] != '$' || !IsOperand(MacroNumberAt(line, position)))
        return kDropLine;
    const std::optional<std::string> operand = expandAside(line, position, true);
    if (!operand) return kDropLine;
    return write(modified(number, *operand));
}

std::string Run::modified(int number, const std::string& operand) {
    const PanelFacts panel = model_.panel();
    // A 64-bit value leaves room for the factors and shifts below.
    const long long v = ReadDigits(operand);
    const std::string point = settings_.decimalComma ? "," : ".";
    // Row and column positions in divided cells, with hundredths.
    const auto divided = [&](int division, bool fromOne) {
        // A division is a power of two, given by its exponent. The limits keep the shifts below
        // within what the type allows.
        const int d = std::clamp(division, 0, 31);
        const long long q = v >> d;
        // With v = 37 and d = 3, q is 4 and the rest is 37 - 32 = 5, so 500 >> 3 = 62 gives
        // "4.62", or "5.62" when counted from one.
        return NumberText(static_cast<int>(q + (fromOne ? 1 : 0))) + point +
               TwoDigits(((v - (q << d)) * 100) >> d);
    };
    // Sizes in tenths of divided cells, with hundredths.
    const auto sized = [&](int division) {
        const int d = std::clamp(division, 0, 31);
        // With v = 125, which is 12.5, and d = 2, q is 12 >> 2 = 3. The rest is 125 - (30 << 2) =
        // 5 tenths, and 50 >> 2 = 12 gives "3.12".
        const long long q = (v / 10) >> d;
        return NumberText(static_cast<int>(q)) + point + TwoDigits(((v - ((q * 10) << d)) * 10) >> d);
    };
    using namespace macro;
    switch (number) {
        case kTenths:
            // 125 gives "12.5".
            return NumberText(static_cast<int>(v / 10)) + point + NumberText(static_cast<int>(v % 10));
        case kPlusOne: return NumberText(static_cast<int>(v + 1));
        // The operand is in tenths of a cell: 125 with a cell width of 8 gives 8 * 125 / 10 = 100.
        // Multiplying first keeps the fraction until the final division.
        case kCellWidths: return NumberText(static_cast<int>(panel.cellWidth * v / 10));
        case kCellHeights: return NumberText(static_cast<int>(panel.cellHeight * v / 10));
        case kAmpersands: {
            std::string text = operand;
            // "~Save" becomes "&Save".
            std::ranges::replace(text, kMnemonicMark, '&');
            return text;
        }
        case kRowFromOne: return divided(panel.heightDivision, true);
        case kColumnFromOne: return divided(panel.widthDivision, true);
        case kWidthInCells: return sized(panel.widthDivision);
        case kHeightInCells: return sized(panel.heightDivision);
        case kColumnFromNought: return divided(panel.widthDivision, false);
        case kRowFromNought: return divided(panel.heightDivision, false);
        case kWithoutTildes: {
            std::string text;
            // Blanks and control characters go only while nothing else has been met, and a mark
            // counts as something: " ~Save as" becomes "Save as" with its inner blank kept.
            bool leading = true;
            for (const char character : operand) {
                if (leading && static_cast<unsigned char>(character) <= ' ') continue;
                leading = false;
                if (character != kMnemonicMark) text += character;
            }
            return text;
        }
        // The remaining modifiers turn a color into an attribute. The operand may be a literal
        // such as "X'1F'", which CharacterLiteralCode() reads as 31.
        default: return NumberText(colorAttribute(number, CharacterLiteralCode(operand)));
    }
}

std::string Run::colorName(bool background) {
    // The order matters: a groups loop comes first, and a static item met inside a field loop has
    // to be found before the field loop itself. Outside all loops the panel's color is used.
    const ColorOwner owner = (loops_ & kGroupsLoop)                     ? ColorOwner::Group
                             : ((loops_ & kStaticsLoop) || staticItem_) ? ColorOwner::Static
                             : (loops_ & kFieldLoop)                    ? ColorOwner::Field
                                                                        : ColorOwner::Panel;
    const int number = model_.colorNumber(owner);
    // Numbers below 10 are not looked up in the palette; colorAttribute() draws the same line and
    // answers 0.
    if (number < 10) return "Default";
    const std::optional<int> index = model_.paletteIndex(number, background);
    // The range check guards the table of 16 names.
    return index && *index >= 0 && *index < 16 ? kPaletteNames[*index] : "Default";
}

int Run::colorAttribute(int number, int color) {
    if (color < 10) return 0;
    int sum = 0;
    const std::optional<int> own = model_.paletteIndex(color, number == macro::kBackgroundAttribute);
    // Index 4 gives 4 + 1 + 2048 = 2053 and index 12 gives 4 + 1 + 4096 = 4101. The added 1 sets
    // index 0 apart from a color without an index, which adds nothing.
    if (own) sum += (*own % 8) + 1 + (*own < 8 ? 2048 : 4096);
    if (number == macro::kColorAttribute) {
        // Only the combined attribute adds the background, moved up by a factor of 32. Background
        // index 1 gives 2 * 32 + 65536 = 65600, so with a foreground index of 12 the sum is 4101 +
        // 65600 = 69701.
        if (const std::optional<int> back = model_.paletteIndex(color, true))
            sum += ((*back % 8) + 1) * 32 + (*back < 8 ? 65536 : 131072);
    }
    return sum;
}

}  // namespace generator
