/*
 * Drives the tree control of a shown panel by requests through the runtime and by mouse, and
 * checks what comes back. A request fills one TreeControlBlock, and its answer is read from that
 * same block until the next request resets it. The first test builds a tree by requests alone,
 * once for each prefix; the second reads the event text with which clicks and a drag end a
 * conversation. The tree keeps its level and selection between requests, so each step depends on
 * those before it.
 */
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "tests/runtime/window/support/shown_panel.h"
#include "tests/support/wait.h"
#include "treecontrol/tree_block.h"

namespace treecontrol {
namespace {

using runtime::FunctionCode;
using support::ShownPanel;

// The control covers columns 0 to 19 and the entry field columns 25 to 34, so the drop at cell(0,
// 28) lands in the entry field.
constexpr const char* kTreePanel = R"(panel P size=40x12 keys=Enter
  image 0,0 type=control size=20x10 value="--------objects.tre"
  entry 0,25 length=10
end)";

/// Asks the tree of field 1 through the runtime, as a program does.
class Tree {
public:
    explicit Tree(ShownPanel& form) : form_(form) {}

    int set(TreeRequest request, int argument, std::string_view text = "") {
        return call(FunctionCode::SetControlProperty, request, argument, text);
    }
    int get(TreeRequest request) { return call(FunctionCode::GetControlProperty, request, 0, ""); }
    std::string text() const { return std::string(last_.text.data(), last_.text.size()); }
    int argument() const { return last_.argument; }

private:
    // Clears the block first, so that no earlier answer can pass for a new one, and pads the text
    // with spaces, since it has a fixed length. A text must be no longer than kTextLength. The
    // answer stays in last_ for text() and argument().
    int call(FunctionCode code, TreeRequest request, int argument, std::string_view text) {
        last_ = {};
        last_.request = request;
        last_.argument = static_cast<std::int16_t>(argument);
        last_.text.fill(' ');
        std::ranges::copy(text, last_.text.begin());
        return form_.library.call(code, &last_);
    }

    ShownPanel& form_;
    TreeControlBlock last_;
};

std::string Padded(std::string_view text) {
    std::string padded(text);
    padded.resize(TreeControlBlock::kTextLength, ' ');
    return padded;
}

HWND TreeViewOf(const ShownPanel& form) {
    return ::GetWindow(form.controlOf(1), GW_CHILD);
}

// The event data is taken whole, at its fixed length, so callers compare only as many characters
// as the text they expect.
std::string EventText(const ShownPanel& form) {
    return std::string(reinterpret_cast<const char*>(form.control.controlEventData),
                       sizeof form.control.controlEventData);
}

/// The middle of an item's text, on the screen.
POINT PointOf(HWND tree, HTREEITEM item) {
    // TVM_GETITEMRECT reads the item's handle from the start of the rectangle, which it then
    // overwrites with the answer. TRUE asks for the text alone, not the whole row, so the middle
    // is a point that hits the item.
    RECT area{};
    *reinterpret_cast<HTREEITEM*>(&area) = item;
    ::SendMessageA(tree, TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&area));
    POINT point{(area.left + area.right) / 2, (area.top + area.bottom) / 2};
    ::ClientToScreen(tree, &point);
    return point;
}

/// Notes the button messages that reach a window of this thread.
class DropWatch {
public:
    // The hook covers the thread that constructs the object, which must be the one that fetches
    // the window's messages. A hook procedure is handed no pointer to its owner, hence the static
    // watch, which allows one DropWatch at a time.
    explicit DropWatch(HWND target)
        : target_(target), hook_(::SetWindowsHookExA(WH_GETMESSAGE, Note, nullptr, ::GetCurrentThreadId())) {
        watch = this;
    }
    ~DropWatch() {
        ::UnhookWindowsHookEx(hook_);
        watch = nullptr;
    }

