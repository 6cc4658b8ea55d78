/*
 * Turns the menu block into editable lines and back. FillLines reads the stored items in order and
 * writes each as text with one "=" for each level below the top, working the level out from the
 * parent ids. RebuildMenu goes the other way: it measures the texts, sets the shared text width,
 * then stores the items anew with parents taken from the "=" marks. Both reach an item through
 * ItemAt, whose stride follows the width in the block's header, so that width must be right before
 * an item is touched. InsertLine and DeleteLine change only the lines; the block follows at the
 * next RebuildMenu.
 */
#include "editor/menus/menu_lines.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "common/padded_text.h"

namespace editor {
namespace {

constexpr std::size_t kLevels = 10;
constexpr char kLevelMark = '=';
constexpr std::string_view kSeparatorText = "-";

// Cuts spaces and NULs from the end only, so leading "=" marks and inner spaces stay.
std::string TextOf(const auto& field) {
    std::string text(field.data(), field.size());
    while (!text.empty() && (text.back() == ' ' || text.back() == '\0')) text.pop_back();
    return text;
}

// Only the text decides: a line with just an id, key or mark counts as blank, and RebuildMenu
// drops it.
bool IsBlank(const MenuLine& line) {
    return std::ranges::all_of(line.text, [](char each) { return each == ' '; });
}

// Every byte becomes a space, the digit columns too, and DigitsOf reads those as 0.
MenuLine BlankLine() {
    MenuLine line;
    std::ranges::fill(common::AsChars(common::BytesOf(line)), ' ');
    return line;
}

// The item is a view into the block, so what is stored through it changes the block itself.
runtime::MenuItem ItemAt(MenuBlock& block, std::size_t index) {
    return runtime::MenuItem(
        common::Bytes(block.items).subspan(index * block.itemLength(), block.itemLength()),
        {MenuBlock::kItemNumbers, MenuBlock::kItemLetters, static_cast<std::uint16_t>(block.textWidth()), 0,
         static_cast<std::uint16_t>(block.textWidth())});
}

}  // namespace

// Characters that are not digits are passed over: "0 12" gives 12, and a blank column gives 0.
int DigitsOf(std::span<const char> field) {
    int value = 0;
    for (const char digit : field)
        if (common::IsDigit(digit)) value = value * 10 + (digit - '0');
    return value;
}

// Right-aligned with leading zeros, and the high digits go when the column is too narrow: in three
// columns 7 becomes "007" and 12345 becomes "345".
void PutDigits(std::span<char> field, int value) {
    const std::string digits = std::to_string(value);
    std::ranges::fill(field, '0');
    std::ranges::copy(digits.substr(digits.size() > field.size() ? digits.size() - field.size() : 0),
                      field.end() - static_cast<std::ptrdiff_t>(std::min(digits.size(), field.size())));
}

/// The lines of the menu's items, each indented by its level.
void FillLines(MenuBlock& block, MenuEditorValues& values) {
    // The id last seen at each level. An item's level is one more than that of its parent: ids 1,
    // 2 under 1 and 3 under 2 come out at levels 0, 1 and 2. A parent not found here puts the item
    // at the top.
    std::array<std::int16_t, kLevels> lastIds{};
    const auto count = static_cast<std::size_t>(std::max<std::int16_t>(block.numbers.itemCount, 0));
    for (std::size_t index = 0; index < count && index < MenuEditorValues::kLines; ++index) {
        const runtime::MenuItem item = ItemAt(block, index);
        const auto numbers = common::Load<runtime::MenuItemNumbers>(item.numberBytes());
        const auto letters = common::Load<runtime::MenuItemLetters>(item.letterBytes());
        std::size_t level = 0;
        if (numbers.parentId != 0) {
            const auto parent = std::ranges::find(lastIds, numbers.parentId);
            level = parent == lastIds.end()
                        ? 0
                        : std::min<std::size_t>(parent - lastIds.begin() + 1, kLevels - 1);
        }
        lastIds[level] = numbers.id;
        MenuLine& line = values.lines[index];
        std::string text(level, kLevelMark);
        text += letters.kind == runtime::MenuItemKind::Separator ? std::string(kSeparatorText)
                                                                 : TextOf(common::AsText(item.texts()));
        common::CopyPadded(line.text, text);
        PutDigits(line.id, numbers.id);
        // A key of 0 leaves the column as it was, blank.
        if (numbers.key != 0) PutDigits(line.key, numbers.key);
        // Submenu has no mark of its own, since RebuildMenu finds it again from the nesting.
        if (letters.kind == runtime::MenuItemKind::Cancel) line.mark = kCancelMark;
    }
}

/// The menu made again of the lines, in their order.
void RebuildMenu(MenuBlock& block, const MenuEditorValues& values) {
    const auto levelOf = [](const MenuLine& line) {
        const auto marks = std::ranges::find_if(line.text, [](char each) { return each != kLevelMark; });
        return static_cast<std::size_t>(marks - line.text.begin());
    };
    std::size_t width = 0;
    for (const MenuLine& line : values.lines) {
        const std::string text = TextOf(line.text);
        width = std::max(width, text.size() > levelOf(line) ? text.size() - levelOf(line) : 0);
    }
    // Rounded up to an even width, then held to the block's limit: a longest text of 7 gives 8,
    // one of 41 gives 40.
    width = std::min(width + width % 2, MenuBlock::kLongestText);
    block.header.item.texts = static_cast<std::uint16_t>(width);
    block.header.item.firstText = 0;
    block.header.item.caption = static_cast<std::uint16_t>(width);
    // Items of the old menu are laid out by the old width, so nothing of them may remain.
    block.items.fill(0);

    // Here 0 means that no item stands at that level to hang under. After a top item with id 1,
    // "===Copy" asks for level 3 but climbs to level 1, with parent 1. An item whose id is 0 can
    // therefore have no items below it.
    std::array<std::int16_t, kLevels> lastIds{};
    std::size_t count = 0;
    std::int16_t previousId = 0;
    for (const MenuLine& line : values.lines) {
        if (IsBlank(line)) continue;
        const std::string text = TextOf(line.text).substr(levelOf(line));
        // No deeper than the last level, and no deeper than one below the item before.
        std::size_t level = std::min(levelOf(line), kLevels - 1);
        while (level > 0 && lastIds[level - 1] == 0) --level;
        const auto id = static_cast<std::int16_t>(DigitsOf(line.id));
        lastIds[level] = id;
        // Forgets the deeper levels of the branch just left. In 1, "=" 2, 3, "==" 4 the last item
        // goes under 3, not under 2.
        std::fill(lastIds.begin() + static_cast<std::ptrdiff_t>(level) + 1, lastIds.end(), 0);
        const std::int16_t parent = level == 0 ? 0 : lastIds[level - 1];

        const runtime::MenuItem item = ItemAt(block, count);
        const runtime::MenuItemNumbers numbers{id, parent, static_cast<runtime::KeyCode>(DigitsOf(line.key))};
        runtime::MenuItemLetters letters{runtime::MenuItemKind::Plain, 0};
        // A text of just "-" makes a separator even when the line has the cancel mark.
        if (text == kSeparatorText) {
            letters.kind = runtime::MenuItemKind::Separator;
        } else if (line.mark == kCancelMark) {
            letters.kind = runtime::MenuItemKind::Cancel;
        }
        common::Store(item.numberBytes(), 0, numbers);
        common::Store(item.letterBytes(), 0, letters);
        common::CopyPadded(common::AsChars(item.texts()), text == kSeparatorText ? "" : text);
        // The first item below a parent comes right after it, so only that one turns the item
        // before into a submenu, replacing the kind it was given. A second child finds its
        // sibling's id in previousId and changes nothing.
        if (parent != 0 && parent == previousId && count > 0) {
            const runtime::MenuItem before = ItemAt(block, count - 1);
            auto above = common::Load<runtime::MenuItemLetters>(before.letterBytes());
            above.kind = runtime::MenuItemKind::Submenu;
            common::Store(before.letterBytes(), 0, above);
        }
        previousId = id;
        ++count;
    }
    block.numbers.itemCount = static_cast<std::int16_t>(count);
    block.header.items = static_cast<std::uint16_t>(count * block.itemLength());
}

/// F2: a blank line at the current one. The list never grows beyond its last line: a full one refuses.
void InsertLine(MenuEditorValues& values, std::size_t at) {
    // The shift pushes the last line out, so it must have no text.
    if (at >= values.lines.size() || !IsBlank(values.lines.back())) return;
    std::shift_right(values.lines.begin() + static_cast<std::ptrdiff_t>(at), values.lines.end(), 1);
    values.lines[at] = BlankLine();
}

void DeleteLine(MenuEditorValues& values, std::size_t at) {
    if (at >= values.lines.size()) return;
    std::shift_left(values.lines.begin() + static_cast<std::ptrdiff_t>(at), values.lines.end(), 1);
    // The shift leaves the last place with its old content, which would otherwise show twice.
    values.lines.back() = BlankLine();
}

}  // namespace editor
