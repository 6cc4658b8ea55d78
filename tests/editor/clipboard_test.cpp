// The editor's clipboard file and the selections that it takes: where it is kept, a copy that cannot be
// whole, and the frames drawn with the mouse that select.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "editor/calls/blocks.h"
#include "editor/objects/object_blocks.h"
#include "tests/editor/design_surface.h"
#include "tests/editor/editor_session.h"
#include "tests/editor/stored_panels.h"

namespace editor {
namespace {

// The tests drive a running editor through mouse and keyboard inside the callback given to run,
// then judge the outcome once run has returned, from the files left on disk. Panels are copied or
// written as designs.pan beforehand, and a test saves with Ctrl+S before closing so that the
// stored file shows what the editor held.
class ClipboardFile : public EditorSession {
protected:
    ClipboardFile() { ShipEditorPanels(); }
    // Puts the prefix back even when a test that changed it has failed.
    ~ClipboardFile() override { library.callWithName(FunctionCode::SetRuntimePrefix, Name("PLD")); }

    /// A point of a cell of the surface, which shows the panel in cells of 8 by 16 pixels.
    POINT cellPoint(int row, int column) const {
        // The added 4 and 8 are half a cell, so cell (2, 2) gives the surface point x = 20, y =
        // 40.
        return support::ScreenPoint(DesignSurfaceIn(main), column * 8 + 4, row * 16 + 8);
    }

