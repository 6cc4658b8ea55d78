/*
 * Builds the preview's menu from one table of items and translates what the user picked back into
 * a command. The same table serves both directions: setting the menu fills a packed block from it,
 * with captions taken from the loaded texts, and the lookup searches it for an item id or a
 * toolbar key. An item left out of the menu is therefore still recognised by its number.
 */
#include "printer/preview/preview_menu.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "printer/entry/binding.h"
#include "printer/entry/runtime_records.h"
#include "runtime/core/base/key_codes.h"
#include "runtime/core/records/menu.h"

namespace printer {
namespace {

using runtime::MenuItemKind;

// Submenu ids share one number space with the values of `PreviewCommand`, since both become item
// ids; a new one must differ from all of them.
constexpr std::int16_t kFileMenu = 1;
constexpr std::int16_t kViewMenu = 2;
constexpr std::int16_t kEditMenu = 3;

struct ItemSpec {
    std::int16_t id;
    std::int16_t parent;
    MenuItemKind kind;
    runtime::KeyCode key;
    PreviewText text;
};

constexpr std::int16_t Id(PreviewCommand command) {
    return static_cast<std::int16_t>(command);
}

// Each submenu stands before the items that name it as parent, and the items are sent in this
// order.
constexpr std::array kItems{
    ItemSpec{kFileMenu, 0, MenuItemKind::Submenu, 0, PreviewText::FileMenu},
    ItemSpec{Id(PreviewCommand::GetAllPages), kFileMenu, MenuItemKind::Plain, 0, PreviewText::GetAllPages},
    ItemSpec{Id(PreviewCommand::CancelPrint), kFileMenu, MenuItemKind::Plain, 0, PreviewText::CancelPrint},
    ItemSpec{Id(PreviewCommand::ExitPreview), kFileMenu, MenuItemKind::Plain, 0, PreviewText::ExitPreview},
    ItemSpec{kEditMenu, 0, MenuItemKind::Submenu, 0, PreviewText::EditMenu},
    ItemSpec{Id(PreviewCommand::Find), kEditMenu, MenuItemKind::Plain, runtime::key::kF3, PreviewText::Find},
    ItemSpec{kViewMenu, 0, MenuItemKind::Submenu, 0, PreviewText::ViewMenu},
    ItemSpec{Id(PreviewCommand::NextPage), kViewMenu, MenuItemKind::Plain, runtime::key::kControlPageDown,
             PreviewText::NextPage},
    ItemSpec{Id(PreviewCommand::PreviousPage), kViewMenu, MenuItemKind::Plain, runtime::key::kControlPageUp,
             PreviewText::PreviousPage},
    ItemSpec{Id(PreviewCommand::FirstPage), kViewMenu, MenuItemKind::Plain, 0, PreviewText::FirstPage},
    ItemSpec{Id(PreviewCommand::LastPage), kViewMenu, MenuItemKind::Plain, 0, PreviewText::LastPage},
};

constexpr std::size_t kCaptionLength = 80;

#pragma pack(push, 1)

// One entry as the runtime reads it, without padding. Its layout must agree with the item shape
// that `SetPreviewMenu` fills in.
struct ItemBlock {
    runtime::MenuItemNumbers numbers;
    runtime::MenuItemLetters letters;
    char caption[kCaptionLength];
};

struct MenuBlock {
    std::int16_t returnCode;
    std::array<std::uint16_t, runtime::kParts.size()> lengths;
    runtime::MenuItemShape itemShape;
    runtime::MenuNumbers numbers;
    runtime::MenuLetters letters;
    std::array<ItemBlock, kItems.size()> items;
};
// The header length covers the lengths and the item shape, but not the return word in front of
// them.
static_assert(sizeof(MenuBlock::lengths) + sizeof(MenuBlock::itemShape) == runtime::kMenuShape.header);

#pragma pack(pop)

}  // namespace

int SetPreviewMenu(const PreviewTexts& texts) {
    MenuBlock menu{};
    // The last length is that of the whole item array, even when items are left out; the item
    // count tells how many are in use.
    menu.lengths = {runtime::kMenuShape.header, sizeof menu.numbers, sizeof menu.letters, sizeof menu.items};
    menu.itemShape = {.numbers = sizeof(runtime::MenuItemNumbers),
                      .letters = sizeof(runtime::MenuItemLetters),
                      .texts = kCaptionLength,
                      .firstText = 0,
                      .caption = kCaptionLength};
    menu.letters.name = Name("$$VMTMEN");
    // Counts only the items kept, so that they stand without gaps at the front of the array.
    std::size_t count = 0;
    for (const ItemSpec& spec : kItems) {
        const std::string& caption = texts[spec.text];
        if (caption == kLeftOut) continue;
        ItemBlock& item = menu.items[count++];
        item.numbers = {.id = spec.id, .parentId = spec.parent, .key = spec.key};
        item.letters.kind = spec.kind;
        // A caption longer than 80 characters is cut; after a shorter one the bytes stay zero from
        // the block's initialisation.
        std::copy_n(caption.begin(), std::min(caption.size(), kCaptionLength), item.caption);
    }
    menu.numbers.itemCount = static_cast<std::int16_t>(count);
    return CallRuntime(runtime::FunctionCode::SetMenuDef, &menu);
}

// Both 21 and 521 give `GetAllPages`, the second being its toolbar key. Submenus are passed over
// because their ids are not commands.
std::optional<PreviewCommand> CommandOf(std::int16_t itemOrKey) {
    for (const ItemSpec& spec : kItems) {
        if (spec.kind == MenuItemKind::Submenu) continue;
        const auto command = static_cast<PreviewCommand>(spec.id);
        if (itemOrKey == spec.id || itemOrKey == ButtonKeyOf(command)) return command;
    }
    return std::nullopt;
}

}  // namespace printer