    std::string clicks;

private:
    static LRESULT CALLBACK Note(int code, WPARAM removed, LPARAM message) {
        const MSG& posted = *reinterpret_cast<const MSG*>(message);
        // A message that is only looked at comes by again when it is fetched; asking for PM_REMOVE
        // notes it once.
        if (code == HC_ACTION && removed == PM_REMOVE && watch != nullptr && posted.hwnd == watch->target_ &&
            (posted.message == WM_LBUTTONDOWN || posted.message == WM_LBUTTONUP)) {
            // Client coordinates can be negative, hence the signed shorts. A click at 230,8 is
            // noted as "down 230,8 up ".
            watch->clicks += posted.message == WM_LBUTTONDOWN
                                 ? "down " + std::to_string(static_cast<short>(LOWORD(posted.lParam))) + "," +
                                       std::to_string(static_cast<short>(HIWORD(posted.lParam))) + " "
                                 : "up ";
        }
        return ::CallNextHookEx(nullptr, code, removed, message);
    }
    static inline DropWatch* watch = nullptr;
    HWND target_;
    HHOOK hook_;
};

class TreeRequests : public ::testing::TestWithParam<const char*> {};

TEST_P(TreeRequests, InsertSelectByLevelAndPlaceAnswerAndDeleteUnderEitherPrefix) {
    const std::string prefix = GetParam();
    ShownPanel form(kTreePanel);
    form.library.callWithName(FunctionCode::SetRuntimePrefix, runtime::Name(prefix));
    form.display();
    // GetModuleHandleA finds only modules that are already loaded, so the library of the chosen
    // prefix, such as PLDTRE32.DLL, must be in the process by now.
    EXPECT_NE(::GetModuleHandleA((prefix + "TRE32.DLL").c_str()), nullptr);
    Tree tree(form);
    ASSERT_NE(TreeViewOf(form), nullptr) << "the control holds the system's tree view";

    EXPECT_EQ(tree.set(TreeRequest::Insert, 2, "ORDERS"), 0);
    EXPECT_EQ(tree.set(TreeRequest::GoToLevel, 1), 0);
    EXPECT_EQ(tree.set(TreeRequest::Insert, 0, "Orders of the day"), 0);
    EXPECT_EQ(tree.set(TreeRequest::GoToLevel, 0), 0);
    EXPECT_EQ(tree.set(TreeRequest::Insert, 2, "INVOICE"), 0);
    EXPECT_EQ(tree.set(TreeRequest::Insert, 1, "ADDRESS"), 0);

    // The top level now reads ADDRESS, ORDERS, INVOICE: argument 1 put ADDRESS first, and 2 put
    // INVOICE after ORDERS. The argument answered is the place, counted from 1.
    EXPECT_EQ(tree.get(TreeRequest::SelectedItem), 0);
    EXPECT_EQ(tree.text(), Padded("ADDRESS")) << "the new item is the selected one";
    EXPECT_EQ(tree.argument(), 1);
    EXPECT_EQ(tree.set(TreeRequest::SelectPlace, 3), 0);
    EXPECT_EQ(tree.get(TreeRequest::SelectedItem), 0);
    EXPECT_EQ(tree.text(), Padded("INVOICE"));
    EXPECT_NE(tree.set(TreeRequest::SelectPlace, 4), 0) << "no fourth panel";

    // Into the children of ORDERS: the panel above and the place among the siblings.
    EXPECT_EQ(tree.set(TreeRequest::SelectPlace, 2), 0);
    EXPECT_EQ(tree.set(TreeRequest::GoToLevel, 1), 0);
    EXPECT_EQ(tree.set(TreeRequest::SelectPlace, 1), 0);
    EXPECT_EQ(tree.set(TreeRequest::Insert, 3, "Fields"), 0);
    EXPECT_EQ(tree.get(TreeRequest::PanelOfSelection), 0);
    EXPECT_EQ(tree.text(), Padded("ORDERS"));
    EXPECT_EQ(tree.argument(), 2) << "inserted after the selected item";
    EXPECT_EQ(tree.get(TreeRequest::SelectedLevel), 0);
    EXPECT_EQ(tree.argument(), 1);
    EXPECT_EQ(tree.set(TreeRequest::GoToLevel, 2), 0);
    EXPECT_EQ(tree.set(TreeRequest::Insert, 2, "CUSTOMER-NAME"), 0);
    EXPECT_EQ(tree.get(TreeRequest::SelectedLevel), 0);
    EXPECT_EQ(tree.argument(), 2);

    // Deleting the panel item takes its children along; the current level is the top one again.
    EXPECT_EQ(tree.set(TreeRequest::GoToLevel, 0), 0);
    EXPECT_EQ(tree.set(TreeRequest::Delete, 0), 0);
    // There were six items: three panels, two children of ORDERS and one a level deeper. ORDERS
    // takes three along, so ADDRESS and INVOICE remain, and INVOICE moves from place 3 to 2.
    EXPECT_EQ(TreeView_GetCount(TreeViewOf(form)), 2u);
    EXPECT_EQ(tree.set(TreeRequest::SelectPlace, 2), 0);
    EXPECT_EQ(tree.get(TreeRequest::SelectedItem), 0);
    EXPECT_EQ(tree.text(), Padded("INVOICE"));
    EXPECT_EQ(tree.get(static_cast<TreeRequest>(9)), static_cast<int>(TreeAnswer::UnknownRequest));
}

