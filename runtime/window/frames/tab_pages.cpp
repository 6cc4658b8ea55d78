#include "runtime/window/frames/tab_pages.h"

#include "runtime/core/base/options.h"
#include "runtime/core/records/current.h"
#include "runtime/core/seams/display/input.h"
#include "runtime/core/store/fonts.h"
#include "runtime/window/base/caret.h"
#include "runtime/window/base/mnemonic_text.h"
#include "runtime/window/base/system_windows.h"
#include "runtime/window/base/window_layer.h"
#include "runtime/window/drawing/look.h"
#include "runtime/window/fonts/current_font.h"
#include "runtime/window/frames/frame_style.h"
#include "runtime/window/input/window_switch.h"

namespace runtime::display {
namespace {

constexpr DWORD kVisibleChild = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;

/// The bits of option "?TAB".
enum class TabOption : std::uint8_t {
    /// The Tab key's walk over the fields stops on the tab control too.
    InTabWalk = 0x01,
    SeveralRows = 0x02,
};

enum class TabStopState { None = 0, Entered = 1, HasFocus = 2, Restarts = 3 };

struct {
    std::optional<common::Flags<TabOption>> options;
    TabStopState stop = TabStopState::None;
} state;

common::Flags<TabOption> Options() {
    if (!state.options) {
        // The option's first character less '0' gives the bits; any other bits are ignored.
        const char digit = GetOptionLetter("?TAB").value_or('0');
        state.options = std::bit_cast<common::Flags<TabOption>>(static_cast<std::uint8_t>(digit - '0'));
    }
    return *state.options;
}

std::string ClassOf(HWND window) {
    char name[32]{};
    ::GetClassNameA(window, name, sizeof name);
    return name;
}

bool IsPanelWindow(HWND window) {
    return ClassOf(window) == ClassName(WindowClass::Panel);
}

HWND CreateTabControl(HWND parent, Window parentWindow, RECT& page) {
    const bool fillsParent =
        parentWindow.livesInParentWindow() || WindowFrameStyle(parentWindow) == WS_OVERLAPPEDWINDOW;
    if (fillsParent) page = ClientRectOf(parent);
    ::InitCommonControls();
    DWORD style = kVisibleChild;
    if (!Options().has(TabOption::InTabWalk)) style |= TCS_FOCUSNEVER;
    if (Options().has(TabOption::SeveralRows)) style |= TCS_MULTILINE;
    const HWND tabs = ::CreateWindowExA(0, WC_TABCONTROLA, "", style, 0, 0, WidthOf(page), HeightOf(page),
                                        parent, nullptr, ModuleHandle(), nullptr);
    // Without one the next page tries again.
    if (tabs == nullptr) return nullptr;
    if (!fillsParent) {
        ::SendMessageA(tabs, TCM_ADJUSTRECT, TRUE, reinterpret_cast<LPARAM>(&page));
        ::OffsetRect(&page, -page.left, -page.top);
        ::MoveWindow(tabs, 0, 0, ClientRectOf(parent).right, HeightOf(page), TRUE);
        page.right = ClientRectOf(parent).right;
    }
    parentWindow.definition().options.set(WindowOption::HasTabControl);
    // Font 0 is given once a panel is loaded; before that the control keeps the system's font.
    if (CurrentPanel()) {
        SelectItemFont(0);
        ::SendMessageA(tabs, WM_SETFONT, reinterpret_cast<WPARAM>(CurrentFontHandle()), FALSE);
    }
    return tabs;
}

HWND PageOfTab(HWND tabs, int index) {
    TCITEMA item{.mask = TCIF_PARAM};
    if (index < 0 || !::SendMessageA(tabs, TCM_GETITEMA, index, reinterpret_cast<LPARAM>(&item)))
        return nullptr;
    return reinterpret_cast<HWND>(item.lParam);
}

std::string TabTitle(Window page) {
    return std::string(WithoutTrailingControls(page.title()));
}

/// The tab control for a new page of the window, made with its first page. `area` becomes that of the tabs
/// and the page together.
HWND TabsForNewPage(HWND parent, Window parentWindow, RECT& area) {
    if (!parentWindow.definition().options.has(WindowOption::HasTabControl)) {
        return CreateTabControl(parent, parentWindow, area);
    }
    const HWND tabs = FindTabControl(parent);
    HideOtherPages(parent, nullptr);
    const RECT outer = WindowRectIn(tabs, parent);
    area = {0, 0, WidthOf(outer), HeightOf(outer)};
    return tabs;
}

HWND TabControlOf(Window page) {
    const HWND parent = HandleOf(page.parent());
    return parent != nullptr ? FindTabControl(parent) : nullptr;
}

}  // namespace

bool IsTabPage(Window window) {
    return window.definition().style == WindowStyle::TabPage && window.state().parentId > 0;
}

bool CreateTabPage(Window page) {
    WindowState& view = page.state();
    UpdateCellMetrics(page);
    RECT area{0, 0, view.width * view.pixelsPer8Columns / kColumnsPerMeasure,
              view.height * view.pixelsPer16Rows / kRowsPerMeasure};

    const Window parentWindow = page.parent();
    const HWND parent = HandleOf(parentWindow);
    if (parent == nullptr) return false;
    // The tabs and the page cover the parent's cells. A caret shown there would be painted over, and be
    // left as a line on them when it goes.
    UnplaceCaretIn(parent);
    const HWND tabs = TabsForNewPage(parent, parentWindow, area);
    if (tabs == nullptr) return false;

    std::string title = TabTitle(page);
    const int index = static_cast<int>(::SendMessageA(tabs, TCM_GETITEMCOUNT, 0, 0));
    TCITEMA item{.mask = TCIF_TEXT | TCIF_IMAGE, .pszText = title.data(), .iImage = -1};
    ::SendMessageA(tabs, TCM_INSERTITEMA, index, reinterpret_cast<LPARAM>(&item));

    ::SendMessageA(tabs, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&area));
    const HWND handle =
        ::CreateWindowExA(0, ClassName(WindowClass::Panel).c_str(), nullptr, kVisibleChild, area.left,
                          area.top, WidthOf(area), HeightOf(area), parent, nullptr, ModuleHandle(), nullptr);
    if (handle == nullptr) {
        ::SendMessageA(tabs, TCM_DELETEITEM, index, 0);
        return false;
    }
    view.systemHandle = reinterpret_cast<std::uint32_t>(handle);
    if (Options().has(TabOption::SeveralRows)) LayoutTabPages(parent, area);

