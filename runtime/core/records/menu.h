// A window's menu: an object of the record store that holds a head and a member of a panel file.
#pragma once

#include <vector>

#include "runtime/core/records/panel.h"

namespace runtime {

enum class MenuItemKind : char {
    Plain = 0,
    /// Its items follow it.
    Submenu = 's',
    Separator = 'l',
    /// Chosen without validating or taking the current field's input.
    Cancel = 'o',
};

enum class MenuItemState : std::uint8_t { Normal = 0, Greyed = 'g', Checked = 'c' };

/// A bit that may be added to a menu item's state letter. The state is read past it; the screen adapter
/// keeps a mark of its own there.
inline constexpr std::uint8_t kMenuStateMark = 0x80;

inline constexpr std::int16_t kPanelHelpMenuItem = 998;
inline constexpr std::int16_t kHelpContentsMenuItem = 999;

#pragma pack(push, 1)

/// How a menu's member of a panel file begins.
struct MenuMemberHead {
    std::uint16_t length;
    std::int16_t mark;  // `kMenuMemberMark`, where a panel's member has its section count.
};

struct MenuHead {
    ObjectHead object;
    MenuMemberHead member;
};
static_assert(sizeof(MenuHead) == 18);

struct MenuNumbers {
    std::int16_t itemCount;
};

struct MenuLetters {
    Name name;
    std::uint8_t changed;
    std::uint8_t carried[9];
};
static_assert(sizeof(MenuLetters) == 18);

/// The extra words of a menu record: the lengths that all its items share.
struct MenuItemShape {
    std::uint16_t numbers;
    std::uint16_t letters;
    std::uint16_t texts;
    std::uint16_t firstText;
    std::uint16_t caption;

    std::size_t itemLength() const { return std::size_t{numbers} + letters + texts; }
};

struct MenuItemNumbers {
    std::int16_t id;
    std::int16_t parentId;  // The submenu above it, or 0.
    KeyCode key;
};

struct MenuItemLetters {
    MenuItemKind kind;
    std::uint8_t state;
};

#pragma pack(pop)

inline constexpr RecordShape kMenuShape{HeaderSize(sizeof(MenuItemShape) / kWordSize), sizeof(MenuNumbers),
                                        sizeof(MenuLetters)};

/// A view of one item, in a menu or in a caller's block.
class MenuItem {
public:
    MenuItem(common::Bytes bytes, MenuItemShape shape) : bytes_(bytes), shape_(shape) {}

    common::Bytes numberBytes() const { return common::Slice(bytes_, 0, shape_.numbers); }
    common::Bytes letterBytes() const { return common::Slice(bytes_, shape_.numbers, shape_.letters); }
    common::Bytes texts() const {
        return common::Slice(bytes_, shape_.numbers + shape_.letters, shape_.texts);
    }
    common::Bytes firstText() const { return common::Slice(texts(), 0, shape_.firstText); }
    common::Bytes caption() const { return common::Slice(texts(), shape_.firstText, shape_.caption); }

    MenuItemNumbers numbers() const { return common::Load<MenuItemNumbers>(numberBytes()); }
    MenuItemKind kind() const { return common::Load<MenuItemLetters>(letterBytes()).kind; }
    MenuItemState state() const;

private:
    common::Bytes bytes_;
    MenuItemShape shape_;
};

MenuItemShape ItemShapeOf(Record menu);

/// The first `count` items of a menu record or block, as far as they lie in it whole.
std::vector<MenuItem> ItemsOf(Record menu, std::size_t count);

/// Names a loaded menu, or nothing. It may be kept; what it answers is good until something is resized.
class Menu {
public:
    Menu() = default;
    explicit Menu(PoolObject object) : object_(object) {}

    explicit operator bool() const { return static_cast<bool>(object_); }

    PoolObject object() const { return object_; }
    MenuHead& head() const { return OverlayOrBlank<MenuHead>(object_.bytes()); }

    /// The menu as a panel file holds it.
    common::Bytes member() const { return common::Slice(object_.bytes(), sizeof(ObjectHead)); }
    /// Holds the one record.
    Region region() const;
    Record record() const { return region().recordAt(0); }

    MenuNumbers& numbers() const { return OverlayOrBlank<MenuNumbers>(record().part(Part::Numbers)); }
    MenuLetters& letters() const { return OverlayOrBlank<MenuLetters>(record().part(Part::Letters)); }

    /// In menu order: each submenu is followed by all that lies below it.
    std::vector<MenuItem> items() const { return ItemsOf(record(), common::AsLength(numbers().itemCount)); }

private:
    PoolObject object_;
};

/// Every menu that was loaded for the window and not removed.
std::vector<Menu> MenusOf(Window window);

/// The one of those with this name.
Menu FindMenu(Window window, const Name& name);

/// The menu that the window itself shows. See also `Window::menuOwner`.
inline Menu MenuOf(Window window) {
    return FindMenu(window, window.definition().menuName);
}

}  // namespace runtime
