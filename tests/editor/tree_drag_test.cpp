// Objects and panels dragged from the object tree onto the design surface and its toolbar.
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include "editor/objects/object_blocks.h"
#include "runtime/core/records/cell.h"
#include "tests/editor/design_surface.h"
#include "tests/editor/editor_session.h"
#include "tests/editor/main_window_parts.h"
#include "tests/editor/object_tree.h"
#include "tests/editor/property_list_view.h"
#include "tests/editor/stored_panels.h"
#include "tests/support/input.h"

namespace editor {
namespace {

/// The item with this text among the children of `parent`, or at the top for null.
HTREEITEM ItemNamed(HWND tree, HTREEITEM parent, const std::string& text) {
    HTREEITEM item = parent == nullptr ? TreeView_GetRoot(tree) : TreeView_GetChild(tree, parent);
    for (; item != nullptr; item = TreeView_GetNextSibling(tree, item))
        if (ItemText(tree, item) == text) return item;
    return nullptr;
}

/// Opens the panel ORDERS and its fields in the tree, with double clicks, and answers the item of its
/// field CUSTOMER.
HTREEITEM OpenOrdersCustomer(support::User& user, HWND tree) {
    user.doubleClick(ItemPoint(tree, ItemNamed(tree, nullptr, "ORDERS")));
    HTREEITEM fields = nullptr;
    support::Require(support::WaitUntil([&] {
                         return (fields = ItemNamed(tree, ItemNamed(tree, nullptr, "ORDERS"), "Fields")) !=
                                nullptr;
                     }),
                     "see the panel opened in the tree");
    // The tree scrolls to show what it opened once the editor has filled it.
    user.waitUntilIdle();
    user.doubleClick(ItemPoint(tree, fields));
    HTREEITEM customer = nullptr;
    support::Require(
        support::WaitUntil([&] { return (customer = ItemNamed(tree, fields, "CUSTOMER")) != nullptr; }),
        "see the fields listed");
    user.waitUntilIdle();
    return customer;
}

using TreeDrag = EditorSession;

TEST_F(TreeDrag, AFieldOfAnotherPanelDraggedOntoTheSurfaceIsCopiedWhereItIsDropped) {
    ShipEditorPanels();
    CopyBuiltPanelFile("tests/editor/tree_designs.pan", "designs.pan");
    EditorCall call;
    call.setFile("designs.pan");
    run(call, [&] {
        const HWND main = waitForMainWindow("PLD - designs.pan");
        HWND tree = nullptr;
        support::Require(support::WaitUntil([&] {
                             return (tree = ObjectTreeIn(main)) != nullptr &&
                                    ItemNamed(tree, nullptr, "ORDERS");
                         }),
                         "see the tree filled");
        const HWND surface = DesignSurfaceIn(main);
        support::Require(surface != nullptr, "find the design surface");
        user.click(support::ScreenPoint(surface, 12, 24));

        const HTREEITEM customer = OpenOrdersCustomer(user, tree);
        // Dropped on the cell of row 5, column 6.
        user.drag(ItemPoint(tree, customer), support::ScreenPoint(surface, 6 * 8 + 4, 5 * 16 + 8));
        user.waitUntilIdle();
        support::SaveScreenshot(main, "tree-drop.bmp");
        SaveNewPanel(user, "copy");
        user.clickCloseBox(main);
    });

    ShippedRuntime reader("kv3local");
    ASSERT_NO_FATAL_FAILURE(LoadStoredPanel(reader, "designs.pan", Name("COPY")));
    auto field = ObjectToFetch<FieldWorkBlock>(1);
    ASSERT_EQ(reader.call(FunctionCode::GetFieldDef, &field), 0);
    EXPECT_EQ(runtime::CellOf(field.layout.head), (runtime::Cell{5, 6}));
    EXPECT_EQ(field.layout.maximumLength, 10);
    EXPECT_EQ(field.attributes.name.trimmed(), "CUSTOMER") << "with its name";
    auto second = ObjectToFetch<FieldWorkBlock>(2);
    EXPECT_NE(reader.call(FunctionCode::GetFieldDef, &second), 0) << "pasted once";
}

/// Items dragged from the tree onto a panel of designs.pan. A panel item dragged quickly, as a test does it,
/// ends before the editor has heard that the drag began.
class PanelDrag : public EditorSession {
protected:
    /// Edits `panel` of designs.pan, with the tree filled, while `actions` run.
    void edit(const std::string& panel, const std::function<void()>& actions) {
        ShipEditorPanels();
        CopyBuiltPanelFile("tests/editor/tree_designs.pan", "designs.pan");
        EditorCall call;
        call.setFile("designs.pan");
        call.name.panel = Name(panel);
        run(call, [&] {
            main = waitForMainWindow("PLD - designs.pan");
            support::Require(support::WaitUntil([&] {
                                 return (tree = ObjectTreeIn(main)) != nullptr &&
                                        ItemNamed(tree, nullptr, "INVOICE") != nullptr;
                             }),
                             "see the tree filled");
            surface = DesignSurfaceIn(main);
            support::Require(surface != nullptr, "find the design surface");
            actions();
            user.clickCloseBox(main);
        });
    }

