/*
 * Maps each position of a date's picture to its place in the stored date, whose order of year,
 * month and day depends on the date format and not on the picture. The constructor works out all
 * places once, and the other methods read and write the parts of a stored date through them. A
 * DateLayout does not change afterwards and holds no date itself, so one layout serves for many
 * dates of the same format.
 */
#include "runtime/fields/pictures/dates.h"

#include "runtime/core/base/number_text.h"
#include "runtime/fields/pictures/picture.h"
#include "runtime/fields/pictures/stored_values.h"
#include "runtime/fields/pictures/text_helpers.h"

namespace runtime {
namespace {

constexpr char kOtherData = '9';
constexpr char kLiteral = ' ';
constexpr char kSeparator = '/';
constexpr std::size_t kFullYear = 4;
constexpr int kMonths = 12;

char LetterOf(const FieldFormat& format, char character) {
    const char letter = common::UpperCaseChar(character);
    if (letter == 'Y' || letter == 'M' || letter == 'D') return letter;
    return IsPictureDataChar(format, character) ? kOtherData : kLiteral;
}

/// The year 00 of a picture with two digits is a leap year by this rule too.
bool IsLeapYear(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

/// Month 0 is that of a picture without one.
int DaysInMonth(int month, int year) {
    constexpr int kDays[kMonths + 1] = {31, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return kDays[month] + (month == 2 && IsLeapYear(year) ? 1 : 0);
}

}  // namespace

std::string_view DateLayout::Digits::of(std::string_view date) const {
    return SubText(date, start, length);
}

// The cast rules out a negative number, which matters because the month becomes an index into a
// table.
int DateLayout::Digits::numberIn(std::string_view date) const {
    return static_cast<std::uint16_t>(ParseNumber(of(date)));
}

/// Too many digits lose their first ones, as a year loses its century.
void DateLayout::Digits::write(std::string& date, std::string_view digits) const {
    // The digits are set to the right and filled with zeros: in two places "7" becomes "07", and
    // "2024" becomes "24".
    common::CopyPadded(common::Slice(std::span(date), start, length), RightFitted(digits, length, '0'));
}

DateLayout::DateLayout(const FieldFormat& format, std::string_view picture)
    : hasSeparators_(format.dateFormat == DateFormat::WithSlashes) {
    for (const char character : picture) letters_ += LetterOf(format, character);
    // The lengths have to be known before the loop below can add them up to starting places.
    year_.length = std::ranges::count(letters_, 'Y');
    month_.length = std::ranges::count(letters_, 'M');
    day_.length = std::ranges::count(letters_, 'D');

    std::array order{&year_, &month_, &day_};
    if (format.dateFormat == DateFormat::DayMonthYear) order = {&day_, &month_, &year_};
    if (format.dateFormat == DateFormat::MonthDayYear || hasSeparators_) order = {&month_, &day_, &year_};
    std::size_t start = 0;
    for (Digits* digits : order) {
        digits->start = start;
        // With slashes, the picture MM/DD/YYYY puts the month at 0, the day at 3 and the year at
        // 6. Without them, the parts follow each other directly.
        start += digits->length + (hasSeparators_ ? 1 : 0);
    }

    // Found once for all positions: the picture of a date in free text can be thousands long.
    constexpr std::string_view kLetters = "YMD9 ";
    // One counter for each letter that LetterOf can answer. A new letter there must be added to
    // kLetters too, or the search for it would give an index outside the array.
    std::array<std::size_t, kLetters.size()> counts{};
    for (std::size_t position = 0; position < letters_.size(); ++position) {
        const char letter = letters_[position];
        storedIndexes_.push_back(placeOf(letter, position, counts[kLetters.find(letter)]++));
        // Literals get an entry as well, so that the vector can be indexed by picture position,
        // but their index means nothing and must not lengthen the stored date.
        if (letter != kLiteral) storedLength_ = std::max(storedLength_, storedIndexes_.back() + 1);
    }
}

std::size_t DateLayout::placeOf(char letter, std::size_t position, std::size_t before) const {
    if (letter != kOtherData) return (letter == 'Y' ? year_ : letter == 'M' ? month_ : day_).start + before;

    // Other data follows the date. A picture such as 99/99/99 has nothing else, and is stored as it stands.
    const std::size_t dateDigits = year_.length + month_.length + day_.length;
    if (!hasSeparators_) return dateDigits + before;
    // The end of the year is used here because the slashes take up room: MM/DD/YYYY has 8 digits,
    // but other data starts at index 10.
    return dateDigits == 0 ? position : year_.start + year_.length + before;
}

std::size_t DateLayout::storedIndex(std::size_t position) const {
    return storedIndexes_[position];
}

std::size_t DateLayout::storedLength() const {
    return storedLength_;
}

std::string DateLayout::emptyDate(std::size_t length) const {
    // With separators the whole text is filled with them. Digits written over it leave slashes
    // only in the gaps, at indexes 2 and 5 for MM/DD/YYYY.
    return std::string(length, hasSeparators_ ? kSeparator : '0');
}

bool DateLayout::isValid(std::string_view date) const {
    const int year = year_.numberIn(date);
    const int month = month_.numberIn(date);
    const int day = day_.numberIn(date);
    if (year == 0 && month == 0 && day == 0) return true;
    // A month or day of 0 is accepted only where the picture has no such part.
    if ((month_.length > 0 && month == 0) || (day_.length > 0 && day == 0)) return false;
    // The month is checked first, since DaysInMonth would read beyond its table for a month of 13.
    return month <= kMonths && day <= DaysInMonth(month, year);
}

std::string DateLayout::sortKey(std::string_view date) const {
    // The whole date at the end orders entries of the same day by their other data. "12/31/2024"
    // gives "20241231" followed by "12/31/2024".
    return std::string(year_.of(date)).append(month_.of(date)).append(day_.of(date)).append(date);
}

void DateLayout::expandCentury(std::string& date, std::string_view typedYear, int pivot) const {
    // A date of nothing but zeros is left alone, so that it goes on counting as empty instead of
    // gaining a century.
    if (year_.length != kFullYear || typedYear.size() > 2 || !HasNonzeroDigit(date)) return;
    const int year = ParseNumber(typedYear);
    // With a pivot of 30, a typed 29 becomes 2029 and a typed 30 becomes 1930.
    year_.write(date, FormatNumber(year + (year < pivot ? 2000 : 1900), kFullYear));
}

void DateLayout::write(std::string& date, std::string_view monthDayYear) const {
    constexpr Digits kMonth{0, 2}, kDay{3, 2}, kYear{6, kFullYear};
    month_.write(date, kMonth.of(monthDayYear).substr(0, month_.length));
    day_.write(date, kDay.of(monthDayYear).substr(0, day_.length));
    // A year with two digits in the picture keeps the last two of the four, as Digits::write drops
    // the first ones.
    year_.write(date, kYear.of(monthDayYear));
}

std::string DateInFieldFormat(const FieldFormat& format, std::string_view monthDayYear) {
    const PictureLayout picture = ParsePicture(format);
    const DateLayout layout(format, picture.expanded);
    std::string date = layout.emptyDate(picture.dataLength);
    layout.write(date, monthDayYear);
    return date;
}

}  // namespace runtime