    ::BringWindowToTop(handle);
    item = {.mask = TCIF_PARAM, .lParam = reinterpret_cast<LPARAM>(handle)};
    ::SendMessageA(tabs, TCM_SETITEMA, index, reinterpret_cast<LPARAM>(&item));
    ::SendMessageA(tabs, TCM_SETCURSEL, index, 0);
    return true;
}

HWND FindTabControl(HWND parent) {
    return ::FindWindowExA(parent, nullptr, WC_TABCONTROLA, nullptr);
}

void LayoutTabPages(HWND window, const RECT& area) {
    const std::string pageClass = ClassName(WindowClass::Panel);
    for (HWND page = nullptr;
         (page = ::FindWindowExA(window, page, pageClass.c_str(), nullptr)) != nullptr;) {
        ::MoveWindow(page, area.left, area.top, WidthOf(area), HeightOf(area), TRUE);
    }
}

void HideOtherPages(HWND parent, HWND page) {
    for (HWND child = ::GetWindow(parent, GW_CHILD); child != nullptr;
         child = ::GetWindow(child, GW_HWNDNEXT)) {
        if (child != page && IsPanelWindow(child)) ::ShowWindow(child, SW_HIDE);
    }
}

std::optional<int> FindTabIndexOfPage(HWND tabs, HWND page) {
    const int count = static_cast<int>(::SendMessageA(tabs, TCM_GETITEMCOUNT, 0, 0));
    for (int index = 0; index < count; ++index) {
        if (PageOfTab(tabs, index) == page) return index;
    }
    return std::nullopt;
}