INSTANTIATE_TEST_SUITE_P(Runtimes, TreeRequests, ::testing::Values("PLD", "VMT"));

TEST(TreeEvents, ChoosingOpeningAndDraggingAnItemEndTheConversationWithTheirTexts) {
    ShownPanel form(kTreePanel);
    form.display();
    Tree tree(form);
    tree.set(TreeRequest::Insert, 2, "ORDERS");
    tree.set(TreeRequest::GoToLevel, 1);
    tree.set(TreeRequest::Insert, 2, "Orders of the day");
    tree.set(TreeRequest::GoToLevel, 0);
    tree.set(TreeRequest::Insert, 2, "INVOICE");
    const HWND view = TreeViewOf(form);
    const HTREEITEM orders = TreeView_GetRoot(view);
    const HTREEITEM invoice = TreeView_GetNextSibling(view, orders);

    EXPECT_EQ(form.converse([&] { form.user.click(PointOf(view, invoice)); }), runtime::event::kControl);
    EXPECT_EQ(EventText(form).substr(0, 18), "treeview selection");
    EXPECT_EQ(tree.get(TreeRequest::SelectedItem), 0);
    EXPECT_EQ(tree.text(), Padded("INVOICE")) << "the item chosen is the one that requests work on";

    // A double click opens the item; on an item that is not chosen yet it chooses it first.
    EXPECT_EQ(form.converse([&] { form.user.click(PointOf(view, orders)); }), runtime::event::kControl);
    EXPECT_EQ(form.converse([&] { form.user.doubleClick(PointOf(view, orders)); }), runtime::event::kControl);
    EXPECT_EQ(EventText(form).substr(0, 15), "treeview expand");
    EXPECT_EQ(tree.get(TreeRequest::PanelOfSelection), 0);
    EXPECT_EQ(tree.text(), Padded("ORDERS"));

    // Dropped on the entry field: the drag is reported first, and the drop is a click there, in the window
    // under it, which a conversation goes on to see.
    DropWatch watch(::GetParent(form.controlOf(1)));
    EXPECT_EQ(form.converse([&] { form.user.drag(PointOf(view, invoice), form.cell(0, 28)); }),
              runtime::event::kControl);
    EXPECT_EQ(EventText(form).substr(0, 17), "treeview dragdrop");
    EXPECT_EQ(tree.get(TreeRequest::SelectedItem), 0);
    EXPECT_EQ(tree.text(), Padded("INVOICE"));
    // The click of the drop is fetched, and so noted by the hook, during this second conversation,
    // which Enter then ends.
    EXPECT_EQ(form.converse([&] { form.user.press({VK_RETURN}); }), runtime::key::kEnter);
    // The hook saw client coordinates of the watched window, so the cell's screen point is
    // converted for that same window before the comparison.
    POINT dropped = form.cell(0, 28);
    ::ScreenToClient(::GetParent(form.controlOf(1)), &dropped);
    EXPECT_EQ(watch.clicks, "down " + std::to_string(dropped.x) + "," + std::to_string(dropped.y) + " up ");
}

}  // namespace
}  // namespace treecontrol
