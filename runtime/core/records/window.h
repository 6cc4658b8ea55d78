// An open window: its record, which is also the block of the window codes, and the handle that names it.
#pragma once

#include <vector>

#include "common/flags.h"
#include "runtime/core/records/letters.h"
#include "runtime/core/records/region.h"

namespace runtime {

using WindowId = std::int16_t;

inline constexpr std::size_t kLongestWindowTitle = 200;

/// `WindowState::toolbarHeight` of a window that lives in a parent window without a toolbar.
inline constexpr std::int16_t kParentWithoutToolbar = -1;

/// `WindowState::hasMenu` as the runtime sets it; callers may give any number but 0.
inline constexpr std::int16_t kHasMenu = -1;

/// `WindowDefinition::panelListChanged` from the program's call for a display on; before that it is 1.
inline constexpr std::uint8_t kPanelsBeingDisplayed = 2;

enum class LiveUpdate : std::uint8_t { Off = 0, Suspended = 1, On = 2 };

enum class ShowMode : char {
    Normal = 0,
    NoSystemWindow = 'y',
    PopupMenu = 'm',
    Hidden = 'x',
    Minimised = 'i',
    Maximised = 'a',
    Disabled = 'g',
};

constexpr bool IsSizeMode(ShowMode mode) {
    return mode == ShowMode::Minimised || mode == ShowMode::Maximised;
}

enum class WindowScrolling : char {
    Default = 0,
    ResizeAtNextSet = 'x',
    None = 'n',
    /// The window's vertical scroll bar scrolls the panel's first repeat group.
    RepeatGroup = 'r',
};

enum class WindowFlag : std::uint8_t {
    HasMenuKeys = 0x01,
    AutosizeToScreen = 0x02,
    NoBorder = 0x04,
    NoTitleBar = 0x08,
    NoSystemMenu = 0x10,
    IgnoreCellSize = 0x20,
    NoTopBorder = 0x40,
    GreyedButtonDrawn = 0x80,
};

enum class WindowOption : std::uint8_t {
    Use3DEffects = 0x01,
    VirtualSizeInHundredthsOfInch = 0x02,
    /// Set in every parent window.
    SizeChildrenToFit = 0x04,
    HasTabControl = 0x08,
    MinimumSize = 0x10,
    StatusBar = 0x20,
    /// The windows with the same parent scroll along with this one.
    LinkedScrolling = 0x40,
    PositionInPixels = 0x80,
};

enum class WindowExtra : std::uint8_t { WindowHelp = 0x01, ClipChildren = 0x02 };

#pragma pack(push, 1)

struct WindowState {
    WindowId id;
    WindowId parentId;
    std::uint32_t systemHandle;
    std::int16_t width;  // In cells.
    std::int16_t height;
    std::int16_t row;     // In units of 4 pixels, unless `PositionInPixels`.
    std::int16_t column;  // In units of 2 pixels, likewise.
    std::int16_t virtualWidth;
    std::int16_t virtualHeight;
    std::int16_t firstShownColumn;
    std::int16_t firstShownRow;
    std::int16_t hasCaption;
    std::int16_t hasMenu;
    std::uint32_t menuHandle;
    std::int16_t cellWidth;
    std::int16_t cellHeight;
    std::int16_t toolbarHeight;  // 0 unless the window lives in a parent window.
    std::int16_t pixelsPer8Columns;
    std::int16_t pixelsPer16Rows;
};
static_assert(sizeof(WindowState) == 42);

struct WindowDefinition {
    Name name;
    Name panelName;
    Name menuName;
    ColorNumber color;
    WindowStyle style;
    std::uint8_t panelListChanged;  // The next display redraws every panel.
    LiveUpdate liveUpdate;          // Items are drawn as soon as they are defined.
    common::Flags<WindowFlag> flags;
    ShowMode show;
    WindowScrolling scrolling;
    std::uint8_t noFieldMode;  // Of the conversation under way.
    common::Flags<WindowOption> options;
    CellUnits cellUnits;
    std::uint8_t cellWidthDivision;
    std::uint8_t cellHeightDivision;
    common::Flags<WindowExtra> extras;
    std::uint8_t carried;
};
static_assert(sizeof(WindowDefinition) == 38);

#pragma pack(pop)

/// The one text is the title.
inline constexpr RecordShape kWindowShape{HeaderSize(1), sizeof(WindowState), sizeof(WindowDefinition)};

/// Names an open window, or nothing. It may be kept; what it answers is good until something is resized.
class Window {
public:
    Window() = default;
    explicit Window(WindowId id) : id_(id) {}

    explicit operator bool() const { return static_cast<bool>(record()); }
    friend bool operator==(Window, Window) = default;

    WindowId id() const { return id_; }
    Record record() const;
    /// Where the record starts in `WindowList()`.
    std::size_t offset() const;

    WindowState& state() const { return OverlayOrBlank<WindowState>(record().part(Part::Numbers)); }
    WindowDefinition& definition() const {
        return OverlayOrBlank<WindowDefinition>(record().part(Part::Letters));
    }
    std::string_view title() const { return common::AsText(record().text(0)); }

    /// In pixels, and never 0, so that they may divide.
    int cellWidth() const { return state().cellWidth != 0 ? state().cellWidth : kDefaultCellWidth; }
    int cellHeight() const { return state().cellHeight != 0 ? state().cellHeight : kDefaultCellHeight; }

    bool hasSystemWindow() const { return definition().show != ShowMode::NoSystemWindow; }
    bool drawsDefinitionsAtOnce() const { return definition().liveUpdate == LiveUpdate::On; }
    bool livesInParentWindow() const { return state().toolbarHeight != 0; }
    bool hasToolbar() const { return state().toolbarHeight > 0; }
    Window parent() const { return Window(state().parentId); }

    /// The window that carries this one's menu: its parent window if it lives in one, else itself.
    Window menuOwner() const { return livesInParentWindow() && parent() ? parent() : *this; }

private:
    WindowId id_ = 0;
};

/// The records of all open windows, the one last opened or selected first.
Region WindowList();
std::vector<Window> OpenWindows();

}  // namespace runtime
