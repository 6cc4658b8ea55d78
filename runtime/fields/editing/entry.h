// A text under edit with its cursor: what each editing key does to the two. Nothing here knows a field or
// the display.
#pragma once

#include <optional>

#include "runtime/fields/editing/entry_text.h"
#include "runtime/fields/editing/right_aligned_number.h"

namespace runtime {

struct EntryMode {
    /// The text is drawn at the right or in the centre, so the cursor stays within it.
    bool justified = false;
    bool shiftsLeft = false;
    /// Characters come in from the right.
    bool rightAligned = false;
    /// The first thing that the user does, if it is typing, replaces the text.
    bool blankFirst = false;
    /// Unless that is the decimal point, which then only moves the cursor.
    bool pointJumps = true;
};

enum class Typing { Refused, Done, FilledField };

/// A view of a text and a cursor. The cursor only rests where something can be typed, or behind the end.
class Entry {
public:
    Entry(std::string& text, int& cursor, const FieldFormat& format, EntryMode mode);

    const EntryText& text() const { return text_; }

    /// Lays the text out for editing. The cursor goes to `position`, unless the alignment decides.
    void start(int position);

    /// Goes on after validation has justified the text, refused it and put the cursor back.
    void restart();

    /// Typing no longer replaces the whole text.
    void keepText() { blankFirst_ = false; }
    bool replacesText() const { return blankFirst_; }

    void moveTo(int position);
    /// False at the field's first or last position.
    bool moveLeft();
    bool moveRight();

    /// Whether the cursor stands where a character could go.
    bool hasRoom() const;
    Typing type(char character, bool inserts);

    /// These answer false when there is nothing that they could take away.
    bool erase();
    bool eraseToEnd();
    bool backspace();

    /// For text that goes on behind a paragraph's end.
    void dropParagraphMarkBeforeCursor();

private:
    bool takesInput(int position) const;
    std::optional<int> findInputPosition(int step) const;
    void settle(int step);
    void replaceTextFor(char character);
    Typing advanceTo(int position);

    FieldFormat format_;
    EntryMode mode_;
    EntryText text_;
    int& cursor_;
    std::optional<RightAlignedNumber> number_;
    bool blankFirst_ = false;
    /// In a right-aligned mask or date: how many more characters may come in at the right.
    int freePlaces_ = 0;
};

}  // namespace runtime
