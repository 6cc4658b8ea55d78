// One option dialog on the screen: its panel conversed with a value area of answers and, where it has one,
// a state area, until the user accepts or leaves it.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "editor/calls/blocks.h"
#include "editor/options/option_answers.h"
#include "runtime/core/base/key_codes.h"

namespace editor {

/// A state byte that greys a field, and one that leaves it as its panel has it.
inline constexpr char kGreyedState = 'g';
inline constexpr char kPlainState = 0;

class OptionDialog {
public:
    OptionDialog(const Name& panel, std::size_t valueLength, std::size_t stateLength = 0);

    /// Shows the subject's answers, and keeps a copy of them to tell the changed ones by.
    void show(std::span<const Answer> answers, OptionSubject& subject);
    /// Stores the answers that the user changed. Those refused are told, under the title, as "The value
    /// does not fit the object" for a number and as `textsRefused` for a text.
    void store(std::span<const Answer> answers, OptionSubject& subject, std::string_view title,
               std::string_view textsRefused) const;

    std::span<char> values();
    /// The value area as the record that the dialog declares for it, and back.
    template <common::Packed Values>
    Values valuesAs() {
        return common::Load<Values>(common::AsBytes(std::string_view(values().data(), values().size())));
    }
    template <common::Packed Values>
    void setValues(const Values& shown) {
        common::CopyClipped(common::Bytes(reinterpret_cast<std::uint8_t*>(values().data()), values().size()),
                            common::BytesOf(shown));
    }
    std::span<const char> shown() const;
    /// Whether any value differs from what was shown: a dialog left as it was stores nothing.
    bool changed() const;
    std::span<char> states();
    /// Takes the values as they now stand as those that were shown.
    void keepShown();
    /// Checks the answer when the subject now gives it (a colour or a font of its own, set by F2 or F3).
    void showGivenAnswer(const Answer& answer, OptionSubject& subject);

    /// Opens the dialog's window with its panel, without waiting for input.
    void openOnly();
    /// One conversation; the first opens the dialog's window. Answers the key that ended it.
    runtime::KeyCode converse();
    /// Converses until Enter or Esc; F2 and F3 show the given answers of these rows, where there are.
    runtime::KeyCode converseUntilEnd(std::span<const Answer> answers, OptionSubject& subject,
                                      std::optional<std::size_t> f2Row, std::optional<std::size_t> f3Row);
    const runtime::ConverseRecord& record() const;
    /// The field that the key ending the last conversation was pressed in, and its row in a table. Nothing
    /// for a key pressed on a button: the record then names the field last left as the one that ended, and
    /// the button as the one where input goes on.
    std::optional<runtime::FieldPlace> keyField() const;
    /// Whether the runtime answered the last conversation with 0.
    bool answeredOk() const;
    /// The next conversation starts in this field; in a repeat group, in that row of its table.
    void startIn(runtime::FieldId field, std::int16_t tableRow = 0);

    /// Makes the dialog's window the current one again, as after another dialog over it has closed.
    void select();
    /// Closes the dialog's window and makes the work window current again.
    void close();

private:
    Name panel_;
    std::size_t valueLength_;
    std::size_t stateLength_;
    common::ByteBuffer block_;
    std::string shown_;
};

}  // namespace editor
