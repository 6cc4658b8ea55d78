/*
 * Parses source text into nested blocks of statements by recursive descent. Parser keeps the
 * unread text as a view whose front is cut off as characters are taken, so the Source has to
 * outlive it. Errors are collected with the source's name and line, and parsing goes on after
 * each.
 */
#include "panelcompiler/source.h"

#include <array>
#include <utility>

namespace panelcompiler {
namespace {

// A keyword whose block closes with `end` has to be listed here. Otherwise its `end` would close
// the block around it.
constexpr std::array<std::string_view, 5> kKeywordsWithBody{"panel", "group", "repeat", "menu", "submenu"};
constexpr std::string_view kItemEnds = " \t\r\n,=\"";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

class Parser {
public:
    Parser(const Source& source, Errors& errors) : name_(source.name), rest_(source.text), errors_(errors) {
        skip(kByteOrderMark);
    }

    /// The statements up to the `end` of `opener`, or up to the end of the source for null.
    std::vector<Block> body(const Statement* opener) {
        std::vector<Block> blocks;
        while (std::optional<Statement> statement = nextStatement()) {
            if (statement->keyword() == "end") {
                statement->reportUnread();
                if (opener != nullptr) return blocks;
                statement->fail("there is nothing to end");
                continue;
            }
            const bool hasBody = std::ranges::count(kKeywordsWithBody, statement->keyword()) > 0;
            // The inner call takes everything up to and including the matching `end`, so this loop
            // goes on behind it.
            blocks.push_back({*statement, hasBody ? body(&*statement) : std::vector<Block>()});
        }
        if (opener != nullptr) opener->fail(opener->keyword() + " has no end");
        return blocks;
    }

private:
    std::optional<Statement> nextStatement() {
        for (skipBlanks(); skip("\n"); skipBlanks()) ++line_;
        if (rest_.empty()) return std::nullopt;

        // Taken before the words are read, since continued lines move the line count on. Errors in
        // the statement then name its first line.
        const std::string start = origin();
        const std::string keyword = item();
        std::vector<Statement::Word> words;
        for (skipBlanks(); !rest_.empty() && !rest_.starts_with('\n'); skipBlanks()) words.push_back(word());
        return Statement(keyword, std::move(words), start, errors_);
    }

    Statement::Word word() {
        Statement::Word word{.quoted = rest_.starts_with('"')};
        word.value = {item()};
        // The first item turns out to be a name only when an equals sign follows. For `size=20,40`
        // the item `size` moves to the name, 20 takes its place and the loop below adds 40.
        if (skip("=")) word.name = std::exchange(word.value.front(), item());
        while (skip(",")) {
            // A list may go on in the next line after a comma, a blank and a backslash. A blank
            // alone is not skipped, so the item after it counts as missing.
            if (rest_.starts_with(" \\")) skipBlanks();
            word.value.push_back(item());
        }
        return word;
    }

    std::string item() {
        if (skip("\"")) return quotedText();
        std::string text;
        while (!rest_.empty() && kItemEnds.find(rest_.front()) == kItemEnds.npos) text += character();
        if (text.empty()) fail("a name or value is missing");
        return text;
    }

    /// As in COBOL, a doubled quote stands for one.
    std::string quotedText() {
        std::string text;
        while (!rest_.empty() && !rest_.starts_with('\n')) {
            // The first quote is taken here; if another follows, the loop goes on and adds that
            // one. So `"a""b"` gives a"b.
            if (rest_.starts_with('"') && skip("\"") && !rest_.starts_with('"')) return text;
            text += character();
        }
        fail("a text lacks its closing quote");
        return text;
    }

    /// UTF-8 writes ANSI's upper half as two bytes, of which the first is 0xC2 or 0xC3.
    char character() {
        constexpr std::uint8_t kFirstMultiByte = 0x80, kLeadOfLower = 0xC2, kLeadOfUpper = 0xC3,
                               kUpperStep = 0x40;
        const std::uint8_t lead = takeByte();
        if (lead < kFirstMultiByte) return static_cast<char>(lead);
        if ((lead == kLeadOfLower || lead == kLeadOfUpper) && continuesCharacter()) {
            // The bytes C3 A9 give A9 + 40 = E9, and C2 A3 give A3.
            return static_cast<char>(takeByte() + (lead == kLeadOfUpper ? kUpperStep : 0));
        }
        // Dropping the remaining bytes of the character gives one error and one question mark for
        // it, not one for each byte.
        fail(continuesCharacter() ? "a text holds a character that is not in ISO 8859-1"
                                  : "a text is not in UTF-8");
        while (continuesCharacter()) takeByte();
        return '?';
    }

    bool continuesCharacter() const {
        constexpr std::uint8_t kKindBits = 0xC0, kContinuation = 0x80;
        return !rest_.empty() && (rest_.front() & kKindBits) == kContinuation;
    }

    /// Comments and continued lines count as blanks.
    void skipBlanks() {
        for (;;) {
            // The newline stays, so that nextStatement ends the statement there and counts the
            // line. The minimum covers a comment on a last line without a newline, where find
            // answers npos.
            if (rest_.starts_with('#')) rest_.remove_prefix(std::min(rest_.find('\n'), rest_.size()));
            if (skip("\\\n") || skip("\\\r\n")) {
                ++line_;
            } else if (!skip(" ") && !skip("\t") && !skip("\r")) {
                return;
            }
        }
    }

    bool skip(std::string_view text) {
        if (!rest_.starts_with(text)) return false;
        rest_.remove_prefix(text.size());
        return true;
    }

    std::uint8_t takeByte() {
        // The text must not be empty here; the callers test for that first.
        const char byte = rest_.front();
        rest_.remove_prefix(1);
        return byte;
    }

    std::string origin() const { return name_ + ':' + std::to_string(line_); }
    void fail(const std::string& reason) { errors_.push_back(origin() + ": " + reason); }

    std::string name_;
    std::string_view rest_;
    Errors& errors_;
    int line_ = 1;
};

}  // namespace

std::vector<Block> ParseSource(const Source& source, Errors& errors) {
    return Parser(source, errors).body(nullptr);
}

}  // namespace panelcompiler
