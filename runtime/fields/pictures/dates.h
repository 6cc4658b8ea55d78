// Where the digits of a date's picture lie in the stored date.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/padded_text.h"
#include "runtime/fields/pictures/field_format.h"

namespace runtime {

/// Whether a character of a date's picture stands for a digit of the year. Either case counts.
constexpr bool IsYearSymbol(char character) {
    return common::UpperCaseChar(character) == 'Y';
}

class DateLayout {
public:
    /// Takes the expanded picture. Its letters count in either case.
    DateLayout(const FieldFormat& format, std::string_view picture);

    /// Just holds every data position of the picture.
    std::size_t storedLength() const;

    /// The place in the stored date of a data position of the picture.
    std::size_t storedIndex(std::size_t position) const;

    /// A stored date that is yet to get its digits, and has its separators if there are any.
    std::string emptyDate(std::size_t length) const;

    /// Whether there is such a day. A date of nothing but zeros is valid, too.
    bool isValid(std::string_view date) const;

    /// A text that begins with the year, the month and the day, and so orders dates by time.
    std::string sortKey(std::string_view date) const;

    /// Places a year that was typed with fewer than three digits, where the picture has four.
    void expandCentury(std::string& date, std::string_view typedYear, int pivot) const;

    /// Writes a day that is given as mm/dd/yyyy into a stored date.
    void write(std::string& date, std::string_view monthDayYear) const;

private:
    struct Digits {
        std::size_t start = 0;
        std::size_t length = 0;

        std::string_view of(std::string_view date) const;
        int numberIn(std::string_view date) const;
        void write(std::string& date, std::string_view digits) const;
    };

    /// Where a position with this letter goes, after `before` others with that letter.
    std::size_t placeOf(char letter, std::size_t position, std::size_t before) const;

    /// 'Y', 'M' or 'D'; '9' for any other data position; a blank for a literal.
    std::string letters_;
    bool hasSeparators_;
    Digits year_;
    Digits month_;
    Digits day_;
    std::vector<std::size_t> storedIndexes_;
    std::size_t storedLength_ = 0;
};

/// The stored form of a day that is given as mm/dd/yyyy.
std::string DateInFieldFormat(const FieldFormat& format, std::string_view monthDayYear);

}  // namespace runtime