void SyncTabSelection(HWND tabs) {
    const HWND current = CurrentWindowHandle();
    if (PageOfTab(tabs, static_cast<int>(::SendMessageA(tabs, TCM_GETCURSEL, 0, 0))) == current) return;
    if (const std::optional<int> index = FindTabIndexOfPage(tabs, current)) {
        ::SendMessageA(tabs, TCM_SETCURSEL, *index, 0);
    }
}

void ShowTabPage(Window page) {
    const HWND parent = HandleOf(page.parent());
    const HWND tabs = parent != nullptr ? FindTabControl(parent) : nullptr;
    if (tabs == nullptr) return;
    HideOtherPages(parent, HandleOf(page));
    SyncTabSelection(tabs);
    ::ShowWindow(HandleOf(page), SW_SHOWNORMAL);
}

void RenameTab(Window page) {
    const HWND tabs = TabControlOf(page);
    const std::optional<int> index = tabs ? FindTabIndexOfPage(tabs, HandleOf(page)) : std::nullopt;
    if (!index) return;
    std::string title = TabTitle(page);
    TCITEMA item{.mask = TCIF_TEXT, .pszText = title.data()};
    ::SendMessageA(tabs, TCM_SETITEMA, *index, reinterpret_cast<LPARAM>(&item));
}

void DeleteTab(Window page) {
    const HWND tabs = TabControlOf(page);
    const std::optional<int> index = tabs ? FindTabIndexOfPage(tabs, HandleOf(page)) : std::nullopt;
    if (index) ::SendMessageA(tabs, TCM_DELETEITEM, *index, 0);
}

void OnTabNotify(const NMHDR& notice) {
    if (notice.code != static_cast<UINT>(TCN_SELCHANGE) || ClassOf(notice.hwndFrom) != WC_TABCONTROLA) return;
    const HWND tabs = notice.hwndFrom;
    const HWND page = PageOfTab(tabs, static_cast<int>(::SendMessageA(tabs, TCM_GETCURSEL, 0, 0)));
    if (page == nullptr || page == CurrentWindowHandle()) return;
    SetSwitchTarget(page);
    MarkWindowSwitch(page);
}

TabControlStop CheckTabControlStop(bool pastTheEnd) {
    const Window current = CurrentWindow();
    if (!IsTabPage(current) || !Options().has(TabOption::InTabWalk)) return TabControlStop::None;
    const HWND tabs = TabControlOf(current);
    if (state.stop == TabStopState::HasFocus || state.stop == TabStopState::Restarts) {
        const TabStopState before = state.stop;
        state.stop = TabStopState::Restarts;
        if (tabs != nullptr && ::GetFocus() == tabs) return static_cast<TabControlStop>(before);
    }
    if (!pastTheEnd) return TabControlStop::None;
    // The focus goes there when the walk's field would take it.
    state.stop = TabStopState::Entered;
    return TabControlStop::FocusGoesToTabControl;
}

bool CheckTabFocus() {
    if (state.stop == TabStopState::None) return false;
    const Window current = CurrentWindow();
    const HWND tabs = IsTabPage(current) ? TabControlOf(current) : nullptr;
    if (tabs == nullptr) {
        state.stop = TabStopState::None;
        return false;
    }
    if (state.stop != TabStopState::Entered) return ::GetFocus() == tabs;
    ::SetFocus(tabs);
    state.stop = TabStopState::HasFocus;
    return true;
}

void EndRestartedTabWalk() {
    if (state.stop == TabStopState::Restarts) state.stop = TabStopState::None;
}

bool IsTabControlInWalk() {
    return state.stop != TabStopState::None;
}

bool TabControlHoldsFocus() {
    return state.stop == TabStopState::HasFocus;
}

}  // namespace runtime::display