    void dragInvoiceTo(POINT drop) {
        user.drag(ItemPoint(tree, ItemNamed(tree, nullptr, "INVOICE")), drop);
        user.waitUntilIdle();
    }

    /// The object type and the name that the property list shows first, once it shows the panel.
    std::string listedPanel() {
        const HWND properties = PropertyWindowIn(main);
        std::vector<std::string> shown;
        static_cast<void>(support::WaitUntil([&] {
            shown = ShownPropertyValues(properties);
            return shown.size() >= 2 && shown[0] == "Panel";
        }));
        return shown.size() >= 2 ? shown[0] + " " + shown[1] : "nothing";
    }

    HWND main = nullptr;
    HWND tree = nullptr;
    HWND surface = nullptr;
};

TEST_F(PanelDrag, DroppedOnTheDesignSurfaceIsOpenedInPlaceOfThePanelThere) {
    std::string listed;
    edit("", [&] {
        dragInvoiceTo(support::ScreenPoint(surface, 100, 100));
        static_cast<void>(
            support::WaitUntil([&] { return ItemNamed(tree, nullptr, "$temppan") == nullptr; }));
        listed = listedPanel();
        support::SaveScreenshot(main, "panel-dropped.bmp");
    });
    EXPECT_EQ(listed, "Panel INVOICE");
    EXPECT_EQ(ItemNamed(tree, nullptr, "$temppan"), nullptr) << "the unnamed panel, unchanged, has gone";
}

TEST_F(PanelDrag, DroppedOnTheToolbarOpensNothingThenOrLater) {
    std::string listed;
    edit("ORDERS", [&] {
        // Above the panel, which the toolbar's window pushes down.
        const POINT corner = support::ScreenPoint(surface, 0, 0);
        const HWND bar = ::WindowFromPoint({corner.x + 40, corner.y - 16});
        support::Require(bar != nullptr && bar != surface, "see the toolbar");
        dragInvoiceTo(support::ScreenPoint(bar, 60, 8));
        // The drag is over: a click on the panel is only a click.
        user.click(support::ScreenPoint(surface, 30 * 8 + 4, 8 * 16 + 8));
        listed = listedPanel();
    });
    EXPECT_EQ(listed, "Panel ORDERS");
}

/// The editor's clipboard file, made as it started, taken by a folder of its name, which no copy can
/// write; or the folder taken away again.
void BlockClipboardFile(bool blocked) {
    constexpr const char* kClipboardFile = "PLD.000";
    if (!blocked) {
        ::RemoveDirectoryA(kClipboardFile);
        return;
    }
    support::Require(::DeleteFileA(kClipboardFile) != 0 && ::CreateDirectoryA(kClipboardFile, nullptr) != 0,
                     "put a folder in the clipboard file's place");
}

TEST_F(PanelDrag, AFieldWhoseCopyFailsLeavesTheEditedPanelListed) {
    std::string message, listed;
    edit("INVOICE", [&] {
        BlockClipboardFile(true);
        const HTREEITEM customer = OpenOrdersCustomer(user, tree);
        user.drag(ItemPoint(tree, customer), support::ScreenPoint(surface, 10 * 8 + 4, 2 * 16 + 8));
        message = user.answerMessageBox("Clipboard");
        user.waitUntilIdle();
        listed = listedPanel();
        BlockClipboardFile(false);
    });
    EXPECT_EQ(message, "The clipboard file cannot be written");
    EXPECT_EQ(listed, "Panel INVOICE") << "not the dragged field of ORDERS";
}

TEST_F(PanelDrag, AFieldDroppedOnTheToolbarIsPastedThere) {
    edit("ORDERS", [&] {
        const HTREEITEM customer = OpenOrdersCustomer(user, tree);
        const POINT corner = support::ScreenPoint(surface, 0, 0);
        const HWND bar = ::WindowFromPoint({corner.x + 40, corner.y - 16});
        support::Require(bar != nullptr && bar != surface, "see the toolbar");
        user.drag(ItemPoint(tree, customer), support::ScreenPoint(bar, 60, 8));
        user.waitUntilIdle();
        user.press({VK_CONTROL, 'S'});
        user.waitUntilIdle();
    });

    ShippedRuntime reader("kv3local");
    ASSERT_NO_FATAL_FAILURE(LoadStoredPanel(reader, "designs.pan", Name("$tbar001")));
    auto field = ObjectToFetch<FieldWorkBlock>(1);
    ASSERT_EQ(reader.call(FunctionCode::GetFieldDef, &field), 0) << "on the toolbar";
    EXPECT_EQ(field.attributes.name.trimmed(), "CUSTOMER");
    auto second = ObjectToFetch<FieldWorkBlock>(2);
    EXPECT_NE(reader.call(FunctionCode::GetFieldDef, &second), 0) << "pasted once";
    ASSERT_EQ(reader.callWithName(FunctionCode::LoadPanel, Name("ORDERS")), 0);
    auto kept = ObjectToFetch<FieldWorkBlock>(1);
    ASSERT_EQ(reader.call(FunctionCode::GetFieldDef, &kept), 0);
    EXPECT_EQ(kept.attributes.name.trimmed(), "CUSTOMER") << "and still on the panel";
}

}  // namespace
}  // namespace editor
