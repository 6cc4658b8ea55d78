/*
 * Turns a `menu` block into two calls, one that defines the menu and one that writes it. ReadItems
 * flattens the nested blocks into a list in which each item names its parent by id, and MenuBlock
 * lays that list out as rows of equal length.
 */
#include "panelcompiler/calls.h"
#include "panelcompiler/vocabulary.h"
#include "runtime/core/records/definition_block.h"
#include "runtime/core/records/menu.h"

namespace panelcompiler {

using namespace runtime;

namespace {

/// Captions get at least this much room, so that a program can change them.
constexpr std::size_t kLeastCaptionLength = 30;

struct ItemDraft {
    MenuItemNumbers numbers{};
    MenuItemLetters letters{};
    std::string caption;
};

// A separator or submenu returns early, so options that do not apply to it stay unread and are
// reported by reportUnread in ReadItems.
ItemDraft ReadItem(Statement& statement) {
    ItemDraft item;
    if (statement.keyword() == "separator") {
        item.letters.kind = MenuItemKind::Separator;
        statement.number("id", item.numbers.id);
        return item;
    }
    item.numbers.id = statement.numberOperand("an id");
    item.caption = statement.textOperand("a caption");
    if (statement.flag("greyed")) item.letters.state = static_cast<std::uint8_t>(MenuItemState::Greyed);
    if (statement.keyword() == "submenu") {
        item.letters.kind = MenuItemKind::Submenu;
        return item;
    }
    ReadKey(statement, "key", item.numbers.key);
    // The state holds one value, so `checked` replaces `greyed` if both are written.
    if (statement.flag("checked")) item.letters.state = static_cast<std::uint8_t>(MenuItemState::Checked);
    if (statement.flag("cancel")) item.letters.kind = MenuItemKind::Cancel;
    return item;
}

// An item goes into the list before its children, and 0 is the parent of the top level. Submenu 10
// with item 11 inside gives 10 under 0, then 11 under 10.
void ReadItems(std::vector<Block>& body, std::int16_t parentId, std::vector<ItemDraft>& items) {
    for (auto& [statement, inner] : body) {
        if (statement.keyword() != "item" && statement.keyword() != "submenu" &&
            statement.keyword() != "separator") {
            statement.fail('"' + statement.keyword() + "\" cannot stand in a menu");
            continue;
        }
        ItemDraft item = ReadItem(statement);
        statement.reportUnread();
        item.numbers.parentId = parentId;
        items.push_back(item);
        ReadItems(inner, item.numbers.id, items);
    }
}

// The longest caption sets the length for all rows, so the padding below cannot be negative. A
// longest caption of 33 characters gives 34, a longest of 12 gives 30.
common::ByteBuffer MenuBlock(const Name& name, const std::vector<ItemDraft>& items) {
    std::size_t captionLength = kLeastCaptionLength;
    for (const ItemDraft& item : items)
        captionLength = std::max(captionLength, RoundUpToEven(item.caption.size()));

    std::string rows;
    for (const ItemDraft& item : items) {
        rows.append(common::AsText(common::BytesOf(item.numbers)))
            .append(common::AsText(common::BytesOf(item.letters)));
        rows.append(item.caption).append(captionLength - item.caption.size(), ' ');
    }
    const MenuNumbers numbers{static_cast<std::int16_t>(items.size())};
    const MenuLetters letters{name};
    common::ByteBuffer block =
        MakeDefinitionBlock(common::BytesOf(numbers), common::BytesOf(letters),
                            std::vector<std::string>(sizeof(MenuItemShape) / kWordSize), rows);

    const auto texts = static_cast<std::uint16_t>(captionLength);
    const MenuItemShape shape{sizeof(MenuItemNumbers), sizeof(MenuItemLetters), texts, 0, texts};
    // The empty texts passed above, one for each word of MenuItemShape, leave room in the header
    // for this store.
    common::Store(Record(block).part(Part::Header), HeaderSize(0), shape);
    return block;
}

}  // namespace

Member ReadMenu(Block& menu) {
    const Name name = menu.statement.fitted<sizeof(Name)>(menu.statement.textOperand("a name"));
    std::vector<ItemDraft> items;
    ReadItems(menu.body, 0, items);
    return {name,
            {{&menu.statement, FunctionCode::SetMenuDef, MenuBlock(name, items)},
             {&menu.statement, FunctionCode::WriteMenu}}};
}

}  // namespace panelcompiler