    // Null until a callback stores the window it waited for; cellPoint looks for the surface
    // inside it, so it has to be set first.
    HWND main = nullptr;
};

// A relative name is looked up in the current directory, and any failure to read the attributes
// counts as absence.
bool Exists(const char* file) {
    return ::GetFileAttributesA(file) != INVALID_FILE_ATTRIBUTES;
}

TEST_F(ClipboardFile, IsNamedWithTheLibrarysPrefix) {
    ::SetEnvironmentVariableA("VMTDBG", "0");
    library.callWithName(FunctionCode::SetRuntimePrefix, Name("VMT"));
    run(EditorCall{}, [&] {
        main = waitForMainWindow("PLD - no file");
        // Checked while the editor is still open, since the file is expected to be gone after run
        // returns.
        EXPECT_TRUE(Exists("VMT.000"));
        EXPECT_FALSE(Exists("PLD.000"));
        user.clickCloseBox(main);
    });
    EXPECT_FALSE(Exists("VMT.000")) << "deleted when the editor ends";
}

TEST_F(ClipboardFile, CutOfAGroupWhoseMemberCannotBeFetchedDeletesNothing) {
    {
        StoredPanelWriter writer;
        ASSERT_NO_FATAL_FAILURE(writer.start("designs.pan", Name("FORM"), 40, 12));
        ASSERT_NO_FATAL_FAILURE(writer.addField(2, 2, 40, 4));
        GroupWorkBlock group;
        group.layout = {.id = 1, .row = 2, .column = 1, .width = 200, .height = 30, .memberCount = 2};
        group.attributes.selectType = runtime::GroupSelectType::SingleSelect;
        // The second member names a field that the panel does not have.
        const runtime::FieldId members[]{1, 9};
        ASSERT_NO_FATAL_FAILURE(writer.addGroup(group, members));
        ASSERT_NO_FATAL_FAILURE(writer.finish());
    }
    EditorCall call;
    call.setFile("designs.pan");
    call.name.panel = Name("FORM");
    run(call, [&] {
        main = waitForMainWindow("PLD - designs.pan");
        user.drag(cellPoint(1, 0), cellPoint(6, 30));
        // The message box comes before the editor waits again.
        user.press({VK_MENU, 'E'});
        user.type("t");
        EXPECT_EQ(user.answerMessageBox("Clipboard"), "The clipboard file cannot be written");
        // Saving after the refused cut writes out the editor's present state; without it, a
        // deletion made only in memory would go unnoticed below.
        user.press({VK_CONTROL, 'S'});
        user.clickCloseBox(main);
    });

    // A second runtime reads the panel back, so the answers come from the stored file and not from
    // the editor's memory.
    ShippedRuntime reader("kv3local");
    ASSERT_NO_FATAL_FAILURE(LoadStoredPanel(reader, "designs.pan", Name("FORM")));
    auto group = ObjectToFetch<GroupWorkBlock>(1);
    EXPECT_EQ(reader.call(FunctionCode::GetGroupDef, &group), 0) << "the group stays";
    FieldWorkBlock field;
    field.layout.head.id = 1;
    EXPECT_EQ(reader.call(FunctionCode::GetFieldDef, &field), 0) << "and so does its member";
}

/// How often a text occurs in a member as the file stores it.
int CountIn(const std::string& member, std::string_view text) {
    int count = 0;
    // The search resumes one character after each match, so overlapping matches count too, and it
    // heeds case: "Customer" does not match "CUSTOMER".
    for (std::size_t at = member.find(text); at != std::string::npos; at = member.find(text, at + 1)) ++count;
    return count;
}

TEST_F(ClipboardFile, DeletesWhatAFrameDrawnRightOrDownTakesAndNothingAfterADragUpAndLeft) {
    const struct {
        const char* drag;
        int fromRow, fromColumn, toRow, toColumn;
        int textsLeft;
    } kCases[] = {
        {"down and right over the text", 1, 0, 4, 12, 0},
        {"up and left from the text", 2, 2, 0, 0, 1},
    };
    for (const auto& each : kCases) {
        SCOPED_TRACE(each.drag);
        // A fresh copy for each case, or the text saved by one would be counted in the next.
        CopyBuiltPanelFile("tests/editor/tree_designs.pan", "designs.pan");
        EditorCall call;
        call.setFile("designs.pan");
        call.name.panel = Name("INVOICE");
        run(call, [&] {
            main = waitForMainWindow("PLD - designs.pan");
            user.click(cellPoint(2, 2));
            ChooseMenu(user, 'I', 't');
            // The first case drags from surface point (4, 24) to (100, 72), the second from (20,
            // 40) back to (4, 8).
            user.drag(cellPoint(each.fromRow, each.fromColumn), cellPoint(each.toRow, each.toColumn));
            // The drag has to be dealt with before Delete is chosen, as Delete acts on the
            // selection that it leaves.
            user.waitUntilIdle();
            ChooseMenu(user, 'E', 'd');
            user.press({VK_CONTROL, 'S'});
            user.clickCloseBox(main);
        });
        const support::StoredFile stored = support::ReadStoredFile("designs.pan");
        EXPECT_EQ(stored.flaws, "");
        EXPECT_EQ(CountIn(stored.members.at("INVOICE"), "Text"), each.textsLeft);
    }
}

TEST_F(ClipboardFile, ASelectionIsOfThePanelThatItWasMadeOn) {
    constexpr std::int16_t kHandBack = 320;
    const struct {
        const char* how;
        bool restarts;
    } kCases[] = {{"another panel opened", false}, {"the editor started again", true}};
    for (const auto& each : kCases) {
        SCOPED_TRACE(each.how);
        CopyBuiltPanelFile("tests/editor/tree_designs.pan", "designs.pan");
        // ORDERS has nothing selected for Delete to take.
        const auto deleteAndSave = [&] {
            ChooseMenu(user, 'E', 'd');
            user.press({VK_CONTROL, 'S'});
            user.clickCloseBox(main);
        };
        // A frame over the empty INVOICE, where ORDERS has its texts and fields.
        EditorCall call;
        call.setFile("designs.pan");
        call.name.panel = Name("INVOICE");
        // Listing this key lets F6 end the call in the restart case, with the frame still drawn
        // and nothing deleted.
        call.setKeys({kHandBack});
        run(call, [&] {
            main = waitForMainWindow("PLD - designs.pan");
            user.drag(cellPoint(1, 0), cellPoint(6, 30));
            user.waitUntilIdle();
            if (each.restarts) {
                user.press({VK_F6});
                return;
            }
            user.press({VK_CONTROL, 'O'});
            // Typing before the dialog is up would send the name to another window.
            support::AwaitWindowTitled("Open panel");
            user.type("orders\r");
            deleteAndSave();
        });
        if (each.restarts) {
            // The earlier call left the editor open, so this one ends it; the next run then starts
            // it anew, directly on ORDERS.
            EditorCall exit;
            exit.name.exit = 'y';
            run(exit, [] {});
            call.name.panel = Name("ORDERS");
            run(call, [&] {
                main = waitForMainWindow("PLD - designs.pan");
                deleteAndSave();
            });
        }
        const support::StoredFile stored = support::ReadStoredFile("designs.pan");
        EXPECT_EQ(stored.flaws, "");
        // A frame carried over from INVOICE would cover rows 1 to 6 and columns 0 to 30 here, and
        // Delete would bring these counts down to 0.
        EXPECT_EQ(CountIn(stored.members.at("ORDERS"), "Customer"), 1);
        EXPECT_EQ(CountIn(stored.members.at("ORDERS"), "CUSTOMER"), 1);
    }
}

}  // namespace
}  // namespace editor
