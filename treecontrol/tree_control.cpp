#include "treecontrol/tree_control.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "common/custom_control.h"
#include "common/padded_text.h"

namespace treecontrol {
namespace {

constexpr const char* kClassName = "PanelKitTreeControl";
constexpr int kTreeId = 1;
/// The id of a control is its field's id plus one of these, the larger for a field with a colour of its own.
constexpr int kControlIdBase = 1000;
constexpr int kColouredControlIdBase = 1500;
constexpr SHORT kKeyIsDown = static_cast<SHORT>(0x8000);
constexpr UINT_PTR kDragTimer = 1;
constexpr UINT kDragPollMs = 30;

std::uint8_t eventSlot = 0;

bool RegisterClassOnce(HINSTANCE instance, WNDPROC procedure) {
    WNDCLASSA existing{};
    if (::GetClassInfoA(instance, kClassName, &existing)) return true;
    const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_TREEVIEW_CLASSES};
    ::InitCommonControlsEx(&controls);
    WNDCLASSA type{};
    type.lpfnWndProc = procedure;
    type.hInstance = instance;
    type.hCursor = ::LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    type.lpszClassName = kClassName;
    return ::RegisterClassA(&type) != 0;
}

}  // namespace

HWND TreeControl::Create(HINSTANCE instance, HWND panel, int controlId, RECT place) {
    if (!RegisterClassOnce(instance, Procedure)) return nullptr;
    const int width = place.right - place.left, height = place.bottom - place.top;
    const HWND container =
        ::CreateWindowExA(0, kClassName, "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, place.left, place.top,
                          width, height, panel, reinterpret_cast<HMENU>(controlId), instance, nullptr);
    if (container == nullptr) return nullptr;
    const HWND tree = ::CreateWindowExA(WS_EX_CLIENTEDGE, WC_TREEVIEWA, "",
                                        WS_CHILD | WS_VISIBLE | WS_TABSTOP | TVS_HASLINES | TVS_HASBUTTONS |
                                            TVS_LINESATROOT | TVS_SHOWSELALWAYS,
                                        0, 0, width, height, container, reinterpret_cast<HMENU>(kTreeId),
                                        instance, nullptr);
    if (tree == nullptr) {
        ::DestroyWindow(container);
        return nullptr;
    }
    auto* const control = new TreeControl(container, tree, controlId);
    ::SetWindowLongPtrA(container, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(control));
    return container;
}

TreeControl* TreeControl::Of(HWND window) {
    std::array<char, 32> name{};
    if (window == nullptr || ::GetClassNameA(window, name.data(), name.size()) == 0 ||
        std::string_view(name.data()) != kClassName)
        return nullptr;
    return reinterpret_cast<TreeControl*>(::GetWindowLongPtrA(window, GWLP_USERDATA));
}

void TreeControl::SetEventSlot(std::uint8_t slot) {
    eventSlot = slot;
}

TreeControl::TreeControl(HWND container, HWND tree, int controlId)
    : container_(container),
      tree_(tree),
      fieldId_(controlId >= kColouredControlIdBase ? controlId - kColouredControlIdBase
                                                   : controlId - kControlIdBase) {}

LRESULT CALLBACK TreeControl::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    TreeControl* const control = reinterpret_cast<TreeControl*>(::GetWindowLongPtrA(window, GWLP_USERDATA));
    if (message == WM_NCDESTROY) {
        ::SetWindowLongPtrA(window, GWLP_USERDATA, 0);
        delete control;
        return ::DefWindowProcA(window, message, wParam, lParam);
    }
    if (control == nullptr) return ::DefWindowProcA(window, message, wParam, lParam);
    return control->handle(message, wParam, lParam);
}

LRESULT TreeControl::handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_SIZE: ::MoveWindow(tree_, 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE); return 0;
        case WM_SETFONT: return ::SendMessageA(tree_, message, wParam, lParam);
        case WM_SETFOCUS: ::SetFocus(tree_); return 0;
        case WM_NOTIFY: return notified(*reinterpret_cast<const NMHDR*>(lParam));
        case WM_LBUTTONUP:
            if (dragging_) {
                POINT point{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
                ::ClientToScreen(container_, &point);
                endDrag(point);
            }
            return 0;
        case WM_TIMER:
            if (wParam == kDragTimer && dragging_ && (::GetKeyState(VK_LBUTTON) & kKeyIsDown) == 0) {
                POINT point{};
                ::GetCursorPos(&point);
                endDrag(point);
            }
            return 0;
        default: return ::DefWindowProcA(container_, message, wParam, lParam);
    }
}

