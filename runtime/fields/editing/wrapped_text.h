// Keeping words flowing through rows of one length. Nothing here knows a field or the display.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace runtime {

/// Stands behind a paragraph's last word. No word flows across it.
inline constexpr char kParagraphMark = '\xB6';

/// The row that is being edited, and all rows below it. An operation that would push text out of the last
/// row fails, and changes nothing.
class WrappedText {
public:
    /// There is at least one row. One that begins with a zero byte is empty.
    WrappedText(std::vector<std::string> rows, std::size_t rowLength);

    /// Without their trailing blanks.
    const std::vector<std::string>& rows() const { return rows_; }

    /// Moves the last word of a full first row to the start of the next, and answers its length: 0 when the
    /// row is not full, or is a single word. Fails when there is no next row.
    [[nodiscard]] std::optional<int> wrapLastWord();

    /// Fills the first row up with words from below, and so each row that has given some.
    void pullBackWords();

    /// Ends the first row's paragraph at this position. The rest of the row gets a row of its own.
    [[nodiscard]] bool breakParagraph(std::size_t position);

private:
    [[nodiscard]] bool carryOn(std::string words);
    [[nodiscard]] bool insertRow(std::size_t index, std::string text);
    bool pullWordInto(std::size_t index);

    std::vector<std::string> rows_;
    std::size_t rowLength_;
};

}  // namespace runtime
