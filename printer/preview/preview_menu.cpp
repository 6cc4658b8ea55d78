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

constexpr std::int16_t kFileMenu = 1;
constexpr std::int16_t kViewMenu = 2;
constexpr std::int16_t kEditMenu = 3;
constexpr runtime::KeyCode kF3 = 317;
constexpr runtime::KeyCode kCtrlPageDown = 374;
constexpr runtime::KeyCode kCtrlPageUp = 388;

struct ItemSpec {
    std::int16_t id;
    std::int16_t parent;
    MenuItemKind kind;
    runtime::KeyCode key;
    std::string_view caption;
};

constexpr std::int16_t Id(PreviewCommand command) {
    return static_cast<std::int16_t>(command);
}

constexpr std::array kItems{
    ItemSpec{kFileMenu, 0, MenuItemKind::Submenu, 0, "~File"},
    ItemSpec{Id(PreviewCommand::GetAllPages), kFileMenu, MenuItemKind::Plain, 0, "Get ~all pages"},
    ItemSpec{Id(PreviewCommand::CancelPrint), kFileMenu, MenuItemKind::Plain, 0, "~Cancel print"},
    ItemSpec{Id(PreviewCommand::ExitPreview), kFileMenu, MenuItemKind::Plain, 0, "E~xit preview"},
    ItemSpec{kEditMenu, 0, MenuItemKind::Submenu, 0, "~Edit"},
    ItemSpec{Id(PreviewCommand::Find), kEditMenu, MenuItemKind::Plain, kF3, "~Find...  F3"},
    ItemSpec{kViewMenu, 0, MenuItemKind::Submenu, 0, "~View"},
    ItemSpec{Id(PreviewCommand::NextPage), kViewMenu, MenuItemKind::Plain, kCtrlPageDown,
             "~Next page  ^PgDn"},
    ItemSpec{Id(PreviewCommand::PreviousPage), kViewMenu, MenuItemKind::Plain, kCtrlPageUp,
             "~Previous page  ^PgUp"},
    ItemSpec{Id(PreviewCommand::FirstPage), kViewMenu, MenuItemKind::Plain, 0, "~First page"},
    ItemSpec{Id(PreviewCommand::LastPage), kViewMenu, MenuItemKind::Plain, 0, "~Last page"},
};

constexpr std::size_t kCaptionLength = 32;

#pragma pack(push, 1)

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
static_assert(sizeof(MenuBlock::lengths) + sizeof(MenuBlock::itemShape) == runtime::kMenuShape.header);

#pragma pack(pop)

}  // namespace

int SetPreviewMenu() {
    MenuBlock menu{};
    menu.lengths = {runtime::kMenuShape.header, sizeof menu.numbers, sizeof menu.letters, sizeof menu.items};
    menu.itemShape = {.numbers = sizeof(runtime::MenuItemNumbers),
                      .letters = sizeof(runtime::MenuItemLetters),
                      .texts = kCaptionLength,
                      .firstText = 0,
                      .caption = kCaptionLength};
    menu.numbers.itemCount = static_cast<std::int16_t>(kItems.size());
    menu.letters.name = Name("$$VMTMEN");
    for (std::size_t index = 0; index < kItems.size(); ++index) {
        const ItemSpec& spec = kItems[index];
        ItemBlock& item = menu.items[index];
        item.numbers = {.id = spec.id, .parentId = spec.parent, .key = spec.key};
        item.letters.kind = spec.kind;
        std::copy(spec.caption.begin(), spec.caption.end(), item.caption);
    }
    return CallRuntime(runtime::FunctionCode::SetMenuDef, &menu);
}

}  // namespace printer