LRESULT TreeControl::notified(const NMHDR& header) {
    if (header.hwndFrom != tree_) return 0;
    const auto& change = reinterpret_cast<const NMTREEVIEWA&>(header);
    switch (header.code) {
        case TVN_SELCHANGEDA:
        case TVN_SELCHANGEDW:
            // Only what the user did: the program's own requests never move the tree's selection. A click
            // chooses the item; the arrow keys only walk the tree, and Enter, which the panel takes, chooses
            // the item that they came to.
            if (selecting_ || (change.action != TVC_BYMOUSE && change.action != TVC_BYKEYBOARD)) return 0;
            selected_ = change.itemNew.hItem;
            level_ = parentOf(selected_);
            if (change.action == TVC_BYMOUSE) report(TreeEvent::Chosen);
            return 0;
        case NM_RETURN:
            if (const HTREEITEM item = TreeView_GetSelection(tree_)) {
                selected_ = item;
                level_ = parentOf(item);
                report(TreeEvent::Chosen);
            }
            return 0;
        case TVN_ITEMEXPANDINGA:
        case TVN_ITEMEXPANDINGW:
            if ((change.action & TVE_EXPAND) != 0) {
                selected_ = change.itemNew.hItem;
                level_ = parentOf(selected_);
                report(TreeEvent::Expanded);
            }
            return FALSE;
        case TVN_BEGINDRAGA:
        case TVN_BEGINDRAGW:
            select(change.itemNew.hItem);
            level_ = parentOf(selected_);
            dragUnheard_ = true;
            report(TreeEvent::Dragged);
            // The button may be up already when the tree view has only just seen the drag begin.
            if ((::GetKeyState(VK_LBUTTON) & kKeyIsDown) == 0) {
                POINT point{};
                ::GetCursorPos(&point);
                dropAt(point);
                return 0;
            }
            dragging_ = true;
            ::SetCapture(container_);
            // Should the capture be taken away, the release is noticed all the same.
            ::SetTimer(container_, kDragTimer, kDragPollMs, nullptr);
            return 0;
        default: return 0;
    }
}

void TreeControl::report(TreeEvent event) const {
    const auto code = static_cast<WORD>(eventSlot * common::custom_control::kSlotOfEvent +
                                        static_cast<std::uint8_t>(event));
    ::PostMessageA(::GetParent(container_), WM_USER,
                   static_cast<WPARAM>(common::custom_control::PanelNotice::CustomControl),
                   MAKELPARAM(static_cast<WORD>(fieldId_), code));
}

void TreeControl::endDrag(POINT screen) {
    dragging_ = false;
    ::KillTimer(container_, kDragTimer);
    if (::GetCapture() == container_) ::ReleaseCapture();
    dropAt(screen);
}

/// A drag ends as a click where the item is dropped, in the window there, when it is one of this thread's
/// windows outside the tree. A quick drag may be over before the program has taken the report that it
/// began, and a click posted then would reach the program first: it waits for the program's next request.
void TreeControl::dropAt(POINT screen) {
    if (dragUnheard_) {
        heldDrop_ = screen;
        return;
    }
    const HWND target = ::WindowFromPoint(screen);
    if (target == nullptr || target == container_ || ::IsChild(container_, target)) return;
    if (::GetWindowThreadProcessId(target, nullptr) != ::GetCurrentThreadId()) return;
    POINT client = screen;
    ::ScreenToClient(target, &client);
    const LPARAM at = MAKELPARAM(static_cast<WORD>(client.x), static_cast<WORD>(client.y));
    ::PostMessageA(target, WM_LBUTTONDOWN, MK_LBUTTON, at);
    ::PostMessageA(target, WM_LBUTTONUP, 0, at);
}

void TreeControl::select(HTREEITEM item) {
    selecting_ = true;
    TreeView_SelectItem(tree_, item);
    selecting_ = false;
    selected_ = item;
}

HTREEITEM TreeControl::parentOf(HTREEITEM item) const {
    const HTREEITEM parent = item == nullptr ? nullptr : TreeView_GetParent(tree_, item);
    return parent == nullptr ? TVI_ROOT : parent;
}

int TreeControl::levelOf(HTREEITEM item) const {
    int level = -1;
    for (HTREEITEM each = item; each != nullptr; each = TreeView_GetParent(tree_, each)) ++level;
    return level;
}

HTREEITEM TreeControl::firstOfLevel() const {
    return level_ == TVI_ROOT ? TreeView_GetRoot(tree_) : TreeView_GetChild(tree_, level_);
}

int TreeControl::placeOf(HTREEITEM item) const {
    int place = 0;
    for (HTREEITEM each = item; each != nullptr; each = TreeView_GetPrevSibling(tree_, each)) ++place;
    return place;
}

