/*
 * Turns stored colours into text for the colour list. ListPanelColors writes the fixed built-in
 * rows first, then a row for each colour in the runtime's list, and keeps the row numbers and
 * colour numbers in step. ColourSpecText names one part of a colour and is used for both halves of
 * a row.
 */
#include <array>
#include <string>

#include "editor/colours/colour_editor.h"
#include "runtime/core/base/number_text.h"
#include "runtime/core/records/record.h"
#include "runtime/core/store/resource_lists.h"

namespace editor {
namespace {

using runtime::ColorKind;
using runtime::ColorSpec;

// Indexed by the system colour's number less 1, so 5 gives "Menu text". The order must agree with
// the numbers that ReadColourText works out.
constexpr std::array<std::string_view, 8> kSystemColourNames = {
    "Default text", "Default window", "Highlight text", "Highlight",
    "Menu text",    "Menu",           "Button text",    "Button"};

// Indexed by the stored table index; the colour editor looks names up in a list of the same order.
constexpr std::array<std::string_view, 16> kPaletteNames = {
    "Black",     "Blue",       "Green",       "Cyan",       "Red",  "Magenta",       "Brown",  "Light grey",
    "Dark grey", "Light blue", "Light green", "Light cyan", "Pink", "Light magenta", "Yellow", "White"};

constexpr std::uint8_t kTransparent = 12;

/// The built-in colours that the list names, each by its number and its parts.
constexpr std::string_view kBuiltInRows[] = {"000 Default/Default", "001 Default text/Default window",
                                             "002 Highlight text/Highlight", "003 Menu text/Menu",
                                             "008 Button text/Button"};

// Shows the stored value from 0 to 255, not the percentage typed: 50 percent was stored as 127 and
// reads 127 here.
std::string Share(std::string_view letter, std::uint8_t value) {
    return std::string(letter) + "-" + runtime::FormatNumber(value, 3);
}

}  // namespace

std::string ColourSpecText(const ColorSpec& spec) {
    if (spec.kind == ColorKind::Table)
        return std::string(spec.tableIndex < kPaletteNames.size() ? kPaletteNames[spec.tableIndex] : "Black");
    if (spec.kind == ColorKind::Rgb)
        return Share("R", spec.red) + " " + Share("G", spec.green) + " " + Share("B", spec.blue);
    if (spec.systemColor == 0) return "Default";
    if (spec.systemColor == kTransparent) return "Transparent";
    // Numbers 1 to 8 have names; 0 and 12 were answered above, and the rest fall through to the
    // last text.
    if (spec.systemColor <= kSystemColourNames.size())
        return std::string(kSystemColourNames[spec.systemColor - 1]);
    return "Bad color - delete";
}

std::size_t ListPanelColors(std::vector<runtime::ColorNumber>& numbers, runtime::ColorNumber current,
                            std::span<char> list) {
    std::ranges::fill(list, ' ');
    numbers.clear();
    std::size_t currentRow = 0;
    const auto add = [&](runtime::ColorNumber number, const std::string& row) {
        const std::size_t at = numbers.size() * kColourRowLength;
        // Rows beyond 200, or beyond the room in the list, are dropped without a sign. If the
        // current colour is among them, the answer is row 1.
        if (numbers.size() == kMostColourRows || at + kColourRowLength > list.size()) return;
        // A row is cut to its place in the list.
        common::CopyPadded(list.subspan(at, kColourRowLength), row);
        numbers.push_back(number);
        if (number == current && currentRow == 0) currentRow = numbers.size();
    };
    for (const std::string_view row : kBuiltInRows)
        add(static_cast<runtime::ColorNumber>(runtime::ParseNumber(row.substr(0, 3))), std::string(row));
    for (const runtime::Record record : runtime::ResourcesOf(runtime::ResourceKind::Colors)) {
        const auto number = static_cast<runtime::ColorNumber>(runtime::ResourceId(record));
        const auto pair = common::Load<runtime::ColorPair>(record.part(runtime::Part::Letters));
        const std::string_view name = common::Trimmed(common::AsText(record.part(runtime::Part::Variable)));
        // A row can outgrow its 60 characters: a name of 30 with two RGB parts takes 4 + 31 + 17 +
        // 2 + 1 + 17 = 72, and the end of the background is then lost.
        std::string row = runtime::FormatNumber(number, 3) + " ";
        if (!name.empty()) row += std::string(name) + "/";
        row += ColourSpecText(pair.foreground);
        if (pair.foreground.kind == ColorKind::Rgb)
            row += "  ";
        else if (pair.foreground.kind == ColorKind::System && pair.foreground.systemColor == kTransparent)
            row += " ";
        row += "/" + ColourSpecText(pair.background);
        add(number, row);
    }
    return currentRow == 0 ? 1 : currentRow;
}

}  // namespace editor
