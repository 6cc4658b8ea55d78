/*
 * Passes packed blocks to the library to copy and paste text and to start programs, and compares
 * the return code, the block and the real clipboard. A block begins with a return code and length
 * words, and the text's place follows from adding the lengths before it. Areas are filled with '~'
 * before a paste, so that bytes the runtime leaves alone can be told from those it writes. The
 * last test makes the same calls on a runtime without a display.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/runtime/window/support/shown_panel.h"
#include "tests/support/files.h"
#include "tests/support/wait.h"

namespace runtime {
namespace {

using support::ShownPanel;

constexpr char kPanel[] = "panel MAIN size=40x8 window=main title=Main keys=Enter\n end";

#pragma pack(push, 1)

/// With two areas before the text, which the runtime skips.
struct ClipboardBlock {
    std::int16_t returnCode = 0;
    // The words give 10 bytes of lengths, areas of 3 and 1 bytes that make up the skipped four,
    // room for 40 characters, and the length of the text. The text thus begins at 2 + 10 + 4 = 16.
    std::uint16_t lengths[5]{sizeof lengths, 3, 1, sizeof text, 0};
    char skipped[4]{'a', 'b', 'c', 'd'};
    char text[40]{};

    // Gives the length word with a sign, so that a test can store a negative number in it.
    std::int16_t& capacity() { return reinterpret_cast<std::int16_t&>(lengths[3]); }
    std::int16_t& textLength() { return reinterpret_cast<std::int16_t&>(lengths[4]); }
    std::string_view shown() { return {text, sizeof text}; }
};

#pragma pack(pop)

// The calls inside need their leading colons, or the function would call itself. A failed ASSERT
// leaves just this function, and the test that called it goes on.
void EmptyClipboard() {
    ASSERT_TRUE(::OpenClipboard(nullptr));
    ::EmptyClipboard();
    ::CloseClipboard();
}

std::string ClipboardText() {
    if (!::OpenClipboard(nullptr)) return "(not open)";
    const HANDLE data = ::GetClipboardData(CF_TEXT);
    // The text is copied while the memory is locked and the clipboard open, because the handle
    // belongs to the clipboard.
    std::string text = data != nullptr ? static_cast<const char*>(::GlobalLock(data)) : "(no text)";
    if (data != nullptr) ::GlobalUnlock(data);
    ::CloseClipboard();
    return text;
}

TEST(Clipboard, TakesTheTextAndGivesBackWhatTheAreaHolds) {
    ShownPanel form(kPanel);
    ClipboardBlock copy;
    std::memcpy(copy.text, "Order 1001", 10);
    copy.textLength() = 10;
    EXPECT_EQ(form.library.call(FunctionCode::CopyToClipboard, &copy), 0);
    EXPECT_EQ(ClipboardText(), "Order 1001");

    // The text is cut to the room there is and gets neither blanks nor a terminator behind it, so
    // the '~' remain. A negative room counts as none and gives a length of 0.
    const struct {
        std::int16_t capacity;
        std::int16_t length;
        std::string_view text;
    } cases[] = {
        {40, 10, "Order 1001~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~"},
        {5, 5, "Order~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~"},
        {-3, 0, "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~"},
    };
    for (const auto& row : cases) {
        ClipboardBlock paste;
        std::memset(paste.text, '~', sizeof paste.text);
        paste.capacity() = row.capacity;
        EXPECT_EQ(form.library.call(FunctionCode::PasteFromClipboard, &paste), 0);
        EXPECT_EQ(paste.textLength(), row.length);
        EXPECT_EQ(paste.shown(), row.text);
        EXPECT_EQ(std::string_view(paste.skipped, 4), "abcd");
    }

    // A negative length copies nothing, and leaves an empty text.
    copy.textLength() = -5;
    EXPECT_EQ(form.library.call(FunctionCode::CopyToClipboard, &copy), 0);
    EXPECT_EQ(ClipboardText(), "");
}

TEST(Clipboard, CountsANegativeLengthBeforeTheTextAsNothing) {
    ShownPanel form(kPanel);
    const struct {
        std::int16_t header, firstArea, secondArea;
        std::size_t textOffset;
    } cases[] = {{-1, 8, 4, 14}, {10, -2, 4, 16}, {10, 3, -1, 15}};
    // The text's offset is 2 plus the three lengths, with a negative one taken as 0: 2 + 0 + 8 + 4
    // = 14, 2 + 10 + 0 + 4 = 16 and 2 + 10 + 3 + 0 = 15.
    for (const auto& row : cases) {
        // Room for a length read without its sign, so that a text put there shows.
        std::vector<std::uint8_t> block(70'000, '~');
        const auto setWord = [&](std::size_t offset, std::int16_t value) {
            std::memcpy(block.data() + offset, &value, sizeof value);
        };
        setWord(2, row.header);
        setWord(4, row.firstArea);
        setWord(6, row.secondArea);
        // The room is 5 and the text length 10, so the copy takes the whole text while the paste
        // below is cut to "Order".
        setWord(8, 5);
        setWord(10, 10);
        std::memcpy(block.data() + row.textOffset, "Order 1001", 10);
        EXPECT_EQ(form.library.call(FunctionCode::CopyToClipboard, block.data()), 0);
        EXPECT_EQ(ClipboardText(), "Order 1001");

        // This copy is made while the text is still in place, so it keeps "Order" after the block
        // itself is wiped. Bytes 10 and 11 are the length, low byte first. Comparing the whole
        // blocks also shows a write anywhere else.
        std::vector<std::uint8_t> expected = block;
        std::memset(block.data() + row.textOffset, '~', 10);
        std::memset(expected.data() + row.textOffset + 5, '~', 5);
        expected[10] = 5;
        expected[11] = 0;
        EXPECT_EQ(form.library.call(FunctionCode::PasteFromClipboard, block.data()), 0);
        EXPECT_TRUE(block == expected) << "text at " << row.textOffset;
    }
}

TEST(Clipboard, WithoutTextLeavesTheBlockAlone) {
    ShownPanel form(kPanel);
    EmptyClipboard();
    ClipboardBlock paste;
    std::memset(paste.text, '~', sizeof paste.text);
    paste.capacity() = 40;
    paste.textLength() = 7;
    // An answer of 1 means there was nothing to paste; the 7 and the '~' show that neither length
    // nor text was touched.
    EXPECT_EQ(form.library.call(FunctionCode::PasteFromClipboard, &paste), 1);
    EXPECT_EQ(paste.textLength(), 7);
    EXPECT_EQ(paste.shown(), std::string(40, '~'));
}

TEST(RunProgram, StartsTheCommandWithoutItsBlanksAndRefusesWhatItCannotStart) {
    ShownPanel form(kPanel);
    std::string block = support::TextBlockOf("cmd.exe /c echo started> started.txt" + std::string(30, ' '));
    EXPECT_EQ(form.library.call(FunctionCode::RunProgram, block.data()), 0);
    // The call returns without waiting for the command to finish, so the file may appear a little
    // later.
    EXPECT_TRUE(support::WaitUntil([] { return support::FileExists("started.txt"); }));

    block = support::TextBlockOf("no-such-program.exe   ");
    EXPECT_EQ(form.library.call(FunctionCode::RunProgram, block.data()), 1);

    // Cut to fit, it would start another command than was asked for.
    block = support::TextBlockOf("cmd.exe /c echo " + std::string(250, 'x') + "> long.txt");
    EXPECT_EQ(form.library.call(FunctionCode::RunProgram, block.data()), 1);
}

TEST(Clipboard, IsNeverThereWithoutADisplay) {
    const support::ShippedRuntime local("kv3local");
    ClipboardBlock block;
    block.textLength() = 4;
    block.capacity() = 40;
    EXPECT_EQ(local.call(FunctionCode::CopyToClipboard, &block), 1);
    EXPECT_EQ(local.call(FunctionCode::PasteFromClipboard, &block), 1);
    EXPECT_EQ(block.textLength(), 4);
    std::string command = support::TextBlockOf("no-such-program.exe");
    // Without a display the call succeeds even for a program that does not exist, unlike the same
    // request with a panel above.
    EXPECT_EQ(local.call(FunctionCode::RunProgram, command.data()), 0);
    local.call(FunctionCode::EndSession);
}

}  // namespace
}  // namespace runtime