void TreeControl::copyText(HTREEITEM item, TreeControlBlock& block) const {
    std::array<char, TreeControlBlock::kTextLength + 1> text{};
    TVITEMA wanted{};
    wanted.mask = TVIF_TEXT;
    wanted.hItem = item;
    wanted.pszText = text.data();
    wanted.cchTextMax = static_cast<int>(text.size());
    ::SendMessageA(tree_, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&wanted));
    block.text.fill(' ');
    const std::string_view shown(text.data());
    std::ranges::copy(shown.substr(0, block.text.size()), block.text.begin());
}

void TreeControl::insert(const TreeControlBlock& block) {
    HTREEITEM after = TVI_LAST;
    const auto place = static_cast<InsertPlace>(block.argument);
    if (place == InsertPlace::First) after = TVI_FIRST;
    if (place == InsertPlace::AfterSelected && selected_ != nullptr && parentOf(selected_) == level_)
        after = selected_;
    std::string text(common::Trimmed(std::string_view(block.text.data(), block.text.size())));
    TVINSERTSTRUCTA item{};
    item.hParent = level_;
    item.hInsertAfter = after;
    item.item.mask = TVIF_TEXT;
    item.item.pszText = text.data();
    const auto made = reinterpret_cast<HTREEITEM>(
        ::SendMessageA(tree_, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)));
    if (made != nullptr) selected_ = made;
}

void TreeControl::goToLevel(int level) {
    const int depth = levelOf(selected_);
    if (level == depth + 1) {
        level_ = selected_ == nullptr ? TVI_ROOT : selected_;
        return;
    }
    if (level < 0 || level > depth) return;
    HTREEITEM item = selected_;
    for (int each = depth; each > level; --each) item = TreeView_GetParent(tree_, item);
    selected_ = item;
    level_ = parentOf(item);
}

bool TreeControl::selectPlace(int place) {
    HTREEITEM item = place >= 1 ? firstOfLevel() : nullptr;
    for (int each = 1; item != nullptr && each < place; ++each) item = TreeView_GetNextSibling(tree_, item);
    if (item == nullptr) return false;
    selected_ = item;
    return true;
}

void TreeControl::heardFromProgram() {
    dragUnheard_ = false;
    if (const std::optional<POINT> drop = std::exchange(heldDrop_, std::nullopt)) dropAt(*drop);
}

void TreeControl::set(TreeControlBlock& block) {
    heardFromProgram();
    block.returnCode = static_cast<std::int16_t>(TreeAnswer::Done);
    switch (block.request) {
        case TreeRequest::Insert: insert(block); return;
        case TreeRequest::GoToLevel: goToLevel(block.argument); return;
        case TreeRequest::SelectPlace:
            if (!selectPlace(block.argument))
                block.returnCode = static_cast<std::int16_t>(TreeAnswer::NoSuchItem);
            return;
        case TreeRequest::Delete: {
            if (selected_ == nullptr) {
                block.returnCode = static_cast<std::int16_t>(TreeAnswer::NoSuchItem);
                return;
            }
            const HTREEITEM gone = selected_;
            const HTREEITEM parent = TreeView_GetParent(tree_, gone);
            // The current level goes on where the deleted item was when it lay within it.
            for (HTREEITEM each = level_ == TVI_ROOT ? nullptr : level_; each != nullptr;
                 each = TreeView_GetParent(tree_, each)) {
                if (each == gone) level_ = parent == nullptr ? TVI_ROOT : parent;
            }
            selecting_ = true;
            TreeView_DeleteItem(tree_, gone);
            selecting_ = false;
            selected_ = parent;
            return;
        }
        default: block.returnCode = static_cast<std::int16_t>(TreeAnswer::UnknownRequest); return;
    }
}

void TreeControl::get(TreeControlBlock& block) {
    heardFromProgram();
    block.returnCode = static_cast<std::int16_t>(TreeAnswer::Done);
    if (selected_ == nullptr) {
        block.returnCode = static_cast<std::int16_t>(TreeAnswer::NoSuchItem);
        return;
    }
    switch (block.request) {
        case TreeRequest::PanelOfSelection: {
            HTREEITEM top = selected_;
            while (const HTREEITEM parent = TreeView_GetParent(tree_, top)) top = parent;
            copyText(top, block);
            block.argument = static_cast<std::int16_t>(placeOf(selected_));
            return;
        }
        case TreeRequest::SelectedItem:
            copyText(selected_, block);
            block.argument = static_cast<std::int16_t>(placeOf(selected_));
            return;
        case TreeRequest::SelectedLevel:
            block.argument = static_cast<std::int16_t>(levelOf(selected_));
            return;
        default: block.returnCode = static_cast<std::int16_t>(TreeAnswer::UnknownRequest); return;
    }
}

}  // namespace treecontrol
