/*
 * Supplies the preview's wording by laying the lines of an optional text file over a built-in
 * table. Loading reads the file and hands its contents to the parser, which first copies all
 * built-in texts and then replaces those whose numbers it recognises. Texts are stored by their
 * place in the built-in table, not by their number, so both replacing and looking up go through
 * the same search for the place.
 */
#include "printer/preview/preview_texts.h"

#include <algorithm>
#include <array>

#include "common/padded_text.h"
#include "runtime/core/base/file_layer.h"
#include "runtime/core/base/options.h"
#include "runtime/core/records/letters.h"

namespace printer {
namespace {

// Limits both what is read from the file and what is parsed; a line that crosses the limit is cut
// there.
constexpr std::size_t kLongestTextFile = 2000;
constexpr std::size_t kNumberDigits = 3;
constexpr char kMaximisedMark = '>';

struct BuiltIn {
    PreviewText number;
    std::string_view text;
};

// The order here fixes where each text is stored in `PreviewTexts`. It need not follow the
// numbers.
constexpr std::array kBuiltIn{
    BuiltIn{PreviewText::FileMenu, "~File"},
    BuiltIn{PreviewText::GetAllPages, "Get ~all pages"},
    BuiltIn{PreviewText::CancelPrint, "~Cancel print"},
    BuiltIn{PreviewText::ExitPreview, "E~xit preview"},
    BuiltIn{PreviewText::EditMenu, "~Edit"},
    BuiltIn{PreviewText::Find, "~Find...  F3"},
    BuiltIn{PreviewText::ViewMenu, "~View"},
    BuiltIn{PreviewText::NextPage, "~Next page  ^PgDn"},
    BuiltIn{PreviewText::PreviousPage, "~Previous page  ^PgUp"},
    BuiltIn{PreviewText::FirstPage, "~First page"},
    BuiltIn{PreviewText::LastPage, "~Last page"},
    BuiltIn{PreviewText::WindowTitle, "Print Preview"},
    BuiltIn{PreviewText::CancelTitle, "Cancel print"},
    BuiltIn{PreviewText::CancelQuestion, "Are you sure?"},
    BuiltIn{PreviewText::ExitTitle, "Exit preview"},
    BuiltIn{PreviewText::PrintQuestion, "Would you like to print previewed pages?"},
    BuiltIn{PreviewText::ProgressTitle, "Progress..."},
    BuiltIn{PreviewText::GettingPage, "Getting page"},
    BuiltIn{PreviewText::PrintingPage, "Printing page"},
    BuiltIn{PreviewText::NotFound, "String not found"},
};
// Keeps the array in `PreviewTexts` as long as this table, so every place is a valid index there.
static_assert(kBuiltIn.size() == kPreviewTextCount);

std::optional<std::size_t> PlaceOf(int number) {
    for (std::size_t place = 0; place < kBuiltIn.size(); ++place) {
        if (static_cast<int>(kBuiltIn[place].number) == number) return place;
    }
    return std::nullopt;
}

// All three digits are required: "041Next" gives 41, while "41 Next" gives nothing because its
// third character is a blank.
std::optional<int> LineNumber(std::string_view line) {
    if (line.size() < kNumberDigits) return std::nullopt;
    int number = 0;
    for (const char digit : line.substr(0, kNumberDigits)) {
        if (!common::IsDigit(digit)) return std::nullopt;
        number = number * 10 + (digit - '0');
    }
    return number;
}

}  // namespace

PreviewTexts PreviewTexts::Parse(std::string_view contents) {
    PreviewTexts texts;
    for (std::size_t place = 0; place < kBuiltIn.size(); ++place) texts.texts[place] = kBuiltIn[place].text;
    contents = contents.substr(0, kLongestTextFile);
    while (!contents.empty()) {
        const std::size_t end = std::min(contents.find_first_of("\r\n"), contents.size());
        const std::string_view line = contents.substr(0, end);
        // Steps over one line-end character, or none after the last line. A CR LF pair thus yields
        // an empty line in between, which has no number and is skipped.
        contents.remove_prefix(std::min(end + 1, contents.size()));
        const std::optional<int> number = LineNumber(line);
        const std::optional<std::size_t> place = number ? PlaceOf(*number) : std::nullopt;
        if (!place) continue;
        std::string_view text = line.substr(kNumberDigits);
        // The mark is taken off before the title is stored, so it is not shown. In other texts a
        // leading ">" stays.
        if (kBuiltIn[*place].number == PreviewText::WindowTitle && text.starts_with(kMaximisedMark)) {
            texts.maximised = true;
            text.remove_prefix(1);
        }
        // Of two lines with the same number the later one counts, and a number with nothing after
        // it gives an empty text.
        texts.texts[*place] = text;
    }
    return texts;
}

PreviewTexts PreviewTexts::Load() {
    const std::optional<std::string> name = runtime::GetOption("?PVT");
    const runtime::File file = name ? runtime::FileOpen(*name) : runtime::File();
    // Without the option, or when the file does not open, the built-in texts stand alone.
    if (!file) return Parse({});
    std::string contents(kLongestTextFile, '\0');
    // Shrinks the buffer to the bytes read, so that the unused zeros are not parsed as text.
    contents.resize(
        runtime::FileRead(file, {reinterpret_cast<std::uint8_t*>(contents.data()), contents.size()}));
    return Parse(contents);
}

// A number missing from the table would give the text at place 0, the File menu's.
const std::string& PreviewTexts::operator[](PreviewText number) const {
    return texts[PlaceOf(static_cast<int>(number)).value_or(0)];
}

std::string TipOf(std::string_view text) {
    // "~Find...  F3" becomes "Find...": the two blanks set off the key's name. Without them the
    // whole text is kept.
    std::string tip(text.substr(0, text.find("  ")));
    std::erase(tip, runtime::kMnemonicMark);
    return tip;
}

}  // namespace printer
