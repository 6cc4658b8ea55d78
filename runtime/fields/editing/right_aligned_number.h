// Editing a number as on a calculator: it is shown formatted after every key, and its digits come in at
// the decimal point. Nothing here knows a field or the display.
#pragma once

#include <optional>
#include <string>

#include "runtime/fields/pictures/picture.h"

namespace runtime {

/// A view of the text under edit, which it keeps at the left edge. Each operation takes the cursor's position
/// and answers the new one.
class RightAlignedNumber {
public:
    RightAlignedNumber(std::string& text, FieldFormat format);

    /// Takes the text as it stands now, and answers where the cursor begins.
    int start();

    /// The cursor rests on digits, and on the point while another digit fits in front of it.
    bool passesOver(int position) const;

    /// A digit, a sign, or the point, which cuts the whole number off at the cursor. Nothing, with nothing
    /// changed, when the picture has no place for the character.
    std::optional<int> type(char character, int cursor, bool inserts);

    /// On the point, this takes the digit before it.
    int erase(int cursor);
    int eraseToEnd(int cursor);

private:
    /// The digits, divided at the point and at the cursor.
    struct Digits {
        std::string whole;
        std::string fraction;
        bool cursorInFraction = false;
        /// The index of the digit at the cursor, in the part that it is in.
        std::size_t cursor = 0;

        std::string& part() { return cursorInFraction ? fraction : whole; }
    };

    Digits digitsAround(int cursor) const;
    std::optional<int> typeDigit(char digit, Digits digits, bool inserts);
    int show(const Digits& digits);
    void alignLeft();
    int positionOfCursor(const Digits& digits) const;

    std::string& text_;
    FieldFormat format_;
    PictureLayout layout_;
    std::size_t wholePlaces_;
    /// Without a point in the picture, the position behind the number.
    int point_ = 0;
    /// Kept apart from the text, since zero shows no sign and a minus may be typed first.
    bool negative_ = false;
};

}  // namespace runtime
