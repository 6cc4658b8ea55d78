// Editing the characters of an entry field. Nothing here knows a field or the display.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "runtime/fields/pictures/field_format.h"

namespace runtime {

/// A view of the text under edit. Characters move between its data positions, and pass over the literals of
/// a mask or a date. No position, however far outside, does any harm.
class EntryText {
public:
    /// Fills `text` up to the format's display length. Only the first 500 positions are edited.
    EntryText(std::string& text, const FieldFormat& format);

    int length() const { return length_; }
    std::span<char> characters() const;

    /// With its counts written out; empty for a field that is neither a date nor of special format.
    const std::string& mask() const { return mask_; }
    bool isMaskLiteral(int position) const;

    /// The position behind the last character that is not a blank.
    int endOfText() const;
    bool isFull() const { return endOfText() == length_; }

    /// How many data positions lie before both `end` and the first one that holds something.
    int freePlaces(int end) const;

    void put(int position, char character);
    /// The last character drops out.
    void insertBlank(int position);
    void erase(int position);
    void eraseToEnd(int position);
    /// Blanks the literals too.
    void clear();

    /// The character comes in at the right, and the first one drops out.
    void pushFromRight(char character);
    /// What lies left of the position closes the gap.
    void eraseAndPullRight(int position);

private:
    /// The data positions from `begin` up to `end`.
    std::vector<int> places(int begin, int end) const;

    /// These move the characters of those positions by one, and let `incoming` in at the other end.
    void shiftLeft(int begin, int end, char incoming);
    void shiftRight(int begin, int end, char incoming);

    std::string& text_;
    int length_;
    std::string mask_;
    std::string_view dataLetters_;
    char emptyCharacter_;
};

}  // namespace runtime
