// The option dialogs show an object's attributes as one-letter answers, numbers and texts in the value area
// of a panel, and write back what the user changed. Each dialog is a table of answers: where an answer lies
// in the value area, and which attribute of the object it stands for. One routine shows them all and one
// stores them, so every dialog treats its answers alike.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "editor/calls/blocks.h"

namespace editor {

/// The letters of a yes and a no in a dialog's value area.
inline constexpr char kYes = 'y';
inline constexpr char kNo = 'n';

/// How an answer shows its attribute, and what it stores back.
enum class AnswerForm : std::uint8_t {
    /// The byte's letter, or 'B' for a zero byte, which 'B' stores again, and so does an erased letter.
    Letter,
    /// 'y' when the byte is not 0. 'y' keeps it, or stores `given` in a zero byte; 'n' stores 0.
    GivenByte,
    /// The same of a word, such as a font id.
    GivenWord,
    /// 'y' when the byte is 0, which 'y' stores; 'n' stores `given`.
    YesWhenZero,
    /// 'y' when the bits of `given` are set in the byte; 'y' sets them, 'n' clears them.
    Bit,
    /// 'y' when they are clear; 'y' clears them, 'n' sets them.
    BitClear,
    /// 'y' when the byte is the low letter of `given` or its high one; 'y' stores the low one, 'n' 0.
    EitherLetter,
    /// 'y' when the word is `given`, which 'y' stores; 'n' stores 0.
    WordEquals,
    /// A word as `width` digits with leading zeros: a size, a length or a key code, from 0 to 32767.
    Number,
    /// The same, from 0 to 65535, such as an offset in the program's area.
    UnsignedNumber,
    /// A byte likewise.
    ByteNumber,
    /// The same, a negative number with its sign in the last digit.
    SignedNumber,
    /// `width` characters, as they stand in the object; zero bytes are shown as blanks.
    Characters,
    /// A fill character, whose zero byte stands for a blank when the byte at `given` (a data type) is 0
    /// and for '0' otherwise.
    FillCharacter,
    /// The object's text of the number `given`, blank padded; taken back up to its last non-blank.
    Text,
    /// Shows the letter `given`, and stores nothing.
    Fixed,
    /// Shown and stored by the dialog's own rule; the routine leaves it alone.
    OwnRule,
};

/// The parts of an object in which its attributes lie.
enum class AttributeArea : std::uint8_t {
    /// An object's numbers and letters; of a panel, its geometry and properties.
    Numbers,
    Letters,
    /// The edited panel's own header values, which the work window does not show.
    Settings,
};

struct Answer {
    /// In the dialog's value area.
    std::uint16_t at;
    std::uint16_t width;
    AnswerForm form;
    AttributeArea area;
    /// The attribute's offset within its area; unused by `Text` and `Fixed`.
    std::uint16_t place;
    std::int16_t given = 0;
};

/// What the answers are read from and written into.
class OptionSubject {
public:
    virtual ~OptionSubject() = default;
    /// Empty when the subject has no such area.
    virtual std::span<std::uint8_t> area(AttributeArea which) = 0;
    virtual std::string_view text(std::size_t item) const = 0;
    /// False, with nothing changed, when the text does not fit.
    virtual bool setText(std::size_t item, std::string_view value) = 0;
};

/// Writes every answer into its place of the values.
void ShowAnswers(std::span<const Answer> answers, OptionSubject& subject, std::span<char> values);

/// The changed answers that could not be stored, which leave their attributes as they were.
struct Refusals {
    /// A text that did not fit the object's block.
    bool text = false;
    /// A number beyond its attribute's range, such as a negative size.
    bool number = false;

    bool any() const { return text || number; }
};

/// Stores the answers that differ from what was shown, so that an answer left alone leaves its attribute
/// exactly as it was. The answers that are refused are told; the others are stored.
Refusals StoreAnswers(std::span<const Answer> answers, OptionSubject& subject, std::span<const char> values,
                      std::span<const char> shown);

/// The answer's characters in the values.
std::string_view AnswerText(const Answer& answer, std::span<const char> values);

/// Whether the user changed the answer.
bool AnswerChanged(const Answer& answer, std::span<const char> values, std::span<const char> shown);

/// A letter answer's byte: 'B' stands for 0, and so does a blank, a letter erased.
std::uint8_t LetterByte(char answer);
char LetterOf(std::uint8_t byte);

/// A text answer as it is stored: up to its last non-blank.
std::string_view TypedText(std::string_view answer);

}  // namespace editor
