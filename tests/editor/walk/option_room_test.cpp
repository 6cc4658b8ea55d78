// An option dialog's change that the panel has no room for: the runtime keeps what it has, the user is told,
// and the work is not marked as changed.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/calls/runtime_calls.h"
#include "editor/entry/editor_state.h"
#include "editor/options/option_commands.h"
#include "editor/properties/current_object.h"
#include "editor/undo/undo.h"
#include "editor/windows/editor_windows.h"
#include "runtime/core/base/object_pools.h"
#include "runtime/core/records/current.h"
#include "runtime/core/store/panels/panel_store.h"
#include "tests/editor/walk/linked_editor.h"
#include "tests/support/require.h"
#include "tests/support/user.h"

namespace editor {
namespace {

/// Of ORDERS: the field AMOUNT.
constexpr runtime::FieldId kAmount = 5;
constexpr std::int16_t kSupportOptions = 65;
constexpr std::int16_t kAppearance = 101;

/// Every pool taken up to its last byte, but one left empty: the panel of a dialog finds room there, and no
/// object of the others can grow.
class FullBlocks {
    static constexpr std::size_t kSmallestObject = 2;
    static constexpr std::size_t kLargestObject = 65534;

public:
    FullBlocks() {
        for (std::size_t size = kLargestObject; size >= kSmallestObject; size /= 2) {
            while (const runtime::PoolObject object = runtime::AllocateObject(size)) taken_.push_back(object);
        }
        // The room kept free beside the objects of each pool is taken by the last one there.
        for (const runtime::PoolObject object : taken_) {
            for (std::size_t count = kLargestObject / 2; count > 0; count /= 2) {
                while (object.bytes().size() + count <= runtime::kLongestObject &&
                       runtime::CanGrowObject(object, count))
                    static_cast<void>(runtime::GrowObject(object, object.bytes().size(), count));
            }
        }
        // The first was alone in a pool that held nothing.
        if (!taken_.empty() && taken_.front().bytes().size() == kLargestObject) {
            runtime::DeleteObject(taken_.front());
            taken_.erase(taken_.begin());
        }
    }
    ~FullBlocks() {
        for (const runtime::PoolObject object : taken_) runtime::DeleteObject(object);
    }
    FullBlocks(const FullBlocks&) = delete;
    FullBlocks& operator=(const FullBlocks&) = delete;

private:
    std::vector<runtime::PoolObject> taken_;
};

runtime::Panel WorkPanel() {
    SelectWorkWindow();
    return runtime::FindPanel(runtime::CurrentWindow(), Editor().editedPanel);
}

/// Replaces the text that the user finds in the dialog's edit control, and accepts the dialog.
void Retype(support::User& user, HWND control, const std::string& text) {
    user.click(control);
    user.press({VK_HOME});
    user.press({VK_SHIFT, VK_END});
    user.type(text);
    user.press({VK_RETURN});
}

TEST(OptionRoom, AChangeThatThePanelHasNoRoomForIsToldAndLeavesTheWorkUnchanged) {
    support::User user{::GetModuleHandleA(nullptr)};
    ASSERT_NO_FATAL_FAILURE(StartLinkedEditor(Name("ORDERS")));
    // The work panel is put in a pool of its own, so that its pool is one that the others fill to the byte.
    TakeUndoSnapshot();
    runtime::SetNewPoolFlag();
    UndoLastChange();
    Editor().modified = false;
    MakeObjectCurrent({.code = kAmount});
    ASSERT_TRUE(LoadCurrentObject());
    const std::string longText(80, 'w');
    std::vector<std::string> told;
    {
        const FullBlocks full;
        ASSERT_FALSE(runtime::CanGrowObject(WorkPanel().object(), 1)) << "the work panel's pool is full";
        user.during([] { ASSERT_TRUE(RunOptionCommand(kSupportOptions)); },
                    [&] {
                        const std::vector<HWND> texts =
                            support::EditControlsOf(support::AwaitWindowTitled("Support options"));
                        support::Require(texts.size() == 4, "see the four texts of the support options");
                        Retype(user, texts.back(), longText);
                        support::SaveScreenshot(support::AwaitWindowTitled("Options"), "does-not-fit.bmp");
                        told.push_back(user.answerMessageBox("Options"));
                    });
        user.during([] { ASSERT_TRUE(RunOptionCommand(kAppearance)); },
                    [&] {
                        const std::vector<HWND> texts =
                            support::EditControlsOf(support::AwaitWindowTitled("Appearance"));
                        support::Require(!texts.empty(), "see the title of the appearance options");
                        Retype(user, texts.front(), longText);
                        told.push_back(user.answerMessageBox("Options"));
                    });
    }
    EXPECT_EQ(told, std::vector<std::string>(2, "The change does not fit the panel"));
    EXPECT_FALSE(Editor().modified);

    const runtime::Panel panel = WorkPanel();
    EXPECT_EQ(common::AsText(panel.text(runtime::PanelText::Title)), "Orders");
    FieldBlock amount(kAmount);
    ASSERT_EQ(Call(FunctionCode::GetFieldDef, amount), Result::Ok);
    EXPECT_EQ(amount.text(runtime::FieldText::Message), "");
}

}  // namespace
}  // namespace editor
