// The designed panel's menu bar, edited in "$menupan" as indented lines, one for each item, and stored with
// the panel under a member name of its own.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "runtime/core/records/menu.h"

namespace editor {

#pragma pack(push, 1)

/// A menu as `set-menu-def` and `get-menu-def` exchange it: the lengths that its items share, their count,
/// the name, then the items, each its numbers, its letters and its text.
struct MenuBlock {
    static constexpr std::size_t kMostItems = 600;
    static constexpr std::size_t kLongestText = 40;
    static constexpr std::size_t kItemNumbers = sizeof(runtime::MenuItemNumbers);
    static constexpr std::size_t kItemLetters = sizeof(runtime::MenuItemLetters);

    /// The part lengths, and the lengths that every item shares.
    struct Header {
        std::uint16_t length;
        std::uint16_t numbers;
        std::uint16_t letters;
        std::uint16_t items;  // All of them together.
        runtime::MenuItemShape item;
    };

    std::int16_t returnCode = 0;
    Header header{sizeof header, sizeof numbers, sizeof letters, 0, {kItemNumbers, kItemLetters, 0, 0, 0}};
    runtime::MenuNumbers numbers{};
    runtime::MenuLetters letters{};
    std::array<std::uint8_t, kMostItems*(kItemNumbers + kItemLetters + kLongestText)> items{};

    std::size_t textWidth() const { return header.item.caption; }
    std::size_t itemLength() const { return kItemNumbers + kItemLetters + textWidth(); }
};
static_assert(sizeof(MenuBlock::Header) == 18);

#pragma pack(pop)

/// The panel's menu while it is designed; it has none while `hasMenu` is false.
struct DesignedMenu {
    bool hasMenu = false;
    /// False for a menu of the file with more items than the block holds: the block has only the first of
    /// them, so it is neither edited nor written back, and the panel names it as the file has it.
    bool isWhole = true;
    MenuBlock block;
};

DesignedMenu& PanelMenu();

/// Starts an empty menu named "$menu000".
void NewMenuBlock();

enum class MenuStart {
    /// The panel's menu, or a new one when it has none.
    Present,
    /// A new menu in place of the one that the panel has.
    New,
};

/// The menu tool and command: gives the panel a menu when it has none, or when `start` asks for a new
/// one, and edits it. Answers the dialog's last key.
std::int16_t EditPanelMenu(MenuStart start = MenuStart::Present);

/// The menu of a panel loaded from the user's file, for editing; an empty one named "$menu000" when the file
/// has no menu of that name.
void LoadMenuIntoBlock(const runtime::Name& name);

/// The panel's menu becomes the one it names now: none for a blank name, a new empty one for "$menu000"
/// (kept when the panel already has a new one), else the one of that name in the user's file (kept, with
/// its edits, when the panel has that one already).
void ChangePanelMenu(const runtime::Name& name);

/// Stores the panel's menu in the user's file under a free name when it is new, on save-as or for a panel
/// new to the file, and puts that name into the panel header. Nothing for a panel without a menu, nor for
/// one that the block holds only in part. False when the menu could not be written: the header and the
/// menu's name are then left as they were.
[[nodiscard]] bool SavePanelMenu(bool renumber);

}  // namespace editor
