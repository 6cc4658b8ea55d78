/*
 * Translates between the raw bytes of an object's attributes and the characters of a dialog's
 * value area, as a table of answers directs. Showing runs from ShowAnswers through Shown. Storing
 * runs from StoreAnswers through Store, for changed answers alone. Both ways find the bytes with
 * AttributeSize and AttributeBytes and then switch on the answer's form, so a new form needs its
 * case in the size, in Shown and in Store. Nothing is kept between calls: the caller holds the
 * values and the copy of what was shown.
 */
#include "editor/options/option_answers.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "common/padded_text.h"
#include "runtime/core/base/number_text.h"
#include "runtime/core/base/overpunch.h"

namespace editor {
namespace {

// A byte that really holds the letter 'B' looks the same as a zero byte, and a typed 'B' stores 0.
constexpr char kZeroLetter = 'B';

/// The attribute's bytes, or nothing when the area is too short for them.
std::span<std::uint8_t> AttributeBytes(const Answer& answer, OptionSubject& subject, std::size_t size) {
    const std::span<std::uint8_t> area = subject.area(answer.area);
    // Without this test subspan would run past the area. A form of size 0 also ends with an empty
    // span, so callers need to test only for emptiness.
    if (answer.place + size > area.size()) return {};
    return area.subspan(answer.place, size);
}

std::int16_t WordOf(std::span<const std::uint8_t> bytes) {
    std::int16_t word = 0;
    // Copied because an attribute may lie at an odd offset, where reading through a word pointer
    // is not allowed. The caller makes sure that two bytes are there.
    std::memcpy(&word, bytes.data(), sizeof word);
    return word;
}

void SetWord(std::span<std::uint8_t> bytes, std::int16_t word) {
    std::memcpy(bytes.data(), &word, sizeof word);
}

std::size_t AttributeSize(const Answer& answer) {
    switch (answer.form) {
        case AnswerForm::GivenWord:
        case AnswerForm::Number:
        case AnswerForm::UnsignedNumber:
        case AnswerForm::SignedNumber: return sizeof(std::int16_t);
        case AnswerForm::Characters: return answer.width;
        case AnswerForm::WordEquals: return sizeof(std::int16_t);
        case AnswerForm::Text:
        case AnswerForm::Fixed:
        // These forms have no bytes of their own, so Shown and Store must deal with a text before
        // they look at the span.
        case AnswerForm::OwnRule: return 0;
        default: return 1;
    }
}

std::string SignedDigits(std::int16_t value, std::size_t width) {
    std::string digits = runtime::FormatNumber(value < 0 ? -value : value, width);
    // The digits are made from the magnitude first, as the sign is then worked into the last of
    // them.
    if (value < 0) runtime::EncodeSignDigit(digits, runtime::SignForm::ProgramBit);
    return digits;
}

/// The sign is read from the last digit, as it is shown, or from a minus that the user typed.
std::int16_t ReadSignedDigits(std::string_view answer) {
    std::string digits(answer);
    const bool typedMinus = answer.find('-') != std::string_view::npos;
    // The decoding stands to the left of the ||, so that it runs even when a minus was typed; the
    // other way round, the digits could reach ParseNumber with their sign still in them.
    const bool negative = runtime::DecodeSignDigit(digits, runtime::SignForm::ProgramBit) || typedMinus;
    const std::int16_t value = runtime::ParseNumber(digits);
    return static_cast<std::int16_t>(negative ? -value : value);
}

/// The number typed, when it lies from 0 to `highest`: a minus anywhere makes it negative, and other
/// characters than digits are passed over.
std::optional<std::uint16_t> TypedNumber(std::string_view typed, std::int32_t highest) {
    std::int32_t number = 0;
    for (const char each : typed) {
        // Holding the number at highest + 1 keeps a long entry from overflowing and still marks it
        // as too large: with a highest of 32767, 99999 becomes 32768 and is refused.
        if (each >= '0' && each <= '9') number = std::min(number * 10 + (each - '0'), highest + 1);
    }
    // A minus before zero is accepted as 0. An entry without digits is 0 as well, so erasing a
    // number stores 0.
    const bool negative = typed.find('-') != std::string_view::npos && number != 0;
    if (negative || number > highest) return std::nullopt;
    return static_cast<std::uint16_t>(number);
}

/// What a fill character shows: a zero byte as the character that it stands for.
char FillShown(std::uint8_t fill, OptionSubject& subject, const Answer& answer) {
    if (fill != 0) return static_cast<char>(fill);
    const std::span<std::uint8_t> area = subject.area(answer.area);
    // For this form `given` is an offset in the same area, not a value to store; an offset beyond
    // the area shows a blank.
    const auto typeAt = static_cast<std::size_t>(answer.given);
    return typeAt < area.size() && area[typeAt] != 0 ? '0' : ' ';
}

char YesNo(bool yes) {
    return yes ? kYes : kNo;
}

std::string Shown(const Answer& answer, OptionSubject& subject) {
    const std::span<std::uint8_t> bytes = AttributeBytes(answer, subject, AttributeSize(answer));
    if (answer.form == AnswerForm::Text)
        return std::string(subject.text(static_cast<std::size_t>(answer.given)));
    if (answer.form == AnswerForm::Fixed) return std::string(1, static_cast<char>(answer.given));
    if (bytes.empty()) return {};
    const auto mask = static_cast<std::uint8_t>(answer.given);
    switch (answer.form) {
        case AnswerForm::Letter: return std::string(1, LetterOf(bytes[0]));
        case AnswerForm::GivenByte: return std::string(1, YesNo(bytes[0] != 0));
        case AnswerForm::GivenWord: return std::string(1, YesNo(WordOf(bytes) != 0));
        case AnswerForm::YesWhenZero: return std::string(1, YesNo(bytes[0] == 0));
        // Every bit of the mask must be set. With a mask of 6, a byte of 2 answers 'n' here and
        // also 'n' under BitClear.
        case AnswerForm::Bit: return std::string(1, YesNo((bytes[0] & mask) == mask));
        case AnswerForm::BitClear: return std::string(1, YesNo((bytes[0] & mask) == 0));
        case AnswerForm::EitherLetter:
            // Zero is ruled out first, because a `given` with a single letter has 0 as its high
            // byte, which an empty attribute would match.
            return std::string(1, YesNo(bytes[0] != 0 && (bytes[0] == (answer.given & 0xFF) ||
                                                          bytes[0] == ((answer.given >> 8) & 0xFF))));
        case AnswerForm::WordEquals: return std::string(1, YesNo(WordOf(bytes) == answer.given));
        case AnswerForm::Number:
        case AnswerForm::UnsignedNumber: return runtime::FormatNumber(WordOf(bytes), answer.width);
        case AnswerForm::ByteNumber: return runtime::FormatNumber(bytes[0], answer.width);
        case AnswerForm::FillCharacter: return std::string(1, FillShown(bytes[0], subject, answer));
        case AnswerForm::SignedNumber: return SignedDigits(WordOf(bytes), answer.width);
        case AnswerForm::Characters: {
            std::string characters(reinterpret_cast<const char*>(bytes.data()), bytes.size());
            std::ranges::replace(characters, '\0', ' ');
            return characters;
        }
        default: return {};
    }
}

/// False, with the attribute left as it was, when a text did not fit or a number lies beyond its range.
bool Store(const Answer& answer, OptionSubject& subject, std::string_view typed) {
    if (answer.form == AnswerForm::Text)
        return subject.setText(static_cast<std::size_t>(answer.given), TypedText(typed));
    const std::span<std::uint8_t> bytes = AttributeBytes(answer, subject, AttributeSize(answer));
    // An attribute that the subject lacks is passed over and is not reported as a refusal.
    if (bytes.empty() || typed.empty()) return true;
    // Any character other than 'y', a blank included, counts as a no.
    const bool yes = typed.front() == kYes;
    const auto mask = static_cast<std::uint8_t>(answer.given);
    switch (answer.form) {
        case AnswerForm::Letter: bytes[0] = LetterByte(typed.front()); break;
        case AnswerForm::GivenByte:
            if (!yes)
                bytes[0] = 0;
            else if (bytes[0] == 0)
                bytes[0] = mask;
            break;
        case AnswerForm::GivenWord:
            if (!yes)
                SetWord(bytes, 0);
            else if (WordOf(bytes) == 0)
                SetWord(bytes, answer.given);
            break;
        case AnswerForm::YesWhenZero: bytes[0] = yes ? 0 : mask; break;
        case AnswerForm::Bit:
            // Only the mask's bits change, since the byte may hold other flags: with a mask of 4,
            // a no turns 5 into 1.
            bytes[0] = static_cast<std::uint8_t>(yes ? bytes[0] | mask : bytes[0] & ~mask);
            break;
        case AnswerForm::BitClear:
            bytes[0] = static_cast<std::uint8_t>(yes ? bytes[0] & ~mask : bytes[0] | mask);
            break;
        case AnswerForm::EitherLetter:
            bytes[0] = yes ? static_cast<std::uint8_t>(answer.given & 0xFF) : 0;
            break;
        case AnswerForm::WordEquals: SetWord(bytes, yes ? answer.given : std::int16_t{0}); break;
        case AnswerForm::Number:
        case AnswerForm::UnsignedNumber: {
            const bool isUnsigned = answer.form == AnswerForm::UnsignedNumber;
            const std::optional<std::uint16_t> number =
                TypedNumber(typed, isUnsigned ? UINT16_MAX : INT16_MAX);
            if (!number) return false;
            // The cast keeps the 16 bits: 40000 is stored as the word -25536.
            SetWord(bytes, static_cast<std::int16_t>(*number));
            break;
        }
        case AnswerForm::ByteNumber: bytes[0] = static_cast<std::uint8_t>(runtime::ParseNumber(typed)); break;
        case AnswerForm::FillCharacter:
            // A character equal to what a zero byte would show goes back to zero. Where the type
            // byte is not 0, a typed '0' stores 0 and a '*' stores itself; where it is 0, a blank
            // stores 0 and a '0' stores the character.
            bytes[0] =
                typed.front() == FillShown(0, subject, answer) ? 0 : static_cast<std::uint8_t>(typed.front());
            break;
        case AnswerForm::SignedNumber: SetWord(bytes, ReadSignedDigits(typed)); break;
        case AnswerForm::Characters:
            // The whole width is written, so zero bytes that were shown as blanks become real
            // blanks once any character of the answer changes.
            std::memcpy(bytes.data(), typed.data(), std::min(typed.size(), bytes.size()));
            break;
        default: break;
    }
    return true;
}

}  // namespace

std::uint8_t LetterByte(char answer) {
    return answer == kZeroLetter || answer == ' ' ? 0 : static_cast<std::uint8_t>(answer);
}

char LetterOf(std::uint8_t byte) {
    return byte == 0 ? kZeroLetter : static_cast<char>(byte);
}

std::string_view TypedText(std::string_view answer) {
    return common::Trimmed(answer);
}

std::string_view AnswerText(const Answer& answer, std::span<const char> values) {
    // An answer beyond the values reads as empty, both now and as shown, and so counts as
    // unchanged.
    if (answer.at + answer.width > values.size()) return {};
    return {values.data() + answer.at, answer.width};
}

bool AnswerChanged(const Answer& answer, std::span<const char> values, std::span<const char> shown) {
    return AnswerText(answer, values) != AnswerText(answer, shown);
}

void ShowAnswers(std::span<const Answer> answers, OptionSubject& subject, std::span<char> values) {
    for (const Answer& answer : answers) {
        if (answer.at + answer.width > values.size() || answer.form == AnswerForm::OwnRule) continue;
        // An attribute that the subject lacks yields an empty text, which clears the place instead
        // of leaving old characters there.
        common::CopyPadded(values.subspan(answer.at, answer.width), Shown(answer, subject));
    }
}

Refusals StoreAnswers(std::span<const Answer> answers, OptionSubject& subject, std::span<const char> values,
                      std::span<const char> shown) {
    Refusals refused;
    for (const Answer& answer : answers) {
        // Storing an untouched answer could alter its attribute: a YesWhenZero byte of 3 with a
        // `given` of 1 shows 'n', and storing that 'n' would make it 1.
        if (answer.form == AnswerForm::OwnRule || !AnswerChanged(answer, values, shown)) continue;
        // A refusal does not end the loop; the answers after it are still stored.
        if (Store(answer, subject, AnswerText(answer, values))) continue;
        (answer.form == AnswerForm::Text ? refused.text : refused.number) = true;
    }
    return refused;
}

}  // namespace editor
